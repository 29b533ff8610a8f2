#include "coach/TranslationJobs.h"

#include "ai/AI.h"
#include "coach/CoachClient.h"
#include "store/Caps.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "store/Post.h"

namespace kest {

const QList<TranslateTarget>& TranslateTarget::all()
{
    static const QList<TranslateTarget> targets{
        {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("🇺🇸")},
        {QStringLiteral("es"), QStringLiteral("Español"), QStringLiteral("🇪🇸")},
        {QStringLiteral("pt"), QStringLiteral("Português"), QStringLiteral("🇧🇷")},
        {QStringLiteral("fr"), QStringLiteral("Français"), QStringLiteral("🇫🇷")},
        {QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("🇩🇪")},
        {QStringLiteral("it"), QStringLiteral("Italiano"), QStringLiteral("🇮🇹")},
    };
    return targets;
}

std::optional<TranslateTarget> TranslateTarget::find(const std::optional<QString>& id)
{
    if (!id)
        return std::nullopt;
    for (const TranslateTarget& t : all())
        if (t.id == *id)
            return t;
    return std::nullopt;
}

TranslationJobs& TranslationJobs::shared()
{
    static TranslationJobs* jobs = new TranslationJobs;
    return *jobs;
}

TranslationJobs::TranslationJobs(QObject* parent) : QObject(parent) {}

TranslationJobs::~TranslationJobs()
{
    ++m_generation;
    delete m_task;
}

std::optional<QString> TranslationJobs::error(const QUuid& postID) const
{
    const auto it = m_errors.constFind(postID);
    return it == m_errors.cend() ? std::nullopt : std::optional<QString>(*it);
}

std::optional<Post> TranslationJobs::shown(std::optional<Post> post) const
{
    if (post && m_running == post->id) {
        post->translation = m_live.text;
        post->translationLang = m_live.language;
    }
    return post;
}

void TranslationJobs::stop()
{
    ++m_generation;
    if (m_task) {
        m_task->cancel();
        m_task->deleteLater();
    }
    m_task = nullptr;
    const bool was = m_running.has_value();
    m_running.reset();
    m_live = {};
    if (was)
        Q_EMIT changed();
}

void TranslationJobs::translate(const Post& post, const TranslateTarget& target, KestStore& store)
{
    const QUuid id = post.id;
    // A new start ends whichever run there is, for this post or another.
    stop();
    // A post without a translation gets its empty one in the new language, where the run
    // shows and any failure is said. Nothing is lost by it; a translation the post has stays
    // untouched until a whole answer replaces it.
    if (!post.translationLang)
        store.setTranslation(id, QString(), target.id);
    if (!AI::shared() || !AI::shared()->isReady()) {
        m_errors.insert(id, CoachError::notInstalled().description());
        Q_EMIT changed();
        return;
    }
    const quint64 generation = ++m_generation;
    m_running = id;
    m_live = {target.id, QString()};
    m_errors.remove(id);
    const QString text = post.text;

    AIStream* stream = CoachClient::translate(text, target.name, this);
    m_task = stream;
    Q_EMIT changed();

    QPointer<KestStore> s(&store);
    const QString lang = target.id;
    const qsizetype cap = Caps::translationChars(text);
    const qsizetype sourceSize = text.size();
    connect(stream, &AIStream::chunk, this, [this, generation, id, cap, sourceSize](const QString& piece) {
        if (generation != m_generation)
            return;
        m_live.text += piece;
        if (m_live.text.size() > cap) {
            // A translation far longer than its post is no translation: the model is stopped,
            // and what was cut is no answer to keep.
            qWarning("Translation: the answer passed %lld characters for a post of %lld; it was stopped",
                qlonglong(cap), qlonglong(sourceSize));
            m_errors.insert(id, CoachError::tooLarge().description());
            stop();
            return;
        }
        Q_EMIT changed();
    });
    connect(stream, &AIStream::finished, this, [this, generation, s, id, lang] {
        if (generation != m_generation)
            return;
        const QString answer = m_live.text.trimmed();
        release(generation);
        // Only a whole answer with words in it replaces what the post had.
        if (answer.isEmpty())
            m_errors.insert(id, L(QStringLiteral("The coach didn't answer. Try again.")));
        else if (s)
            s->setTranslation(id, answer, lang);
        Q_EMIT changed();
    });
    connect(stream, &AIStream::failed, this, [this, generation, id](const CoachError& e) {
        if (generation != m_generation)
            return;
        release(generation);
        if (!e.isCancelled())
            m_errors.insert(id, e.description());
        Q_EMIT changed();
    });
}

void TranslationJobs::release(quint64 generation)
{
    if (generation != m_generation)
        return;
    if (m_task)
        m_task->deleteLater();
    m_task = nullptr;
    m_running.reset();
    m_live = {};
}

} // namespace kest
