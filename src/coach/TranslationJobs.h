#pragma once
// Draft translation: the six target languages and the one runner that streams a translation
// for a post and stores it in the post once it is whole. Main thread only.
//
// One run at a time in the whole application. Each run carries a generation: a new start,
// Stop or Remove cancels the running one, which then writes nothing, records no error and never
// touches `running` again. While a run streams, its text lives here and is shown in place of the
// post's translation (shown()); the post keeps what it had, the user's own edits included, until
// a whole, non-empty answer replaces it. An answer that ends empty, is cut for its size, is
// stopped or fails leaves the post as it was, so no answer however broken costs a translation.
#include "store/Post.h"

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
    // The post as the user sees it: while a run serves it, its translation is the text that has
    // come so far, in the run's language. Any other post, and this one between runs, as stored.
    std::optional<Post> shown(std::optional<Post> post) const;

    // Starts translating the post's text as it is now; returns at once. A post without a
    // translation gets its empty one in the target language at once, where the run shows and a
    // failure is said. With no AI ready it records "Activate the AI coach first." for the post
    // and changes nothing else.
    void translate(const Post& post, const TranslateTarget& target, KestStore& store);
    // Cancels the run, whichever post it serves; its post keeps what it had before the run.
    void stop();

Q_SIGNALS:
    void changed();

private:
    // Lets go of the run of `generation` when it is the current one, without a word to views.
    void release(quint64 generation);
    struct Live {
        QString language;
        QString text; // what has come so far
    };
    std::optional<QUuid> m_running;
    Live m_live; // of the running post
    QHash<QUuid, QString> m_errors;
    QPointer<AIStream> m_task;
    quint64 m_generation = 0;
};

} // namespace kest
