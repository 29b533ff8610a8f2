#pragma once
// The post as the LinkedIn feed will show it: the author's avatar, name and headline, the text
// cut at the feed's fold with a grey "… see more", and the row of reactions; below the card,
// three short tips about length, the fold and the opening line. The view knows nothing of the
// store or the settings: its host hands it everything it shows.
//
// fold() is the feed's rule; the coach's first message uses it too, so both always agree on
// the visible text.
#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QTextEdit;
class QToolButton;
class QVBoxLayout;

namespace kest {

class ElidedLabel;
class InitialsAvatar;

// The tips under the card.
class HookMeter : public QWidget {
    Q_OBJECT
public:
    struct Tip {
        bool ok = true;
        QString icon;
        QString text;
        bool operator==(const Tip&) const = default;
    };
    static constexpr int maxChars = 3000;
    static constexpr int maxFirstLine = 120;

    explicit HookMeter(QWidget* parent = nullptr);
    // shown: the trimmed post; folded: its fold, untrimmed, when it has one.
    static QList<Tip> tips(const QString& shown, const std::optional<QString>& folded);
    void setTips(const QList<Tip>& tips);
    QList<Tip> currentTips() const { return m_tips; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void rebuild();
    QVBoxLayout* m_layout;
    QList<Tip> m_tips;
    QList<QLabel*> m_texts; // each row's text, by tip

};

class PostPreview : public QWidget {
    Q_OBJECT
public:
    PostPreview(const QString& text = {}, const QString& name = {}, const QString& headline = {},
                const QString& initials = {}, QWidget* parent = nullptr);

    // The visible beginning of the text, or none when the feed shows it whole: three lines
    // (a line break is a lone LF) or 210 characters, cut back to the last space when more than
    // 120 characters stand before it. Trims nothing; callers pass the trimmed post. The walk
    // stops at the cut, so a long post costs no more than a short one.
    static std::optional<QString> fold(const QString& text);
    // The collapsed card's text before "… see more": the fold without white space, line
    // breaks and full stops at either end.
    static QString collapsed(const QString& fold);
    // The text before its first line break (a lone LF; a CR LF pair is one character and no
    // break), or the whole text when it has none. The tips and the coach's facts both count it.
    static QString firstLine(const QString& text);

    static constexpr int maxLines = 3;
    static constexpr int maxChars = 210;
    static constexpr int minBeforeSpace = 121;

    void setPost(const QString& text, const QString& name, const QString& headline, const QString& initials);
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);

    // What the card shows, for the host and tests.
    QString shownText() const;        // the post text as drawn, suffix included
    bool hasExpandButton() const;
    QToolButton* expandButton() const { return m_expand; }
    QTextEdit* textView() const { return m_textView; }
    HookMeter* meter() const { return m_meter; }
    bool reactionLabelsShown() const;

private:
    void render();
    QString m_text;
    bool m_expanded = false;
    QToolButton* m_expand;
    InitialsAvatar* m_avatar;
    ElidedLabel* m_name;
    ElidedLabel* m_headline;
    QTextEdit* m_textView;
    QWidget* m_reactions;
    HookMeter* m_meter;
    QString m_rendered; // the shown text and form last put into the text view
    QString m_renderedBody; // its post text alone, when it shows the post (not the placeholder)
    QString m_renderedSuffix;
};

} // namespace kest
