#pragma once
// The release feed: an RSS 2.0 document whose items each name a version (an element of our
// own namespace) and the page to download it from. The checker fetches it and tells whether
// a newer version than the running one is out; it never downloads or runs anything else.
//
//   <rss version="2.0" xmlns:kestrin="urn:kestrin:release">
//     <channel>
//       <item>
//         <title>Kestrin 1.4</title>
//         <link>https://example.org/kestrin/1.4</link>
//         <kestrin:version>1.4.0</kestrin:version>
//       </item>
//     </channel>
//   </rss>
#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <optional>

class QNetworkAccessManager;


namespace kest {

namespace ReleaseFeed {

inline const QString xmlNamespace = QStringLiteral("urn:kestrin:release");
constexpr qint64 maxBytes = 1024 * 1024;

// Compares dotted numeric versions segment by segment ("1.10" > "1.9", "1.2" == "1.2.0");
// none when either is not such a version.
std::optional<int> compareVersions(const QString& a, const QString& b);

// Where a feed may come from: https with a host, or plain http to a literal loopback address.
bool isAllowedFeedUrl(const QUrl& url);
// What may be opened as a download page: https with a host.
bool isAllowedPageUrl(const QUrl& url);

struct Release {
    QString version;
    QUrl page;
    bool operator==(const Release&) const = default;
};

// The newest release of a feed, among the items with a valid version and an https page;
// none when the feed has no such item. An error when the document is not an RSS feed.
struct Parsed {
    bool ok = false;
    std::optional<Release> newest;
};
Parsed parse(const QByteArray& document);

} // namespace ReleaseFeed

class ReleaseFeedChecker : public QObject {
    Q_OBJECT
public:
    struct Result {
        enum class Kind { newer, upToDate, failed };
        Kind kind = Kind::failed;
        std::optional<ReleaseFeed::Release> release; // with newer
        quint64 generation = 0;
    };

    // The feed address is fixed for the checker's life; a disallowed one makes every check fail.
    explicit ReleaseFeedChecker(const QUrl& feed, QObject* parent = nullptr);
    ~ReleaseFeedChecker() override;

    QUrl feed() const { return m_feed; }
    // The whole transfer must end within this time.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    // Starts a check against the running version, cancelling one under way (which then reports
    // nothing). Returns the check's generation number.
    quint64 check(const QString& currentVersion);
    void cancel();
    bool isChecking() const { return m_reply != nullptr; }

Q_SIGNALS:
    void finished(const ReleaseFeedChecker::Result& result);
    void checkingChanged(bool checking);

private:
    void onReadyRead();
    void onFinished(QNetworkReply* reply, quint64 generation);
    void fail(quint64 generation);
    void release();

    QUrl m_feed;
    QString m_current;
    QNetworkAccessManager* m_net;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    bool m_tooLarge = false;
    bool m_badRedirect = false;
    quint64 m_generation = 0;
    int m_timeoutMs = 30'000;
    QTimer m_deadline;
};

} // namespace kest
