#pragma once
// The flow of one guided draft, kept apart from its dialog: questions, the user's answers, the
// streamed draft and the editor's check. It runs one request at a time; each step carries a
// generation, so an answer from a step that was cancelled or replaced changes nothing.
// Cancelling is silent: a cancel is never an error. A new write that ends without a whole draft
// (empty, failed, cut for its size) puts back the draft there was before it.
#include "brain/DraftRequest.h"
#include "store/Loc.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

namespace kest {

class AIStream;
class BrainCheckJob;
class BrainQuestionsJob;
class KestStore;
class AppSettings;
class Navigator;
struct Post;

class DraftController final : public QObject {
    Q_OBJECT
public:
    enum class Phase { asking, answering, writing, checking, done };

    DraftController(const DraftRequest& request, KestStore* store, AppSettings* settings, Navigator* nav,
                    QObject* parent = nullptr);
    ~DraftController() override;

    const DraftRequest& request() const { return m_request; }
    Phase phase() const { return m_phase; }
    bool busy() const { return m_phase == Phase::asking || m_phase == Phase::writing || m_phase == Phase::checking; }
    QStringList questions() const { return m_questions; }
    QStringList answers() const { return m_answers; }
    bool hasAnswers() const;
    Lang language() const { return m_language; }
    QString text() const { return m_text; }
    QStringList fixes() const { return m_fixes; }
    QString error() const { return m_error; }

    // The language a new sheet starts with: the stored choice, else the profile's learned
    // language, else the app's. One other than en is stored right away.
    void start();
    // A choice made with the picker; stored, and used by the next write().
    void chooseLanguage(Lang language);
    void setAnswer(int index, const QString& answer);

    void ask();
    void write();
    void editAnswers();
    // Adds the draft to the store (marking its idea used) and returns it; the caller closes
    // the sheet, then opens the post.
    std::optional<Post> makePost();
    // Stops whatever runs; nothing of it will change the state afterwards.
    void cancel();

    // The three questions used when the AI gives fewer than two.
    static QStringList defaultQuestions();

Q_SIGNALS:
    void changed();

private:
    void stopRunning();
    void checkDraft(int generation, const QString& facts);
    // Ends a write that brought no whole draft: the draft there was before comes back, with
    // the error that says why.
    void putBack(const QString& error);

    DraftRequest m_request;
    QPointer<KestStore> m_store;
    QPointer<AppSettings> m_settings;
    QPointer<Navigator> m_nav;
    Phase m_phase = Phase::asking;
    QStringList m_questions;
    QStringList m_answers;
    Lang m_language = Lang::en;
    QString m_text;
    QStringList m_fixes;
    QString m_error;
    // The draft a new write replaces, kept until the new one is whole.
    struct Previous {
        QString text;
        QStringList fixes;
    };
    Previous m_previous;
    int m_generation = 0;
    QPointer<BrainQuestionsJob> m_questionsJob;
    QPointer<AIStream> m_stream;
    QPointer<BrainCheckJob> m_checkJob;
};

} // namespace kest
