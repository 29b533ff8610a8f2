/*
 * Shows one of three pages under a segmented picker, with the stored tab setting as the single
 * source of truth. A click only writes that setting; the change signal then leads to followTab,
 * which checks the segment, builds the page on first use and hides the others. Changes in the
 * store, settings, translations or signatures go through previewLater, which folds a burst into
 * one queued refreshPreview. The store and the settings may be null, and each use checks for that.
 */
#include "writing/SidePanel.h"

#include "coach/CoachPanel.h"
#include "coach/PostPreview.h"
#include "coach/TranslationJobs.h"
#include "store/AppSettings.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "store/Prefs.h"
#include "tactics/SignatureStore.h"
#include "tactics/TacticPicker.h"
#include "ui/Brand.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/Symbols.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kest {
namespace {

// One segment of the picker: the chosen one stands out on the control background.
class Segment : public QToolButton {
public:
    Segment(const QString& title, const QString& symbol, QWidget* parent) : QToolButton(parent), m_symbol(symbol)
    {
        setText(title);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFont(Fonts::ui(12, QFont::Medium));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFocusPolicy(Qt::TabFocus);
    }
    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        // 13 for the icon and 5 for the gap after it; paintEvent uses the same sum, so the two
        // must change together.
        const int icon = m_symbol.isEmpty() ? 0 : 13 + 5;
        return QSize(icon + fm.horizontalAdvance(text()) + 16, fm.height() + 10);
    }
    // Narrower than the title on purpose: a tight panel can squeeze the segments, and paintEvent
    // then elides the text.
    QSize minimumSizeHint() const override { return QSize(40, sizeHint().height()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // With a pen 1 wide, an inset of 1.5 puts the outline between 1 and 2 pixels from the
        // edge, on whole pixels.
        const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        if (isChecked()) {
            QPainterPath path;
            path.addRoundedRect(r, 5, 5);
            p.fillPath(path, Colors::isDark(this) ? Colors::primaryAt(this, 0.18) : QColor(Qt::white));
            p.setPen(QPen(Colors::primaryAt(this, 0.10), 1));
            p.drawPath(path);
        }
        const QColor fg = Colors::label(this);
        const QFontMetrics fm(font());
        const int iconW = m_symbol.isEmpty() ? 0 : 13 + 5;
        const QString t = fm.elidedText(text(), Qt::ElideRight, width() - 12 - iconW);
        const int w = iconW + fm.horizontalAdvance(t);
        // Icon and title are centred as one block. At width 100 with an icon and a title 40 wide,
        // w is 58, so the icon starts at 21 and the title at 39.
        qreal x = (width() - w) / 2.0;
        if (!m_symbol.isEmpty()) {
            Symbols::paint(p, QRectF(x, (height() - 13) / 2.0, 13, 13), m_symbol, fg);
            x += iconW;
        }
        p.setFont(font());
        p.setPen(fg);
        p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, t);
    }

private:
    QString m_symbol;
};

} // namespace

SidePanel::SidePanel(const AppContext& ctx, const QUuid& postID, int topPadding, QWidget* parent, CoachStore* coach)
    : QWidget(parent), m_ctx(ctx), m_postID(postID), m_coachStore(coach), m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("sidePanel"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* pickerBox = new QVBoxLayout;
    pickerBox->setContentsMargins(18, topPadding + 14, 18, 4);
    // The picker's track: a wash inset half a pixel, as if it had a hairline.
    Card::Look trackLook = Card::wash(7, 0.06);
    trackLook.borderWidth = 1;
    auto* track = new Card(trackLook, this);
    track->setObjectName(QStringLiteral("tabPicker"));
    auto* segments = new QHBoxLayout(track);
    segments->setContentsMargins(2, 2, 2, 2);
    segments->setSpacing(0);
    const struct {
        SideTab tab;
        QString title;
        QString symbol;
        const char* name;
    } tabs[] = {
        {SideTab::preview, L(QStringLiteral("Preview")), {}, "previewTab"},
        {SideTab::coach, L(QStringLiteral("AI Coach")), QStringLiteral("sparkles"), "coachTab"},
        {SideTab::tactic, QStringLiteral("🃏 ") + L(QStringLiteral("Tactic")), {}, "tacticTab"},
    };
    for (const auto& t : tabs) {
        auto* s = new Segment(t.title, t.symbol, track);
        s->setObjectName(QLatin1String(t.name));
        // The tab's enum value serves as the button id, which lets the click handler cast it back
        // and tabButton look it up.
        m_group->addButton(s, int(t.tab));
        segments->addWidget(s);
    }
    m_group->setExclusive(true);
    // idClicked comes from clicks, not from setChecked, so followTab can check a segment without
    // writing the setting again.
    connect(m_group, &QButtonGroup::idClicked, this, [](int id) { SideTabs::write(SideTab(id)); });
    pickerBox->addWidget(track);
    v->addLayout(pickerBox);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("sideScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    m_pages = new QVBoxLayout(content);
    m_pages->setContentsMargins(0, 0, 0, 0);
    m_pages->setSpacing(0);
    m_scroll->setWidget(content);
    v->addWidget(m_scroll, 1);

    connect(&Prefs::shared(), &Prefs::changed, this, [this](const QString& key) {
        // Other preferences share this signal, so the key is tested first.
        if (PrefKeys::sideTab.is(key))
            followTab();
    });
    // A change for which textEdit names no post passes the filter below, since it may concern this
    // one.
    if (m_ctx.store)
        connect(m_ctx.store, &KestStore::changed, this, [this] {
            // Typing in another post changes nothing shown here.
            if (const auto edited = m_ctx.store->textEdit(); edited && *edited != m_postID)
                return;
            previewLater();
        });
    if (m_ctx.settings)
        m_ctx.settings->whenChanged(this, [this] { previewLater(); });
    // A translation that streams is previewed as it comes.
    connect(&TranslationJobs::shared(), &TranslationJobs::changed, this, &SidePanel::previewLater);
    connect(&SignatureStore::shared(), &SignatureStore::changed, this, &SidePanel::previewLater);
    // Opens the stored tab at once. It has to come last, as it needs the buttons and the page
    // layout made above.
    followTab();
}

QAbstractButton* SidePanel::tabButton(SideTab tab) const { return m_group->button(int(tab)); }

void SidePanel::setShowTranslation(bool show)
{
    if (show == m_showTranslation)
        return;
    m_showTranslation = show;
    // Refreshes directly rather than through the queue, so the preview has switched by the time
    // the call returns.
    refreshPreview();
}

void SidePanel::followTab()
{
    m_tab = SideTabs::read();
    // The group is exclusive, so checking this segment unchecks the previous one.
    if (QAbstractButton* b = tabButton(m_tab); b && !b->isChecked())
        b->setChecked(true);
    switch (m_tab) {
    case SideTab::preview:
        // Built once and then kept; the refresh at the end of this function gives a new preview
        // its text.
        if (!m_preview) {
            m_preview = new PostPreview;
            m_pages->addWidget(m_preview);
        }
        break;
    case SideTab::coach:
        if (!m_coach) {
            m_coach = new CoachPanel(m_ctx, m_postID, m_scroll, nullptr, m_coachStore);
            m_pages->addWidget(m_coach);
        }
        break;
    case SideTab::tactic:
        // TacticPanel takes the store by reference, so without a store no panel is made and the
        // tab stays empty.
        if (!m_tactic && m_ctx.store) {
            m_tactic = new TacticPanel(*m_ctx.store, m_postID);
            m_pages->addWidget(m_tactic);
        }
        break;
    }
    // Pages not built yet are null and skipped. At most one of the others matches the current tab
    // and stays visible.
    for (QWidget* page : {static_cast<QWidget*>(m_preview), static_cast<QWidget*>(m_coach), static_cast<QWidget*>(m_tactic)})
        if (page)
            page->setVisible((page == m_preview && m_tab == SideTab::preview)
                             || (page == m_coach && m_tab == SideTab::coach)
                             || (page == static_cast<QWidget*>(m_tactic) && m_tab == SideTab::tactic));
    refreshPreview();
}

void SidePanel::previewLater()
{
    // With no preview on show there is nothing to queue, because choosing its tab refreshes it
    // anyway. While a call is pending, further changes ride along: three changes before the event
    // loop runs give one refresh.
    if (m_previewDue || !m_preview || m_tab != SideTab::preview)
        return;
    m_previewDue = true;
    QMetaObject::invokeMethod(this, [this] {
        // Cleared before the refresh, so a change signalled during it can queue another.
        m_previewDue = false;
        refreshPreview();
    }, Qt::QueuedConnection);
}

void SidePanel::refreshPreview()
{
    // Only the page on show follows every keystroke; a hidden preview catches up when chosen.
    if (!m_preview || m_tab != SideTab::preview || !m_ctx.store)
        return;
    // Text and translation below come from what TranslationJobs returns for the post, not straight
    // from the store's copy; this is how a running translation reaches the preview.
    const std::optional<Post> p = TranslationJobs::shared().shown(m_ctx.store->post(m_postID));
    if (!p)
        return;
    QString text = p->text;
    // Until a translation exists, the post's own text stays on show even when the host asks for
    // the translation.
    if (m_showTranslation && p->translation)
        text = *p->translation;
    // Applied after the choice of text, so a translated draft goes through finalText too.
    if (p->status == PostStatus::draft)
        text = SignatureStore::shared().finalText(text, m_postID);
    const AppSettings* s = m_ctx.settings;
    m_preview->setPost(text, s ? s->displayName() : QString(), s ? s->headline() : QString(),
                       s ? s->initials() : QString());
}

void SidePanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Colors::primaryAt(this, 0.03));
}

} // namespace kest
