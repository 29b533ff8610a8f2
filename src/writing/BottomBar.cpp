#include "writing/BottomBar.h"

#include "writing/CharCount.h"
#include "writing/ReadyToggle.h"
#include "store/Format.h"
#include "tactics/SignatureStore.h"
#include "tactics/SignatureViews.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/CompactAware.h"
#include "ui/ElidedLabel.h"
#include "ui/Fonts.h"
#include "ui/LinkedIn.h"
#include "ui/ProminentButton.h"
#include "ui/Symbols.h"
#include "ui/PlainText.h"
#include "ui/WrappingLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>

namespace kest {
namespace {
void setInk(QWidget* w, const QColor& c)
{
    // The counter's ink is set at every key; setting an equal palette still walks the children.
    if (w->testAttribute(Qt::WA_SetPalette) && w->palette().color(QPalette::WindowText) == c)
        return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

QFont counterFont(qreal px)
{
    // Qt 6.4 cannot switch on a font's tabular figures; Inter's digits are close enough in
    // width that the counter does not visibly jump while typing.
    return Fonts::ui(px);
}
} // namespace

BottomBar::BottomBar(KestStore& store, bool compact, QWidget* parent)
    : QWidget(parent), m_store(store), m_compact(compact)
{
    setObjectName(compact ? QStringLiteral("bottomBarCompact") : QStringLiteral("bottomBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(12);

    const QColor secondary = Colors::secondary(this);
    if (!compact) {
        m_words = new WrappingLabel(this);
        m_words->setTextFormat(Qt::PlainText);
        m_words->setObjectName(QStringLiteral("wordCount"));
        m_words->setFont(counterFont(12));
        setInk(m_words, secondary);
        row->addWidget(m_words);
    }
    // Measured once per change of the count, not three times: the bar's size is asked at each key.
    m_counter = new WrappingLabel(this);
    m_counter->setTextFormat(Qt::PlainText);
    m_counter->setObjectName(QStringLiteral("charCounter"));
    m_counter->setFont(counterFont(12));
    setInk(m_counter, secondary);
    row->addWidget(m_counter);

    m_copied = new QWidget(this);
    m_copied->setObjectName(QStringLiteral("copiedMark"));
    auto* ch = new QHBoxLayout(m_copied);
    ch->setContentsMargins(0, 0, 0, 0);
    ch->setSpacing(4);
    auto* check = new QLabel(m_copied);
    check->setPixmap(Symbols::pixmap(QStringLiteral("checkmark"), 12, Brand::mint()));
    ch->addWidget(check);
    auto* copiedText = new QLabel(L(QStringLiteral("Copied")), m_copied);
    copiedText->setFont(Fonts::ui(12));
    setInk(copiedText, Brand::mint());
    ch->addWidget(copiedText);
    m_copied->hide();
    row->addWidget(m_copied);

    row->addStretch(1);

    m_actions = new QWidget(this);
    m_actionRow = new QHBoxLayout(m_actions);
    m_actionRow->setContentsMargins(0, 0, 0, 0);
    m_actionRow->setSpacing(12);
    row->addWidget(m_actions);
}

QString BottomBar::finalText(const Post& post) { return SignatureStore::shared().finalText(post.text, post.id); }

BottomBar::Counts BottomBar::count(const Post& post)
{
    Counts c;
    c.words = Post::words(post.text);
    c.ownChars = charCount(post.text);
    const QString counted = post.status == PostStatus::draft ? finalText(post) : post.text;
    c.chars = counted == post.text ? c.ownChars : charCount(counted);
    return c;
}

void BottomBar::setPost(const Post& post, bool copied, const Counts& counts)
{
    if (m_words) {
        const QString words = format(Lp(QStringLiteral("%d word"), QStringLiteral("%d words"), counts.words), counts.words);
        if (m_words->text() != words)
            m_words->setText(words);
    }
    const qsizetype n = counts.chars;
    const QString shown = counterText(n);
    if (m_counter->text() != shown)
        m_counter->setText(shown);
    setInk(m_counter, n > linkedInLimit ? Brand::flame() : Colors::secondary(this));
    // The tooltip explains a count that differs from the text's own (a signature).
    const QString tip = n != counts.ownChars ? L(QStringLiteral("Includes your signature")) : QString();
    if (m_counter->toolTip() != tip)
        m_counter->setToolTip(tip);
    m_copied->setVisible(copied);

    const bool rebuilt = m_actionsFor != post.status;
    if (rebuilt)
        rebuildActions(post);
    updateActions(post);
    if (rebuilt) {
        layout()->activate(); // the new buttons have their places before the first paint
        updateGeometry();     // and whoever holds the bar learns its new size
    }
}

void BottomBar::rebuildActions(const Post& post)
{
    while (QLayoutItem* item = m_actionRow->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    m_ready = nullptr;
    m_signature = nullptr;
    m_publish = nullptr;
    m_shipped = nullptr;
    m_scheduledIcon = nullptr;
    m_details = nullptr;
    m_openPost = nullptr;
    m_linkText = nullptr;
    m_actionsFor = post.status;

    switch (post.status) {
    case PostStatus::idea: {
        auto* promote = new ProminentButton(L(QStringLiteral("Turn into draft  +10 XP")),
                                            QStringLiteral("arrow.right.doc.on.clipboard"),
                                            ProminentButton::Kind::prominent, Brand::blue(), m_actions);
        promote->setObjectName(QStringLiteral("turnIntoDraft"));
        promote->setDropsTitleWhenCompact(true);
        connect(promote, &QPushButton::clicked, this, &BottomBar::turnIntoDraft);
        m_actionRow->addWidget(promote);
        break;
    }
    case PostStatus::draft: {
        m_ready = new ReadyToggle(m_store, m_actions);
        m_ready->setCompact(m_compact);
        m_actionRow->addWidget(m_ready);
        auto* already = new ProminentButton(L(QStringLiteral("I posted it already")), QString(),
                                            ProminentButton::Kind::bordered, QColor(), m_actions);
        already->setObjectName(QStringLiteral("postedAlready"));
        connect(already, &QPushButton::clicked, this, &BottomBar::postedAlready);
        m_actionRow->addWidget(already);
        m_signature = new SignaturePill(SignatureStore::shared(), post.id, m_actions);
        m_actionRow->addWidget(m_signature);
        m_publish = new ProminentButton(L(QStringLiteral("Publish on LinkedIn")), QStringLiteral("paperplane.fill"),
                                        ProminentButton::Kind::prominent, Brand::blue(), m_actions);
        m_publish->setObjectName(QStringLiteral("publishButton"));
        m_publish->setDropsTitleWhenCompact(true);
        connect(m_publish, &QPushButton::clicked, this, &BottomBar::publish);
        m_actionRow->addWidget(m_publish);
        break;
    }
    case PostStatus::published: {
        m_scheduledIcon = new QLabel(m_actions);
        m_scheduledIcon->setPixmap(Symbols::pixmap(QStringLiteral("calendar"), 12, Brand::gold()));
        m_actionRow->addWidget(m_scheduledIcon);
        // The date may be long in some languages; in a narrow bar it is shortened, whole in
        // its tooltip, rather than pushing the buttons out.
        m_shipped = new ElidedLabel({}, m_actions);
        m_shipped->setObjectName(QStringLiteral("shippedLabel"));
        m_shipped->setFont(Fonts::ui(12));
        m_shipped->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_actionRow->addWidget(m_shipped);
        m_details = new ProminentButton(QString(), QString(), ProminentButton::Kind::bordered, QColor(), m_actions);
        m_details->setObjectName(QStringLiteral("detailsButton"));
        connect(m_details, &QPushButton::clicked, this, &BottomBar::editDetails);
        m_actionRow->addWidget(m_details);
        m_openPost = new ProminentButton(L(QStringLiteral("Open post")), QString(), ProminentButton::Kind::bordered,
                                         QColor(), m_actions);
        m_openPost->setObjectName(QStringLiteral("openPost"));
        connect(m_openPost, &QPushButton::clicked, this, &BottomBar::openPost);
        m_actionRow->addWidget(m_openPost);
        // A stored link that is not a web address is only shown, never opened.
        m_linkText = PlainText::newLabel({}, m_actions);
        m_linkText->setObjectName(QStringLiteral("linkText"));
        m_linkText->setFont(Fonts::ui(12));
        m_linkText->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_linkText->setMaximumWidth(220);
        setInk(m_linkText, Colors::secondary(this));
        m_actionRow->addWidget(m_linkText);
        break;
    }
    }
    applyCompact(m_actions, m_compact);
}

void BottomBar::updateActions(const Post& post)
{
    if (m_ready)
        m_ready->setPost(post);
    if (m_publish)
        m_publish->setEnabled(!isBlank(post.text));
    if (m_shipped) {
        const QDateTime now = m_store.now();
        const bool scheduled = post.isScheduled(now);
        if (post.published) {
            const QLocale system = QLocale::system();
            // Hours and minutes: some locales' short time format still carries seconds.
            QString timeFormat = system.timeFormat(QLocale::ShortFormat);
            timeFormat.remove(QRegularExpression(QStringLiteral("[:.]ss")));
            const QString when = system.toString(post.published->date(), QLocale::ShortFormat) + QLatin1Char(' ')
                + system.toString(post.published->time(), timeFormat);
            m_shipped->setText(format(scheduled ? L(QStringLiteral("Scheduled for %@")) : L(QStringLiteral("Shipped %@")), when));
            setInk(m_shipped, scheduled ? Brand::gold() : Colors::secondary(this));
        }
        m_shipped->setVisible(post.published.has_value());
        m_scheduledIcon->setVisible(post.published.has_value() && scheduled);
        const QString link = post.url.value_or(QString());
        m_details->setText(scheduled ? L(QStringLiteral("Change date"))
                                     : !link.isEmpty() ? L(QStringLiteral("Edit details"))
                                                       : L(QStringLiteral("Add link or date")));
        const bool web = !LinkedIn::webLink(link).isEmpty();
        m_openPost->setVisible(web);
        const QString shownLink = web ? QString() : link.trimmed();
        if (m_linkText->toolTip() != shownLink) {
            m_linkText->setText(QFontMetrics(m_linkText->font()).elidedText(shownLink, Qt::ElideMiddle, 220));
            PlainText::setToolTip(m_linkText, shownLink);
        }
        m_linkText->setVisible(!shownLink.isEmpty());
    }
}

} // namespace kest
