#pragma once
// The daily goal as two cards: publish every day, or write every day and publish a number of
// times a week. In the second mode a row adds the weekly count and the daily word goal. Every
// change is written to AppSettings at once, and the picker always shows what AppSettings holds,
// so two pickers on screen (settings and onboarding) stay in step.
#include "store/KestData.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QSpinBox;

namespace kest {

class AppSettings;
class SelectCard;

class GoalPicker : public QWidget {
    Q_OBJECT
public:
    // large: the wizard's bigger cards; the settings screen uses the small ones.
    GoalPicker(AppSettings& settings, bool large, QWidget* parent = nullptr);

    SelectCard* card(GoalMode mode) const;
    // The weekly count and word goal row; hidden while publishing daily.
    QWidget* paceRow() const { return m_row; }
    QSpinBox* stepper() const { return m_stepper; }
    QComboBox* wordMenu() const { return m_words; }

    // The word goals the menu offers, in its order.
    static const QList<int>& wordChoices();

private:
    void refresh();

    AppSettings& m_settings;
    bool m_large;
    SelectCard* m_daily;
    SelectCard* m_write;
    QWidget* m_row;
    QLabel* m_stepperLabel;
    QSpinBox* m_stepper;
    QLabel* m_wordsLabel;
    QComboBox* m_words;
};

} // namespace kest
