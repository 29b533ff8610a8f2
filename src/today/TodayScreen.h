#pragma once
// The Today route: a greeting with the mascot in a mood that follows the day's progress, the
// one line that says what to do next and the status chips; below them today's post card with
// the coach banner, and on the right the month calendar and the idea inbox. Everything shown
// comes from TodayLogic; the screen re-reads it whenever the store, the settings or the
// navigator change. Its only state, the shuffle offset and the inbox field, lives as long as
// the screen.
#include "today/TodayLogic.h"
#include "ui/AppContext.h"

#include <QList>
#include <QPointer>
#include <QUuid>
#include <QWidget>

class QLabel;
class QLineEdit;
class QScrollArea;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace kest {

class Card;
class MascotView;
class OnScreenWatcher;
class TodayPostCard;

// The status capsules, side by side at their natural size. A chip is never cut or shortened:
// when the row is too narrow for all of them, the ones that do not fit go to a second line.
class TodayChipRow : public QWidget {
    Q_OBJECT
public:
    explicit TodayChipRow(QWidget* parent = nullptr);
    void setChips(const QList<TodayChip>& chips);
    const QList<TodayChip>& chips() const { return m_chips; }
    // The colour a chip's icon is drawn in (done chips show a mint check mark).
    QColor iconColor(const TodayChip& chip) const;
    static QString iconName(const TodayChip& chip);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Where each chip's capsule goes at a width.
    QList<QRectF> capsules(int width) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QFont chipFont() const;
    QList<TodayChip> m_chips;
};

class TodayScreen : public QWidget {
    Q_OBJECT
public:
    explicit TodayScreen(const AppContext& ctx, QWidget* parent = nullptr);
    ~TodayScreen() override;

    // Reads the store, the settings and the clock again and updates everything shown.
    void refresh();
    // The greeting, mood, headline and chips only; also run every 30 s, since the time of day
    // alone changes the greeting and the mood while nothing else announces a change.
    void refreshHero();

    qint64 promptOffset() const { return m_promptOffset; }
    // Adds the inbox field's text as an idea and empties the field; a blank text adds nothing
    // and stays in the field. Returns whether an idea was added.
    bool submitIdea();
    // Turns the idea into a draft and opens it.
    void writeIdea(const QUuid& id);

    // For tests and screenshots.
    MascotView* mascot() const { return m_mascot; }
    QLabel* greetingLabel() const { return m_greeting; }
    QLabel* headlineLabel() const { return m_headline; }
    TodayChipRow* chipRow() const { return m_chips; }
    TodayPostCard* postCard() const { return m_card; }
    QLineEdit* ideaField() const { return m_ideaField; }
    QLabel* emptyInboxLabel() const { return m_emptyInbox; }
    // The ids of the ideas listed in the inbox, top to bottom.
    QList<QUuid> inboxIdeas() const { return m_inboxIds; }
    QToolButton* inboxWriteButton(int row) const;
    QScrollArea* scrollArea() const { return m_scroll; }
    QTimer* clockTick() const { return m_clockTick; }

private:
    QWidget* buildHero();
    Card* buildInbox();
    void refreshInbox();

    AppContext m_ctx;
    qint64 m_promptOffset = 0;

    QScrollArea* m_scroll = nullptr;
    QTimer* m_clockTick = nullptr;
    OnScreenWatcher* m_onScreen = nullptr;
    MascotView* m_mascot = nullptr;
    QLabel* m_greeting = nullptr;
    QLabel* m_headline = nullptr;
    TodayChipRow* m_chips = nullptr;
    TodayPostCard* m_card = nullptr;
    QLineEdit* m_ideaField = nullptr;
    QLabel* m_emptyInbox = nullptr;
    QWidget* m_inboxRows = nullptr;
    QVBoxLayout* m_inboxRowsLayout = nullptr;
    QList<QPointer<QToolButton>> m_writeButtons;
    QList<QUuid> m_inboxIds;
};

} // namespace kest
