#pragma once
// How the strategy works: four numbered steps, the five kinds of posts and the privacy note.
// And the pitch for the free local coach, shown where the strategy needs an AI that is not
// ready. Shared by the wizard and the result page.
#include <QWidget>

class QLabel;

namespace kest {

class CoachEngine;
class SymbolLabel;

class StrategyGuide : public QWidget {
    Q_OBJECT
public:
    explicit StrategyGuide(QWidget* parent = nullptr);
    // The emoji of step 1-4.
    static QString stepEmoji(int step);
    QString privacyText() const;

private:
    void updatePrivacy();
    SymbolLabel* m_privacy;
};

class CoachStrategyPitch : public QWidget {
    Q_OBJECT
public:
    explicit CoachStrategyPitch(bool showHeadline, QWidget* parent = nullptr);

private:
    void refresh();
    CoachEngine* m_engine;
    QLabel* m_headline = nullptr;
    QLabel* m_text = nullptr;
};

} // namespace kest
