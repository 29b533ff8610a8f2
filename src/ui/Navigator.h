#pragma once
// Where the main window is: the route shown, the post selected in each list route and the post
// open in focus mode. open(post) is the one way any feature shows a post.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QUuid>
#include <optional>

namespace kest {

struct Post;
enum class PostStatus;

class Navigator : public QObject {
    Q_OBJECT
public:
    enum class Section { today, ideas, drafts, published, tactics, strategy, secondBrain, progress, coach, feedback, settings };
    Q_ENUM(Section)
    static const QList<Section>& allSections(); // in declared order
    static Section routeFor(PostStatus status);

    explicit Navigator(QObject* parent = nullptr);

    Section section() const { return m_section; }
    void setSection(Section section);

    const QHash<Section, QUuid>& selection() const { return m_selection; }
    std::optional<QUuid> selected(Section route) const;
    void setSelected(Section route, const std::optional<QUuid>& id);

    std::optional<QUuid> focusPost() const { return m_focusPost; }
    bool enteredFullScreen() const { return m_enteredFullScreen; }
    QPointer<QWidget> window;

    // Leaves focus mode if needed, selects the post in its list route, then shows the route:
    // the selection is written first so the list opens on the right post.
    void open(const Post& post);
    // Shows the post full-window; puts the window in full screen unless it already is.
    void enterFocus(const QUuid& postID);
    // Announces focusEnding (focus music stops on it), leaves focus mode, and leaves full
    // screen only when focus mode entered it.
    void exitFocus();

Q_SIGNALS:
    void sectionChanged(Navigator::Section section);
    void selectionChanged(Navigator::Section route);
    void focusPostChanged();
    // Emitted by exitFocus() before focus mode is left.
    void focusEnding();

private:
    QWidget* targetWindow() const;
    Section m_section = Section::today;
    QHash<Section, QUuid> m_selection;
    std::optional<QUuid> m_focusPost;
    bool m_enteredFullScreen = false;
    bool m_wasMaximized = false; // the window's state when focus mode put it in full screen
};

inline size_t qHash(Navigator::Section s, size_t seed = 0) noexcept { return ::qHash(int(s), seed); }

} // namespace kest
