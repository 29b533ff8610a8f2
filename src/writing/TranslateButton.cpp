/*
 * A pill button whose menu starts a translation of one post. Each menu action carries a target's
 * id to choose, which either hands the post to TranslationJobs and then calls the host back, or
 * opens the activation sheet when the AI is not ready. The post is held by id and looked up afresh
 * on each use, so the button follows edits through the store's change signal.
 */
#include "writing/TranslateButton.h"

#include "ai/AI.h"
#include "coach/CoachActivateCard.h"
#include "coach/TranslationJobs.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/Fonts.h"
#include "ui/ToneLabel.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace kest {

TranslateButton::TranslateButton(const AppContext& ctx, const QUuid& postID, std::function<void()> showTranslation,
                                 QWidget* parent)
    : PillButton(L(QStringLiteral("Translate")), parent)
    , m_ctx(ctx)
    , m_postID(postID)
    , m_showTranslation(std::move(showTranslation))
    , m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("translateButton"));
    setSymbol(QStringLiteral("globe"));
    setPadding(10, 5);
    setToolTip(L(QStringLiteral("Write in your language, then let the AI coach translate your draft")));
    m_menu->setObjectName(QStringLiteral("translateMenu"));
    QAction* title = m_menu->addAction(L(QStringLiteral("Translate this draft to…")));
    // A disabled action serves as the menu's heading and can't be chosen.
    title->setEnabled(false);
    for (const TranslateTarget& t : TranslateTarget::all()) {
        QAction* a = m_menu->addAction(t.flag + QStringLiteral("  ") + t.name);
        a->setObjectName(t.id);
        const QString id = t.id;
        connect(a, &QAction::triggered, this, [this, id] { choose(id); });
    }
    setMenu(m_menu);
    restyle();
    if (m_ctx.store)
        connect(m_ctx.store, &KestStore::changed, this, &TranslateButton::refresh);
    // Sets the first enabled state, as no change signal may have come yet.
    refresh();
}

void TranslateButton::refresh()
{
    const std::optional<Post> p = m_ctx.store ? m_ctx.store->post(m_postID) : std::nullopt;
    // A post the store no longer has disables the button just as a blank one does, and so does a
    // missing store.
    setEnabled(p && !p->text.trimmed().isEmpty());
}

void TranslateButton::restyle()
{
    // These colours are computed from the current palette and then stored, so changeEvent has to
    // run this again when the palette changes.
    setFill(Colors::primaryAt(this, 0.07));
    setBorder(Colors::primaryAt(this, 0.10));
}

void TranslateButton::changeEvent(QEvent* e)
{
    PillButton::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        restyle();
}

void TranslateButton::choose(const QString& targetID)
{
    const std::optional<TranslateTarget> target = TranslateTarget::find(targetID);
    const std::optional<Post> p = m_ctx.store ? m_ctx.store->post(m_postID) : std::nullopt;
    // Tested before the AI, so an unknown target or a vanished post doesn't bring up the sheet. It
    // also ensures that the store is not null further down.
    if (!target || !p)
        return;
    if (!AI::shared() || !AI::shared()->isReady()) {
        openSheet();
        return;
    }
    TranslationJobs::shared().translate(*p, *target, *m_ctx.store);
    // Called after the job has been requested; the callback may be empty.
    if (m_showTranslation)
        m_showTranslation();
}

void TranslateButton::openSheet()
{
    // The sheet deletes itself on closing, which resets this QPointer, so a later choice can open
    // a new one.
    if (m_sheet)
        return;
    auto* sheet = new QDialog(window());
    sheet->setObjectName(QStringLiteral("translateActivation"));
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setFixedWidth(520);
    auto* v = new QVBoxLayout(sheet);
    v->setContentsMargins(24, 24, 24, 24);
    v->setSpacing(14);
    v->addWidget(new CoachActivateCard(false, sheet));
    auto* note = new ToneLabel(L(QStringLiteral("Translation uses your AI coach. Activate it once and it works offline from then on.")),
                               Fonts::style(TextStyle::caption), ToneLabel::Tone::secondary, sheet);
    note->setWordWrap(true);
    v->addWidget(note);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* done = new QPushButton(L(QStringLiteral("Done")), sheet);
    done->setObjectName(QStringLiteral("doneButton"));
    done->setDefault(true);
    done->setAutoDefault(true);
    connect(done, &QPushButton::clicked, sheet, &QDialog::accept);
    row->addWidget(done);
    v->addLayout(row);
    m_sheet = sheet;
    sheet->open();
}

} // namespace kest
