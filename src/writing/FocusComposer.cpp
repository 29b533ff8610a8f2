#include "writing/FocusComposer.h"

#include "store/KestStore.h"
#include "store/Loc.h"
#include "ui/EditorController.h"
#include "ui/Navigator.h"
#include "ui/PostEditor.h"
#include "ui/Symbols.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace kest {

FocusComposer::FocusComposer(const AppContext& ctx, const QUuid& postID, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_postID(postID)
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 12, 16, 12);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    m_exit = new QPushButton(L(QStringLiteral("Exit focus")), this);
    m_exit->setToolTip(L(QStringLiteral("Exit focus (Esc)")));
    m_exit->setIcon(Symbols::icon(QStringLiteral("xmark"), palette().color(QPalette::ButtonText)));
    m_exit->setCursor(Qt::PointingHandCursor);
    bar->addWidget(m_exit);
    col->addLayout(bar);

    m_editor = new PostEditor(18, QSize(40, 24), this);
    m_controller = new EditorController(this);
    m_controller->setTextView(m_editor);
    m_controller->installShortcuts(this);
    col->addWidget(m_editor, 1);

    auto leave = [this] {
        if (m_ctx.nav)
            m_ctx.nav->exitFocus();
    };
    connect(m_exit, &QPushButton::clicked, this, leave);
    m_editor->setOnEscape(leave);
    connect(m_editor, &PostEditor::textEdited, this, [this](const QString& text) {
        if (m_ctx.store)
            m_ctx.store->updateText(m_postID, text);
    });
    if (m_ctx.store)
        connect(m_ctx.store, &KestStore::changed, this, &FocusComposer::refresh);
    refresh();
    m_editor->moveCursor(QTextCursor::End); // carry on where the text ends
}

void FocusComposer::refresh()
{
    if (!m_ctx.store)
        return;
    const auto post = m_ctx.store->post(m_postID);
    m_editor->setReadOnly(!post);
    if (post)
        m_editor->setText(post->text);
}

void FocusComposer::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        if (m_ctx.nav)
            m_ctx.nav->exitFocus();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace kest
