#pragma once
// The six writing voices as a grid of cards. The picker reads and writes one voice through the
// getter and setter it is given and keeps nothing of its own; refresh() redraws it from the
// getter (forSettings() binds it to AppSettings::voice and refreshes on every settings change).
#include "store/Voice.h"

#include <QHash>
#include <QWidget>
#include <functional>

namespace kest {

class AppSettings;
class SelectCard;

class VoicePicker : public QWidget {
    Q_OBJECT
public:
    VoicePicker(std::function<Voice()> get, std::function<void(Voice)> set, int columns, QWidget* parent = nullptr);
    // The picker bound to the default voice of the settings.
    static VoicePicker* forSettings(AppSettings& settings, int columns, QWidget* parent = nullptr);

    SelectCard* card(Voice voice) const { return m_cards.value(voice); }
    void refresh();

private:
    std::function<Voice()> m_get;
    std::function<void(Voice)> m_set;
    QHash<Voice, SelectCard*> m_cards;
};

} // namespace kest
