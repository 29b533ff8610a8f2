/*
 * Makes the building blocks that the page methods stack up: a plain title, a Markdown body, a tip
 * with an icon, and a labelled time field. Each returns a widget owned by the parent passed in and
 * leaves placing it to the caller. Object names are set here, and a page may replace them.
 */
#include "onboarding/OnboardingView.h"

#include "store/AppSettings.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/MarkdownBlock.h"
#include "ui/Symbols.h"
#include "ui/TimeOfDayEdit.h"

#include <QHBoxLayout>
#include <QLabel>

// The elements the wizard's pages are made of.

namespace kest {

QLabel* OnboardingView::title(const QString& text, QWidget* parent) const
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(Fonts::ui(26, QFont::Bold));
    l->setObjectName(QStringLiteral("pageTitle"));
    return l;
}

MarkdownBlock* OnboardingView::body(const QString& markdown, QWidget* parent) const
{
    auto* block = new MarkdownBlock(markdown, parent);
    block->setObjectName(QStringLiteral("pageBody"));
    // The block draws in its palette's text colour: here the secondary one.
    QPalette pal = block->palette();
    pal.setColor(QPalette::Text, Colors::secondary(this));
    block->setPalette(pal);
    // Keeps Tab moving between the page's controls instead of stopping at text.
    block->setFocusPolicy(Qt::NoFocus);
    return block;
}

QWidget* OnboardingView::tip(const QString& symbol, const QString& markdown, QWidget* parent) const
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("pageTip"));
    auto* icon = new QLabel(row);
    icon->setPixmap(Symbols::pixmap(symbol, 16, Brand::blue(), devicePixelRatioF()));
    // A fixed column wider than the 16 pixel symbol lines up the texts of all tips, and top
    // alignment keeps the icon beside the first line when the text wraps.
    icon->setFixedWidth(22);
    icon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    icon->setContentsMargins(0, 2, 0, 0);
    auto* text = new MarkdownBlock(markdown, row);
    text->setFocusPolicy(Qt::NoFocus);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 2, 0, 2);
    h->setSpacing(12);
    h->addWidget(icon, 0, Qt::AlignTop);
    h->addWidget(text, 1);
    return row;
}

QWidget* OnboardingView::timeRow(const QString& label, std::function<int()> get, std::function<void(int)> set,
                                 QWidget* parent) const
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("timeRow"));
    row->setMaximumWidth(340);
    auto* name = new QLabel(label, row);
    name->setTextFormat(Qt::PlainText);
    name->setFont(Fonts::ui(13));
    const QLocale locale = localeFor(m_settings.language());
    // The service clock, when set, replaces the system one.
    const QDateTime now = m_services.now ? m_services.now() : QDateTime::currentDateTime();
    // The value is read once, when the row is built; later edits go out through set, which is
    // moved away here and must not be used afterwards. Format and field share one locale, so both
    // follow the app's language.
    auto* edit = timeOfDayEdit(get(), now, locale.timeFormat(QLocale::ShortFormat), std::move(set), row);
    edit->setLocale(locale);
    name->setBuddy(edit);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    h->addWidget(name);
    h->addStretch(1);
    h->addWidget(edit);
    return row;
}

} // namespace kest
