// The early read of the data file starts before the application object exists. Qt takes the
// first thread that uses it as the main thread, so the read must not be first: the
// application would warn that it was made outside the main thread, and its windows' events
// and timers would belong to the reader's thread, which has ended.
#include "store/DataCodec.h"
#include "store/KestStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool warnedOfThread = false;

void catchWarnings(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.contains(QStringLiteral("main() thread")))
        warnedOfThread = true;
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Whether this process has the data file open, looked up without Qt.
bool fileOpen(const std::string& path)
{
    for (int fd = 3; fd < 256; ++fd) {
        char link[64], target[4096];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        const ssize_t n = ::readlink(link, target, sizeof target - 1);
        if (n > 0) {
            target[n] = 0;
            if (path == target)
                return true;
        }
    }
    return false;
}

// The threads of this process, read without Qt (Qt must not be used before the read starts).
int threadCount()
{
    char buf[4096];
    const int fd = ::open("/proc/self/stat", O_RDONLY);
    const ssize_t n = fd < 0 ? -1 : ::read(fd, buf, sizeof buf - 1);
    if (fd >= 0)
        ::close(fd);
    if (n <= 0)
        return -1;
    buf[n] = 0;
    const char* p = std::strrchr(buf, ')');
    for (int field = 2; p && field < 20; ++field)
        p = std::strchr(p + 1, ' ');
    return p ? std::atoi(p + 1) : -1;
}

} // namespace

int main(int argc, char** argv)
{
    // The folder, and the file in it, come from a child process: this one must not touch Qt
    // before the early read does.
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
        QCoreApplication app(argc, argv);
        const QString dir = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(dir);
        // Large enough that the read is still under way when the test looks at it.
        kest::KestData d;
        for (int i = 0; i < 4000; ++i) {
            kest::Post p;
            p.id = QUuid::createUuid();
            p.text = QStringLiteral("a post long enough to take a while to read ").repeated(40);
            p.created = p.updated = QDateTime(QDate(2026, 3, 4), QTime(6, 0), Qt::UTC);
            d.posts.append(p);
        }
        QFile f(dir + QStringLiteral("/data.json"));
        return f.open(QIODevice::WriteOnly) && f.write(kest::encodeData(d)) > 0 ? 0 : 1;
    }
    char dir[] = "/tmp/kestrin-preload-XXXXXX";
    if (!mkdtemp(dir))
        return 1;
    const std::string folder = std::string(dir) + "/Kestrin";
    if (fork() == 0) {
        char* args[] = {argv[0], const_cast<char*>("--write"), const_cast<char*>(folder.c_str()), nullptr};
        execv(argv[0], args);
        _exit(1);
    }
    int status = 0;
    wait(&status);
    qInstallMessageHandler(catchWarnings);
    const int before = threadCount();
    kest::KestStore::preload(QString::fromStdString(folder));
    // The application object is made while the reader is under way (it has the file open),
    // as on a start where the main thread is the slower one.
    const std::string file = folder + "/data.json";
    while (!fileOpen(file) && threadCount() > before)
        sched_yield();

    QCoreApplication app(argc, argv);
    bool timerRan = false;
    QTimer::singleShot(0, &app, [&] {
        timerRan = true;
        app.quit();
    });
    app.exec();
    QDir(QString::fromLocal8Bit(dir)).removeRecursively();
    if (warnedOfThread || !timerRan) {
        std::fprintf(stderr, "FAIL: the early read took the main thread (warned %d, timer ran %d)\n", warnedOfThread,
                     timerRan);
        return 1;
    }
    std::fprintf(stderr, "PASS: the application runs on the main thread\n");
    return 0;
}
