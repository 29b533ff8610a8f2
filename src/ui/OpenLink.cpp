#include "ui/OpenLink.h"

#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/LinkedIn.h"
#include "ui/ProminentButton.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kest {

bool openLink(const QUrl& url, QWidget* parent)
{
    if (url.isEmpty() || !url.isValid())
        return false;
    if (LinkedIn::openAddress(url))
        return true;
    // One dialog per window: a second click while it is up only brings it forward.
    if (OpenLinkFailedDialog* shown = OpenLinkFailedDialog::shownFor(parent)) {
        shown->raise();
        shown->activateWindow();
        return false;
    }
    auto* dialog = new OpenLinkFailedDialog(url, parent ? parent->window() : nullptr);
    dialog->open();
    return false;
}

OpenLinkFailedDialog::OpenLinkFailedDialog(const QUrl& url, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_address(url.toString(QUrl::FullyEncoded))
{
    setObjectName(QStringLiteral("openLinkFailed"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    setWindowTitle(L(QStringLiteral("Your browser didn't open")));
    setFixedWidth(440);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 22, 24, 20);
    v->setSpacing(12);
    auto* title = new QLabel(L(QStringLiteral("Your browser didn't open")), this);
    title->setFont(Fonts::ui(16, QFont::Bold));
    v->addWidget(title);
    auto* text = new QLabel(L(QStringLiteral("This computer couldn't open the address. Copy it and open it in your browser.")), this);
    text->setWordWrap(true);
    text->setFont(Fonts::ui(13));
    v->addWidget(text);

    // A read-only field: the whole address can be selected, scrolled and copied, and it is
    // shown as plain text whatever it holds.
    m_field = new QLineEdit(m_address, this);
    m_field->setObjectName(QStringLiteral("openLinkAddress"));
    m_field->setReadOnly(true);
    m_field->setCursorPosition(0);
    v->addWidget(m_field);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = new ProminentButton(L(QStringLiteral("Close")), QString(), ProminentButton::Kind::bordered, QColor(), this);
    close->setObjectName(QStringLiteral("openLinkClose"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    auto* copy = new ProminentButton(L(QStringLiteral("Copy address")), QStringLiteral("doc.on.clipboard"),
                                     ProminentButton::Kind::prominent, Brand::blue(), this);
    copy->setObjectName(QStringLiteral("openLinkCopy"));
    copy->setDefault(true);
    connect(copy, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(m_address);
        accept();
    });
    buttons->addWidget(copy);
    v->addLayout(buttons);
    m_field->selectAll();
    m_field->setFocus();
}

OpenLinkFailedDialog* OpenLinkFailedDialog::shownFor(QWidget* parent)
{
    QWidget* window = parent ? parent->window() : nullptr;
    const auto dialogs = window ? window->findChildren<OpenLinkFailedDialog*>(Qt::FindDirectChildrenOnly)
                                : QList<OpenLinkFailedDialog*>{};
    for (OpenLinkFailedDialog* d : dialogs)
        if (d->isVisible())
            return d;
    return nullptr;
}

} // namespace kest
