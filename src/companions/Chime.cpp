#include "companions/Chime.h"

#include "ui/Sounds.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace kest {

namespace {

class EffectSink final : public SoundSink {
public:
    ~EffectSink() override { delete m_effect.data(); }
    void play(const QString& file) override
    {
        if (!QFileInfo(file).isFile() || !qApp)
            return;
        // Made at the first chime, not at start-up: the audio device is opened only when
        // there is something to play. The sink itself lives in a static that outlives the
        // application, and Qt Multimedia's own state goes before the static destructors run:
        // the effect belongs to the application and goes when it is about to quit.
        if (!m_effect) {
            m_effect = new QSoundEffect(qApp);
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp,
                             [effect = m_effect] { delete effect.data(); });
            m_effect->setSource(QUrl::fromLocalFile(file));
            m_effect->setVolume(0.6f);
        }
        // A sound still loading starts when it is ready; one that failed stays silent.
        if (m_effect->status() == QSoundEffect::Ready) {
            m_effect->play();
        } else if (m_effect->status() == QSoundEffect::Loading || m_effect->status() == QSoundEffect::Null) {
            QObject::connect(m_effect, &QSoundEffect::statusChanged, m_effect, [e = QPointer(m_effect)] {
                if (e && e->status() == QSoundEffect::Ready) {
                    QObject::disconnect(e, &QSoundEffect::statusChanged, nullptr, nullptr);
                    e->play();
                }
            });
        }
    }

private:
    QPointer<QSoundEffect> m_effect;
};

std::unique_ptr<SoundSink>& sink()
{
    static std::unique_ptr<SoundSink> s;
    return s;
}

} // namespace

namespace Chime {

QString file() { return Sounds::path(QStringLiteral("chime.wav")); }

void play()
{
    if (!sink())
        sink() = std::make_unique<EffectSink>();
    sink()->play(file());
}

void setSink(std::unique_ptr<SoundSink> s) { sink() = std::move(s); }

} // namespace Chime

} // namespace kest
