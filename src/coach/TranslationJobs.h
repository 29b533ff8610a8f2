#pragma once
// Draft translation: the six target languages and the one runner that streams a translation
// into its post, chunk by chunk, through the store. Main thread only.
//
// One run at a time in the whole application. Each run carries a generation: a new start,
// Stop or Remove cancels the running one, which then writes nothing more, records no error and
// never touches `running` again. A run that fails before its first piece puts back the
// translation it replaced, so a failed request never costs the user a translation.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <optional>

namespace kest {

class AIStream;
class KestStore;
struct Post;

struct TranslateTarget {
    QString id;   // the language code
    QString name; // in the language itself: shown, and named in the prompt
    QString flag;
    bool operator==(const TranslateTarget&) const = default;

    static const QList<TranslateTarget>& all(); // en, es, pt, fr, de, it
    static std::optional<TranslateTarget> find(const std::optional<QString>& id);
};

class TranslationJobs : public QObject {
    Q_OBJECT
public:
    static TranslationJobs& shared();
    explicit TranslationJobs(QObject* parent = nullptr);
    ~TranslationJobs() override;

    std::optional<QUuid> running() const { return m_running; }
    std::optional<QString> error(const QUuid& postID) const;

    // Starts translating the post's text as it is now; returns at once. With no AI ready it
    // records "Activate the AI coach first." for the post and changes nothing else.
    void translate(const Post& post, const TranslateTarget& target, KestStore& store);
    // Cancels the run, whichever post it serves; what it wrote stays.
    void stop();

Q_SIGNALS:
    void changed();

private:
    void end(quint64 generation);
    std::optional<QUuid> m_running;
    QHash<QUuid, QString> m_errors;
    QPointer<AIStream> m_task;
    quint64 m_generation = 0;
};

} // namespace kest
