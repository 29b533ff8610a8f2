#pragma once
// The writing voices a post can be written in.
#include <QList>
#include <QString>
#include <optional>

namespace kest {

enum class Voice { professional, conversational, funny, engaging, storyteller, inspiring };

const QList<Voice>& allVoices(); // in the order every voice list uses
QString rawValue(Voice v);
std::optional<Voice> voiceFromRaw(const QString& raw); // exact, case-sensitive
QString title(Voice v);    // translated
QString emoji(Voice v);
QString subtitle(Voice v); // translated
// What a voice means to the coach: one fixed English text, used by the review and the scoring.
QString coachGuide(Voice v);

} // namespace kest
