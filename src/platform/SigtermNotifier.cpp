/*
 * Turns Unix signals into a Qt signal on the event loop: the handler writes the signal number as
 * one byte into a socket pair, and a notifier on the other end wakes readSignal(), which emits it.
 * The pair belongs to the process and outlives the object, so a later notifier reuses it.
 */
#include "platform/SigtermNotifier.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSignal, "kestrin.signal")

namespace kest {

namespace {

int g_fds[2] = {-1, -1}; // [0] written by the handler, [1] read on the main thread

extern "C" void onSignal(int sig)
{
    // The handler may interrupt code that is about to look at errno, so write() must not leave its
    // own value there.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    if (g_fds[0] >= 0)
        [[maybe_unused]] auto n = ::write(g_fds[0], &byte, 1);
    errno = saved;
}

} // namespace

SigtermNotifier::SigtermNotifier(QObject* parent)
    : SigtermNotifier({SIGTERM, SIGINT, SIGHUP}, parent)
{
}

SigtermNotifier::SigtermNotifier(const QList<int>& signalNumbers, QObject* parent)
    : QObject(parent), m_signals(signalNumbers)
{
    if (g_fds[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0) {
            qCWarning(lcSignal, "socketpair failed: %s", strerror(errno));
            g_fds[0] = g_fds[1] = -1;
            return;
        }
        // The handler must never block, even if many signals arrive before the loop reads.
        ::fcntl(g_fds[0], F_SETFL, ::fcntl(g_fds[0], F_GETFL) | O_NONBLOCK);
        ::fcntl(g_fds[1], F_SETFL, ::fcntl(g_fds[1], F_GETFL) | O_NONBLOCK);
    }
    m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SigtermNotifier::readSignal);

    // Handlers go in last, when the descriptors they write to are ready.
    for (int sig : m_signals) {
        struct sigaction sa = {};
        sa.sa_handler = onSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        ::sigaction(sig, &sa, nullptr);
    }
}

SigtermNotifier::~SigtermNotifier()
{
    for (int sig : m_signals) {
        struct sigaction sa = {};
        // Restores the default action, not a handler installed before the constructor ran.
        sa.sa_handler = SIG_DFL;
        sigemptyset(&sa.sa_mask);
        ::sigaction(sig, &sa, nullptr);
    }
}

void SigtermNotifier::readSignal()
{
    unsigned char buf[16];
    const ssize_t n = ::read(g_fds[1], buf, sizeof buf);
    // A failed read gives -1 and skips the loop; bytes beyond 16 keep the socket readable, so the
    // notifier fires again.
    for (ssize_t i = 0; i < n; ++i)
        Q_EMIT received(int(buf[i]));
}

} // namespace kest
