/*
 * Hands a URL to xdg-open and turns the way that process ends into one yes or no. openExternally()
 * wraps the callback in a shared Pending, which the process's signals and a grace timer hold
 * together, so the first to report decides and later reports are dropped. openLink() builds on it
 * and adds a dialog on failure, reusing one already visible on the same window. The dialog offers
 * the address for copying and deletes itself when closed.
 */
#include "ui/OpenLink.h"

#include "store/Loc.h"
#include "ui/Brand.h"
#include "ui/Fonts.h"
#include "ui/LinkedIn.h"
#include "ui/ProminentButton.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace kest {
namespace {
Q_LOGGING_CATEGORY(lcOpen, "kestrin.open")

int& grace()
{
    // One static value behind both the getter and the setter; a timer already running keeps the
    // interval it was started with.
    static int ms = 1500;
    return ms;
}

// One request's answer, given once, and only to a context that still exists.
struct Pending {
    QPointer<QObject> context;
    // A null QPointer alone can't tell a context that was never given from one since destroyed;
    // this flag does, and only the second case silences the callback.
    bool hadContext = false;
    OpenResult done;
    bool answered = false;

    void answer(bool opened)
    {
        if (answered)
            return;
        // Set before the callback runs, so a report arriving from inside it cannot answer twice.
        // It stays set even when the context is gone and nothing is called.
        answered = true;
        if (hadContext && !context)
            return;
        if (done)
            done(opened);
    }
};

// Three paths end in the same Pending: the timer (true), a failed start (false) and the exit (by
// its status). The lambdas share ownership of it, so it lives until the process object is gone.
void startOpener(const QUrl& url, const std::shared_ptr<Pending>& pending)
{
    // The process has no parent: it may outlive whoever asked (a browser started in the
    // foreground keeps it running) and deletes itself once it ends.
    auto* process = new QProcess;
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    // The opener can't read the application's input, and its output is discarded rather than
    // buffered here; its error text still reaches the application's own error stream.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A child of the process, so it is deleted with it and cannot fire afterwards.
    auto* timer = new QTimer(process);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, process, [pending] { pending->answer(true); });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, pending](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // a crash is reported through finished()
        qCWarning(lcOpen, "The desktop's opener (xdg-open) could not be started: %s",
                  qPrintable(process->errorString()));
        pending->answer(false);
        // Deferred because the process is still emitting this signal, and startOpener() may yet
        // have to start the child timer after start() returns. finished() doesn't follow a failed
        // start, so cleanup has to happen here too.
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, pending](int code, QProcess::ExitStatus status) {
                         // Exit status 0 gives true and 3 gives false; a crash gives false
                         // whatever the code.
                         const bool opened = status == QProcess::NormalExit && code == 0;
                         // With a grace of 1500 ms, an opener that fails after 2000 ms has already
                         // been answered as opened, so its failure is neither logged nor passed
                         // on.
                         if (!opened && !pending->answered)
                             qCWarning(lcOpen, "The desktop's opener (xdg-open) failed (%s %d)",
                                       status == QProcess::NormalExit ? "exit status" : "crashed, signal", code);
                         pending->answer(opened);
                         process->deleteLater();
                     });
    // Started after the connections are made, so that a failure reported from within start() is
    // not missed.
    process->start();
    timer->start(grace());
}
} // namespace

int openerGrace() { return grace(); }
// Negative values become 0, with which a still-running opener counts as opened as soon as the
// event loop handles the timer.
void setOpenerGrace(int milliseconds) { grace() = qMax(0, milliseconds); }

void openExternally(const QUrl& url, QObject* context, OpenResult done)
{
    auto pending = std::make_shared<Pending>();
    pending->context = context;
    pending->hadContext = context != nullptr;
    pending->done = std::move(done);
    // Answers before returning, so a caller must be ready for its callback to run inside this
    // call.
    if (url.isEmpty() || !url.isValid()) {
        pending->answer(false);
        return;
    }
    // A test's stand-in answers at once.
    if (const LinkedIn::UrlOpener& fake = LinkedIn::urlOpener()) {
        pending->answer(fake(url));
        return;
    }
    startOpener(url, pending);
}

void openLink(const QUrl& url, QWidget* parent, OpenResult done)
{
    if (url.isEmpty() || !url.isValid()) {
        if (done)
            done(false);
        return;
    }
    QPointer<QWidget> guard(parent);
    const bool hadParent = parent != nullptr;
    // No context is passed because the lambda checks the parent itself: if it was given and has
    // died, neither the dialog nor the callback follows.
    openExternally(url, nullptr, [url, guard, hadParent, done = std::move(done)](bool opened) {
        if (hadParent && !guard)
            return;
        if (!opened) {
            // One dialog per window: a second failure while it is up only brings it forward.
            if (OpenLinkFailedDialog* shown = OpenLinkFailedDialog::shownFor(guard)) {
                shown->raise();
                shown->activateWindow();
            } else {
                auto* dialog = new OpenLinkFailedDialog(url, guard ? guard->window() : nullptr);
                dialog->open();
            }
        }
        // Runs right after open(), which doesn't block, so the caller learns of the failure while
        // the dialog is still up.
        if (done)
            done(opened);
    });
}

OpenLinkFailedDialog::OpenLinkFailedDialog(const QUrl& url, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_address(url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString(QUrl::FullyEncoded))
{
    // What the app opens on this computer is a folder (the licences); the browser had no part
    // in it, and its path is what to copy.
    const bool folder = url.isLocalFile();
    const QString heading
        = folder ? L(QStringLiteral("The folder couldn't be opened")) : L(QStringLiteral("Your browser didn't open"));
    setObjectName(QStringLiteral("openLinkFailed"));
    // openLink() keeps no pointer to the dialog, so closing it has to free it.
    setAttribute(Qt::WA_DeleteOnClose);
    // With no parent there is no window to block, so the whole application is blocked instead.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    setWindowTitle(heading);
    setFixedWidth(440);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 22, 24, 20);
    v->setSpacing(12);
    auto* title = new QLabel(heading, this);
    title->setObjectName(QStringLiteral("openLinkTitle"));
    title->setWordWrap(true);
    title->setFont(Fonts::ui(16, QFont::Bold));
    v->addWidget(title);
    auto* text
        = new QLabel(folder ? L(QStringLiteral("This computer couldn't open the folder. Copy its location and open "
                                               "it in your file manager."))
                            : L(QStringLiteral("This computer couldn't open the address. Copy it and open it in "
                                               "your browser.")),
            this);
    text->setObjectName(QStringLiteral("openLinkText"));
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
    // Otherwise Close would become the default button on taking focus, and Enter would no longer
    // mean Copy.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    auto* copy = new ProminentButton(folder ? L(QStringLiteral("Copy location")) : L(QStringLiteral("Copy address")),
        QStringLiteral("doc.on.clipboard"), ProminentButton::Kind::prominent, Brand::blue(), this);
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
    // Direct children suffice because openLink() parents the dialog to the window itself. Without
    // a parent there is nothing to search and the result is null.
    const auto dialogs = window ? window->findChildren<OpenLinkFailedDialog*>(Qt::FindDirectChildrenOnly)
                                : QList<OpenLinkFailedDialog*>{};
    for (OpenLinkFailedDialog* d : dialogs)
        if (d->isVisible())
            return d;
    return nullptr;
}

} // namespace kest
