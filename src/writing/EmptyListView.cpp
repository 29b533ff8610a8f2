/*
 * Builds the whole placeholder in its constructor: a centred column of mascot, title, wrapped text
 * and, outside the idea list, a button. The status passed in picks the picture, the words and
 * whether the button exists, and nothing here is rebuilt afterwards. A click creates the draft in
 * the store at once but opens it only on the next turn of the event loop, because opening it
 * replaces the view whose slot is still running.
 */
#include "writing/EmptyListView.h"

#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/MascotView.h"
#include "ui/Navigator.h"
#include "ui/ProminentButton.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace kest {

EmptyListView::EmptyListView(const AppContext& ctx, PostStatus status, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_status(status)
{
    setObjectName(QStringLiteral("emptyListView"));
    auto* v = new QVBoxLayout(this);
    v->setSpacing(14);
    v->addStretch(1);
    auto* mascot = new MascotView(status == PostStatus::published ? Mascot::nudge : Mascot::happy, 180, true, this);
    v->addWidget(mascot, 0, Qt::AlignHCenter);

    QString title, text;
    // A status without a case here would leave both strings empty, so a new one needs its own
    // title and text.
    switch (status) {
    case PostStatus::idea:
        title = L(QStringLiteral("Your idea inbox is empty"));
        text = L(QStringLiteral("Press Ctrl+Alt+I from any app to capture an idea before it disappears."));
        break;
    case PostStatus::draft:
        title = L(QStringLiteral("No drafts yet"));
        text = L(QStringLiteral("Every great post starts as a messy draft. Start one now."));
        break;
    case PostStatus::published:
        title = L(QStringLiteral("Nothing shipped yet"));
        text = L(QStringLiteral("Your first published post will land here. It's closer than you think."));
        break;
    }
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("emptyTitle"));
    QFont tf = Fonts::style(TextStyle::title3);
    tf.setBold(true);
    titleLabel->setFont(tf);
    titleLabel->setAlignment(Qt::AlignHCenter);
    v->addWidget(titleLabel, 0, Qt::AlignHCenter);

    auto* textLabel = new QLabel(text, this);
    textLabel->setObjectName(QStringLiteral("emptyText"));
    textLabel->setWordWrap(true);
    textLabel->setAlignment(Qt::AlignHCenter);
    textLabel->setFont(Fonts::style(TextStyle::body));
    // A centred child of a box layout gets its preferred size, not a height for its width:
    // fix both, so the text wraps instead of being cut to one line.
    const int width = qMin(340, textLabel->fontMetrics().horizontalAdvance(text) + 2);
    // A text measuring 200 pixels gets a width of 202; one measuring 900 is capped at 340 and
    // wraps. The height depends on the width and the font, so both must be set before it is asked
    // for.
    textLabel->setFixedWidth(width);
    textLabel->setFixedHeight(textLabel->heightForWidth(width));
    QPalette pal = textLabel->palette();
    pal.setColor(QPalette::WindowText, Colors::secondary(this));
    textLabel->setPalette(pal);
    v->addWidget(textLabel, 0, Qt::AlignHCenter);

    if (status != PostStatus::idea) {
        auto* start = new ProminentButton(L(QStringLiteral("Start a draft")), QString(), ProminentButton::Kind::prominent,
                                          Brand::blue(), this);
        start->setObjectName(QStringLiteral("startDraft"));
        connect(start, &QPushButton::clicked, this, [this] {
            const Post draft = m_ctx.store->newDraft();
            // The new draft replaces this view; the route changes once this slot is done.
            QPointer<Navigator> nav(m_ctx.nav);
            const QUuid id = draft.id;
            QPointer<KestStore> store(m_ctx.store);
            // The post is looked up again by its id, since it may have been changed or removed
            // before the timer fires.
            QTimer::singleShot(0, nav, [nav, store, id] {
                if (nav && store)
                    if (const auto p = store->post(id))
                        nav->open(*p);
            });
        });
        v->addWidget(start, 0, Qt::AlignHCenter);
    }
    v->addStretch(1);
}

} // namespace kest
