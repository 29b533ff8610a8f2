#include "coach/TranslationJobs.h"

#include "ai/AI.h"
#include "coach/CoachClient.h"
#include "store/Caps.h"
#include "store/KestStore.h"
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
    if (was)
        Q_EMIT changed();
}

void TranslationJobs::translate(const Post& post, const TranslateTarget& target, KestStore& store)
{
    const QUuid id = post.id;
    // A new start ends whichever run there is, for this post or another.
    stop();
    if (!AI::shared() || !AI::shared()->isReady()) {
        // Nothing can answer, so this run fails before its first piece: like any such failure
        // it keeps the translation the post has. A post without one gets its empty slot in the
        // new language, where the error shows.
        m_errors.insert(id, CoachError::notInstalled().description());
        if (!post.translationLang)
            store.setTranslation(id, QString(), target.id);
        Q_EMIT changed();
        return;
    }
    const quint64 generation = ++m_generation;
    m_running = id;
    m_errors.remove(id);
    // What a failure before the first piece puts back.
    const std::optional<QString> previousText = post.translation;
    const std::optional<QString> previousLang = post.translationLang;
    store.setTranslation(id, QString(), target.id);
    const QString text = post.text;

    AIStream* stream = CoachClient::translate(text, target.name, this);
    m_task = stream;
    Q_EMIT changed();

    QPointer<KestStore> s(&store);
    auto received = std::make_shared<QString>();
    auto any = std::make_shared<bool>(false);
    const QString lang = target.id;
    const qsizetype cap = Caps::translationChars(text);
    const qsizetype sourceSize = text.size();
    connect(stream, &AIStream::chunk, this,
            [this, generation, s, id, lang, received, any, cap, sourceSize](const QString& piece) {
        if (generation != m_generation || !s)
            return;
        *received += piece;
        *any = true;
        if (received->size() > cap) {
            // A translation far longer than its post is no translation: keep its start and
            // stop the model, so it can neither fill the data file nor the editor.
            qWarning("Translation: the answer passed %lld characters for a post of %lld; it was stopped",
                     qlonglong(cap), qlonglong(sourceSize));
            received->truncate(cap);
            s->setTranslation(id, *received, lang);
            m_errors.insert(id, CoachError::tooLarge().description());
            if (m_task)
                m_task->cancel();
            end(generation);
            return;
        }
        s->setTranslation(id, *received, lang);
    });
    connect(stream, &AIStream::finished, this, [this, generation, s, id, lang, received] {
        if (generation != m_generation)
            return;
        if (s)
            s->setTranslation(id, received->trimmed(), lang);
        end(generation);
    });
    connect(stream, &AIStream::failed, this,
            [this, generation, s, id, any, previousText, previousLang](const CoachError& e) {
                if (generation != m_generation)
                    return;
                if (!e.isCancelled()) {
                    m_errors.insert(id, e.description());
                    if (!*any && s && previousLang)
                        s->setTranslation(id, previousText.value_or(QString()), *previousLang);
                }
                end(generation);
            });
}

void TranslationJobs::end(quint64 generation)
{
    if (generation != m_generation)
        return;
    if (m_task)
        m_task->deleteLater();
    m_task = nullptr;
    m_running.reset();
    Q_EMIT changed();
}

} // namespace kest
