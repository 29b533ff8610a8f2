/*
 * Leads one draft from questions to a stored post by starting an AI job for each working phase and
 * updating the state when its signals arrive. ask() fills the questions; write() joins them with
 * the answers into facts, streams the text and hands the same facts to checkDraft(), and
 * makePost() stores the result. ask() and write() first call stopRunning(), which raises
 * m_generation, and their handlers compare the number they captured with the current one. Views
 * follow along through changed().
 */
#include "brain/DraftController.h"

#include "ai/AIStream.h"
#include "brain/SecondBrainAI.h"
#include "store/AppSettings.h"
#include "store/KestStore.h"
#include "store/Post.h"
#include "store/Prefs.h"
#include "ui/Navigator.h"

namespace kest {

DraftController::DraftController(const DraftRequest& request, KestStore* store, AppSettings* settings,
                                 Navigator* nav, QObject* parent)
    : QObject(parent), m_request(request), m_store(store), m_settings(settings), m_nav(nav)
{
}

// Jobs are cancelled while the members their handlers use still exist.
DraftController::~DraftController() { stopRunning(); }

QStringList DraftController::defaultQuestions()
{
    return {L(QStringLiteral("What actually happened? Tell it in a few lines.")),
            L(QStringLiteral("Is there a real number, result or detail you can share?")),
            L(QStringLiteral("What do you want readers to think or do after reading?"))};
}

// An answer made only of spaces or line breaks counts as none.
bool DraftController::hasAnswers() const
{
    for (const QString& a : m_answers)
        if (!a.trimmed().isEmpty())
            return true;
    return false;
}

void DraftController::start()
{
    // Each later source is tried only while no language has been found; without settings the
    // result is en.
    std::optional<Lang> chosen = langFromRaw(Prefs::shared().get(PrefKeys::secondBrainLanguage));
    if (!chosen && m_store && m_store->data().secondBrain)
        chosen = langFromLearned(m_store->data().secondBrain->language);
    if (!chosen)
        chosen = m_settings ? m_settings->language() : Lang::en;
    // The sheet starts on en, so landing on another language is a change, and changes are kept.
    if (*chosen != Lang::en)
        Prefs::shared().set(PrefKeys::secondBrainLanguage, rawValue(*chosen));
    // Set directly because ask() emits changed() right after, so the view learns of the language
    // and the phase together.
    m_language = *chosen;
    ask();
}

void DraftController::chooseLanguage(Lang language)
{
    // Stored before the equality test, because start() leaves a fallback en unsaved: picking en
    // while en is already in use must still record the choice.
    Prefs::shared().set(PrefKeys::secondBrainLanguage, rawValue(language));
    if (language == m_language)
        return;
    m_language = language;
    Q_EMIT changed();
}

void DraftController::setAnswer(int index, const QString& answer)
{
    // An equal answer stops here, so a view that writes its text back on changed() can't start a
    // loop.
    if (index < 0 || index >= m_answers.size() || m_answers[index] == answer)
        return;
    m_answers[index] = answer;
    Q_EMIT changed();
}

void DraftController::stopRunning()
{
    // Raised before the cancels, so a handler that runs during cancel() already finds its number
    // out of date.
    ++m_generation;
    // A cancelled job says nothing more; the generation also silences anything already queued.
    if (m_questionsJob) {
        // deleteLater() is used because this can be reached from inside one of the job's own
        // signals, where deleting it at once would destroy the sender in mid-call.
        m_questionsJob->cancel();
        m_questionsJob->deleteLater();
    }
    if (m_stream) {
        m_stream->cancel();
        m_stream->deleteLater();
    }
    if (m_checkJob) {
        m_checkJob->cancel();
        m_checkJob->deleteLater();
    }
    m_questionsJob = nullptr;
    m_stream = nullptr;
    m_checkJob = nullptr;
}

void DraftController::cancel()
{
    stopRunning();
}

void DraftController::ask()
{
    stopRunning();
    // Read after stopRunning() has raised it. If it was 4, this request holds 5; a later cancel
    // makes it 6, and the late answer is dropped because 5 is not 6.
    const int generation = m_generation;
    m_phase = Phase::asking;
    m_error.clear();
    Q_EMIT changed();

    std::optional<Strategy> strategy;
    if (m_store)
        strategy = m_store->data().strategy;
    auto* job = SecondBrainAI::questions(m_request.topic, m_request.kind, m_language, strategy, this);
    m_questionsJob = job;
    // Serves success and failure alike: a failure passes an empty list, which is under two and so
    // brings the default questions.
    auto arrive = [this, generation, job](QStringList questions) {
        job->deleteLater();
        if (generation != m_generation)
            return;
        if (questions.size() < 2)
            questions = defaultQuestions();
        m_questions = questions;
        // One empty answer per question keeps the two lists the same length, and old answers don't
        // slip under new questions.
        m_answers = QStringList(questions.size(), QString());
        m_phase = Phase::answering;
        Q_EMIT changed();
    };
    connect(job, &BrainQuestionsJob::finished, this, arrive);
    // A failure is not shown: the default questions serve.
    connect(job, &BrainQuestionsJob::failed, this, [arrive] { arrive({}); });
}

void DraftController::write()
{
    // Tested before stopRunning(), so a call that can't write leaves the current job and draft
    // untouched.
    if (!m_store || !m_store->data().secondBrain)
        return;
    stopRunning();
    const int generation = m_generation;
    // The draft there is (with its fixes) comes back unless a whole new one replaces it.
    m_previous = Previous{m_text, m_fixes};
    m_text.clear();
    m_fixes.clear();
    m_error.clear();
    m_phase = Phase::writing;
    Q_EMIT changed();

    QList<QPair<QString, QString>> pairs;
    for (qsizetype i = 0; i < m_questions.size(); ++i)
        pairs.append({m_questions[i], m_answers.value(i)});
    const QString facts = SecondBrainAI::facts(pairs);
    const SecondBrain brain = *m_store->data().secondBrain;
    AIStream* stream = SecondBrainAI::draft(m_request.topic, m_request.kind, m_request.pillar, facts, m_language,
                                            brain, m_store->data().strategy, m_store->voiceSamples(), this);
    m_stream = stream;
    connect(stream, &AIStream::chunk, this, [this, generation](const QString& chunk) {
        if (generation != m_generation)
            return;
        m_text += chunk;
        Q_EMIT changed();
    });
    connect(stream, &AIStream::failed, this, [this, generation, stream](const CoachError& e) {
        stream->deleteLater();
        if (generation != m_generation || e.isCancelled())
            return;
        putBack(e.description());
    });
    // The facts are captured, so the check compares the draft with what it was written from, even
    // if an answer is edited during the stream.
    connect(stream, &AIStream::finished, this, [this, generation, stream, facts] {
        stream->deleteLater();
        if (generation != m_generation)
            return;
        // A stream can end normally with nothing but blanks; that counts as a failed write.
        if (m_text.trimmed().isEmpty()) {
            putBack(L(QStringLiteral("The coach didn't answer. Try again.")));
            return;
        }
        checkDraft(generation, facts);
    });
}

// After a failed first write the previous draft is empty, so the phase is done with an error and
// no text, and makePost() returns nothing.
void DraftController::putBack(const QString& error)
{
    m_text = m_previous.text;
    m_fixes = m_previous.fixes;
    m_error = error;
    m_phase = Phase::done;
    Q_EMIT changed();
}

// Uses the generation of the write it belongs to and doesn't call stopRunning(), so one cancel
// silences both steps.
void DraftController::checkDraft(int generation, const QString& facts)
{
    m_phase = Phase::checking;
    Q_EMIT changed();
    // The store or its profile may have gone while the text streamed; the draft is then kept
    // unchecked.
    if (!m_store || !m_store->data().secondBrain) {
        m_phase = Phase::done;
        Q_EMIT changed();
        return;
    }
    auto* job = SecondBrainAI::check(m_text, facts, m_language, *m_store->data().secondBrain, this);
    m_checkJob = job;
    connect(job, &BrainCheckJob::finished, this, [this, generation, job](const DraftCheck& c) {
        job->deleteLater();
        if (generation != m_generation)
            return;
        // The checked text replaces the streamed one whole, together with the list of its fixes.
        m_text = c.text;
        m_fixes = c.fixes;
        m_phase = Phase::done;
        Q_EMIT changed();
    });
    // A failed check keeps the streamed draft, without a message.
    connect(job, &BrainCheckJob::failed, this, [this, generation, job] {
        job->deleteLater();
        if (generation != m_generation)
            return;
        m_phase = Phase::done;
        Q_EMIT changed();
    });
}

// Questions and answers stay, so they can be edited and written from again; only the draft is
// dropped.
void DraftController::editAnswers()
{
    stopRunning();
    m_phase = Phase::answering;
    m_text.clear();
    m_fixes.clear();
    Q_EMIT changed();
}

std::optional<Post> DraftController::makePost()
{
    // While a job runs the text may be partial or still unchecked, so no post is made from it.
    if (!m_store || busy())
        return std::nullopt;
    const QString body = m_text.trimmed();
    if (body.isEmpty())
        return std::nullopt;
    // The clock is read once, so a new post has equal created and updated times.
    const QDateTime now = QDateTime::currentDateTime();
    Post p;
    p.id = QUuid::createUuid();
    p.text = body;
    p.status = PostStatus::draft;
    p.created = now;
    p.updated = now;
    p.prompt = m_request.topic;
    p.kind = m_request.kind;
    if (m_request.pillar)
        p.pillar = m_request.pillar->id;
    p.aiDrafted = true;
    return m_store->addDraft(p, m_request.ideaID);
}

} // namespace kest
