#include "ui/Navigator.h"

#include "store/Post.h"

#include <QApplication>
#include <QWidget>

namespace kest {

const QList<Navigator::Section>& Navigator::allSections()
{
    static const QList<Section> all{Section::today,    Section::ideas,       Section::drafts,   Section::published,
                                    Section::tactics,  Section::strategy,    Section::secondBrain,
                                    Section::progress, Section::coach,       Section::feedback, Section::settings};
    return all;
}

Navigator::Section Navigator::routeFor(PostStatus status)
{
    switch (status) {
    case PostStatus::idea: return Section::ideas;
    case PostStatus::draft: return Section::drafts;
    case PostStatus::published: return Section::published;
    }
    return Section::drafts;
}

Navigator::Navigator(QObject* parent) : QObject(parent) {}

void Navigator::setSection(Section section)
{
    if (section == m_section)
        return;
    m_section = section;
    Q_EMIT sectionChanged(section);
}

std::optional<QUuid> Navigator::selected(Section route) const
{
    const auto it = m_selection.constFind(route);
    if (it == m_selection.constEnd())
        return std::nullopt;
    return *it;
}

void Navigator::setSelected(Section route, const std::optional<QUuid>& id)
{
    if (selected(route) == id)
        return;
    if (id)
        m_selection.insert(route, *id);
    else
        m_selection.remove(route);
    Q_EMIT selectionChanged(route);
}

void Navigator::open(const Post& post)
{
    if (m_focusPost)
        exitFocus();
    const Section route = routeFor(post.status);
    setSelected(route, post.id);
    setSection(route);
}

QWidget* Navigator::targetWindow() const
{
    if (window)
        return window->window();
    if (QWidget* w = QApplication::activeWindow())
        return w;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        if (w->isWindow() && w->isVisible() && !w->windowFlags().testFlag(Qt::Popup))
            return w;
    return nullptr;
}

void Navigator::enterFocus(const QUuid& postID)
{
    const bool changed = m_focusPost != postID;
    m_focusPost = postID;
    if (changed)
        Q_EMIT focusPostChanged();
    QWidget* w = targetWindow();
    if (!w)
        return;
    if (!w->isFullScreen()) {
        m_enteredFullScreen = true;
        m_wasMaximized = w->isMaximized();
        w->showFullScreen();
    }
}

void Navigator::exitFocus()
{
    // Whoever plays focus music listens for this and stops it before the composer goes.
    Q_EMIT focusEnding();
    const bool changed = m_focusPost.has_value();
    m_focusPost.reset();
    if (changed)
        Q_EMIT focusPostChanged();
    // Only full screen that focus mode turned on is turned off, and only while the window is
    // still in it: a user who left full screen by hand (and maybe maximised) keeps that window.
    if (m_enteredFullScreen) {
        QWidget* w = targetWindow();
        if (w && w->isFullScreen()) {
            // Back to the window as it was: showFullScreen() dropped the maximised state.
            if (m_wasMaximized)
                w->showMaximized();
            else
                w->showNormal();
        }
    }
    m_enteredFullScreen = false;
}

} // namespace kest
