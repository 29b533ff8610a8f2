#pragma once
// The large card at the top left of Today: the one post to work on now (a ready draft, the
// draft in progress, the strategy's next idea or the prompt of the day) and the buttons that
// start it. It keeps no state of its own: the shuffle offset belongs to the Today screen and the
// card asks for it on every refresh.
#include "today/TodayLogic.h"
#include "ui/AppContext.h"
#include "ui/Card.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <QFontMetricsF>
#include <optional>

namespace kest {

// Wrapped text cut to a number of lines, the last one ending in an ellipsis when the text
// goes on. 0 lines: as many as the text needs.
class ClampedLabel : public QWidget {
    Q_OBJECT
public:
    explicit ClampedLabel(int maxLines, QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return m_text; }
    void setTextColor(const QColor& color);
    // The lines drawn at a given width.
    QStringList linesAt(int width) const;
    QStringList shownLines() const { return linesAt(width()); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QStringList layoutLines(int width) const;
    // `filled`: set when the lines are all used and the last had to be shortened.
    QStringList layoutLines(int width, QString text, const QFontMetricsF& fm, bool* filled) const;

    QString m_text;
    int m_maxLines;
    QColor m_color;
    // Layouts ask for the same widths over and over; a long draft costs a full text layout
    // each time. Cleared when the text or the font changes.
    mutable QHash<int, QStringList> m_linesByWidth;
    mutable QFont m_linesFont;
    mutable std::optional<int> m_naturalWidth;
};

class TodayPostCard : public Card {
    Q_OBJECT
public:
    // `offset` reads the Today screen's shuffle offset; `advance` adds one to it (the screen
    // then refreshes the card).
    TodayPostCard(const AppContext& ctx, std::function<qint64()> offset, std::function<void()> advance,
                  QWidget* parent = nullptr);

    // Chooses the state again from the store and rebuilds the content.
    void refresh();
    const TodayCardChoice& choice() const { return m_choice; }
    // The widget of the state shown (its children carry object names tests look for).
    QWidget* stateWidget() const { return m_state; }

private:
    QWidget* buildDraft(const Post& post, bool ready, const TodayStatus& status);
    QWidget* buildIdea(const StrategyIdea& idea, const TodayStatus& status);
    QWidget* buildPrompt(const QString& prompt, bool showHint, const TodayStatus& status);
    QWidget* header(const QString& title, const QString& icon, const QColor& tint);
    QWidget* focusButton(std::function<Post()> makePost);
    QWidget* shuffleButton(const QString& tooltip);
    void openPost(const Post& post);

    AppContext m_ctx;
    std::function<qint64()> m_offset;
    std::function<void()> m_advance;
    TodayCardChoice m_choice;
    QPointer<QWidget> m_state;
};

} // namespace kest
