/*
 * Builds the strip once and then sets its state in refresh, which runs on each change of the store
 * or of the translation jobs. A click on a tab does not switch anything here: it emits
 * showTranslationRequested, and the tabs change when the host answers through setShowTranslation.
 * Stop, translate again and remove act on TranslationJobs and the store, whose signals bring the
 * result back to refresh.
 */
#include "writing/DraftTabs.h"

#include "coach/TranslationJobs.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/Spinner.h"
#include "ui/Symbols.h"
#include "ui/SymbolLabel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace kest {

// One tab: a capsule with an optional symbol, the title and an optional spinner, blue while
// selected. The whole capsule takes the click.
class DraftTab : public QAbstractButton {
public:
    DraftTab(const QString& symbol, QWidget* parent) : QAbstractButton(parent), m_symbol(symbol)
    {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto* h = new QHBoxLayout(this);
        h->setContentsMargins(12, 5, 12, 5);
        h->setSpacing(6);
        m_icon = new QLabel(this);
        // The labels and the spinner let mouse events through to the button, so a click on the
        // title counts as a click on the tab.
        m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_icon->setVisible(!symbol.isEmpty());
        h->addWidget(m_icon);
        m_title = new QLabel(this);
        m_title->setTextFormat(Qt::PlainText);
        m_title->setFont(Fonts::ui(12, QFont::DemiBold));
        m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
        h->addWidget(m_title);
        m_spinner = new Spinner(12, this);
        m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_spinner->hide();
        h->addWidget(m_spinner);
    }
    // Runs at each refresh of the strip, so title and colours are touched only when they differ.
    // m_styled forces the first call through, as an unselected tab would otherwise match the
    // initial m_selected and never get its colours.
    void set(const QString& title, bool selected, bool spinning)
    {
        if (m_title->text() != title)
            m_title->setText(title);
        m_spinner->setVisible(spinning);
        if (m_selected != selected || !m_styled) {
            m_selected = selected;
            m_styled = true;
            restyle();
        }
    }
    QString title() const { return m_title->text(); }
    // isHidden reads the spinner's own flag, so the answer holds also while the strip or its
    // window is not on screen.
    bool spinning() const { return !m_spinner->isHidden(); }
    bool selected() const { return m_selected; }
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    void changeEvent(QEvent* e) override
    {
        QAbstractButton::changeEvent(e);
        // The title's colour and the symbol's pixmap are made from the palette, so a new palette
        // must redo them. Before the first set there is nothing to redo.
        if (e->type() == QEvent::PaletteChange && m_styled)
            restyle();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on each side, so the one-pixel stroke falls inside the widget. A tab of
        // 80 by 26 gives a path of 79 by 25 with a corner radius of 12.5.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath capsule;
        capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
        QColor fill = Brand::blue();
        fill.setAlphaF(0.16f);
        if (m_selected)
            p.fillPath(capsule, fill);
        else if (underMouse())
            p.fillPath(capsule, Colors::primaryAt(this, 0.04));
        QColor border = Brand::blue();
        border.setAlphaF(0.5f);
        p.setPen(QPen(m_selected ? border : Colors::primaryAt(this, 0.10), 1));
        p.drawPath(capsule);
    }
    // paintEvent picks the hover fill by underMouse, so entering and leaving must each ask for a
    // repaint.
    void enterEvent(QEnterEvent* e) override
    {
        QAbstractButton::enterEvent(e);
        update();
    }
    void leaveEvent(QEvent* e) override
    {
        QAbstractButton::leaveEvent(e);
        update();
    }

private:
    void restyle()
    {
        const QColor fg = m_selected ? Brand::blue() : Colors::label(this);
        QPalette pal = m_title->palette();
        pal.setColor(QPalette::WindowText, fg);
        m_title->setPalette(pal);
        // The translation tab is made without a symbol; its icon label stays hidden and needs no
        // pixmap.
        if (!m_symbol.isEmpty())
            m_icon->setPixmap(Symbols::pixmap(m_symbol, 12, fg, devicePixelRatioF()));
        update();
    }
    QString m_symbol;
    QLabel* m_icon;
    QLabel* m_title;
    Spinner* m_spinner;
    bool m_selected = false;
    bool m_styled = false;
};

namespace {
QToolButton* action(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(Fonts::style(TextStyle::caption));
    return b;
}
} // namespace

DraftTabs::DraftTabs(const AppContext& ctx, const QUuid& postID, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_postID(postID)
{
    setObjectName(QStringLiteral("draftTabs"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(16, 7, 16, 7);
    h->setSpacing(6);
    m_original = new DraftTab(QStringLiteral("doc.text"), this);
    m_original->setObjectName(QStringLiteral("originalTab"));
    connect(m_original, &QAbstractButton::clicked, this, [this] { Q_EMIT showTranslationRequested(false); });
    h->addWidget(m_original);
    m_translation = new DraftTab({}, this);
    m_translation->setObjectName(QStringLiteral("translationTab"));
    connect(m_translation, &QAbstractButton::clicked, this, [this] { Q_EMIT showTranslationRequested(true); });
    h->addWidget(m_translation);
    m_stop = action(L(QStringLiteral("Stop")), QStringLiteral("stopTranslation"), this);
    connect(m_stop, &QToolButton::clicked, this, &DraftTabs::stop);
    h->addWidget(m_stop);
    m_again = action(L(QStringLiteral("Translate again")), QStringLiteral("translateAgain"), this);
    connect(m_again, &QToolButton::clicked, this, &DraftTabs::translateAgain);
    h->addWidget(m_again);
    h->addStretch(1);
    m_error = new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"), {}, Fonts::style(TextStyle::caption), this);
    m_error->setObjectName(QStringLiteral("translationError"));
    m_error->setColor(Brand::flame());
    h->addWidget(m_error, 0);
    m_remove = action(L(QStringLiteral("Remove translation")), QStringLiteral("removeTranslation"), this);
    m_remove->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Colours m_remove, which must exist by now.
    restyle();
    connect(m_remove, &QToolButton::clicked, this, &DraftTabs::remove);
    h->addWidget(m_remove);

    // Both sources are needed: the store tells of the saved post, the jobs of a translation that
    // is still running and of its error.
    if (m_ctx.store)
        connect(m_ctx.store, &KestStore::changed, this, &DraftTabs::refresh);
    connect(&TranslationJobs::shared(), &TranslationJobs::changed, this, &DraftTabs::refresh);
    refresh();
}

void DraftTabs::setShowTranslation(bool show)
{
    // EditorScreen passes its choice at each of its own refreshes, so an unchanged value returns
    // at once.
    if (show == m_showTranslation)
        return;
    m_showTranslation = show;
    refresh();
}

QAbstractButton* DraftTabs::originalTab() const { return m_original; }
QAbstractButton* DraftTabs::translationTab() const { return m_translation; }
QString DraftTabs::translationTitle() const { return m_translation->title(); }
bool DraftTabs::isSpinning() const { return m_translation->spinning(); }
QString DraftTabs::errorText() const { return m_error->isHidden() ? QString() : m_error->text(); }

void DraftTabs::refresh()
{
    const TranslationJobs& ts = TranslationJobs::shared();
    // The post goes through TranslationJobs::shown, as in EditorScreen::displayedPost, so the
    // strip and the editor judge by the same translation.
    const std::optional<Post> p = ts.shown(m_ctx.store ? m_ctx.store->post(m_postID) : std::nullopt);
    // No store, no post and no translation language all end here, with the strip hidden and its
    // old contents left as they are.
    if (!p || !p->translationLang) {
        setVisible(false);
        return;
    }
    const std::optional<TranslateTarget> target = TranslateTarget::find(p->translationLang);
    const bool running = ts.running() == m_postID;
    m_original->set(L(QStringLiteral("Original")), !m_showTranslation, false);
    // A language code that find does not know still gets a tab, titled with the globe and the code
    // itself. It has no target, so "Translate again" stays hidden below.
    m_translation->set(target ? QString(target->flag + u' ' + target->name) : QString(QStringLiteral("🌐 ") + *p->translationLang),
                       m_showTranslation, running);
    // Stop and "Translate again" exclude each other through running, and both need the
    // translation's tab to be selected. The error below shows on either tab.
    m_stop->setVisible(m_showTranslation && running);
    m_again->setVisible(m_showTranslation && !running && target);
    const std::optional<QString> error = ts.error(m_postID);
    m_error->setVisible(bool(error));
    if (error)
        m_error->setText(*error);
    setVisible(true);
}

void DraftTabs::stop() { TranslationJobs::shared().stop(); }

void DraftTabs::translateAgain()
{
    // Without a store p is empty, so past this check m_ctx.store can be dereferenced.
    const std::optional<Post> p = m_ctx.store ? m_ctx.store->post(m_postID) : std::nullopt;
    if (!p)
        return;
    if (const std::optional<TranslateTarget> target = TranslateTarget::find(p->translationLang))
        TranslationJobs::shared().translate(*p, *target, *m_ctx.store);
}

// The order matters: the job is stopped and the host asked to go back to the original before the
// translation is cleared, so the editor is no longer on the text that goes away.
void DraftTabs::remove()
{
    TranslationJobs::shared().stop();
    Q_EMIT showTranslationRequested(false);
    if (m_ctx.store)
        m_ctx.store->clearTranslation(m_postID);
}

void DraftTabs::restyle()
{
    const QColor secondary = Colors::secondary(this);
    m_remove->setIcon(Symbols::icon(QStringLiteral("xmark"), secondary, 10));
    QPalette rp = m_remove->palette();
    rp.setColor(QPalette::ButtonText, secondary);
    m_remove->setPalette(rp);
}

void DraftTabs::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The flag keeps a palette change that arrives during restyle from starting it again.
    if (e->type() == QEvent::PaletteChange && !m_restyling) {
        m_restyling = true;
        restyle();
        m_restyling = false;
    }
}

void DraftTabs::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Colors::primaryAt(this, 0.03));
}

} // namespace kest
