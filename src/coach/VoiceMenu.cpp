/*
 * Shows the voice in force for one post and lets the user pick another. A choice goes only to the
 * store; the label follows when the store's changed signal runs refresh(), so nothing here keeps a
 * copy of the voice. The menu is built anew each time it opens, which keeps its default mark
 * current.
 */
#include "coach/VoiceMenu.h"

#include "store/AppSettings.h"
#include "store/Format.h"
#include "store/KestStore.h"
#include "store/Loc.h"
#include "store/Post.h"
#include "store/Voice.h"
#include "ui/Fonts.h"

#include <QMenu>

namespace kest {

VoiceMenu::VoiceMenu(KestStore* store, const QUuid& postID, QWidget* parent)
    : PillButton({}, parent), m_store(store), m_postID(postID), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("voiceMenu"));
    setFont(Fonts::ui(12, QFont::DemiBold));
    setPadding(10, 5);
    setShowsMenuIndicator(true);
    setToolTip(L(QStringLiteral("The coach gives feedback for this voice. Start a new review after changing it.")));
    setMenu(m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, &VoiceMenu::rebuildMenu);
    if (store)
        connect(store, &KestStore::changed, this, &VoiceMenu::refresh); // the settings' changes too
    rebuildMenu();
    refresh();
}

Voice VoiceMenu::effectiveVoice() const
{
    if (!m_store)
        return Voice::conversational;
    const std::optional<Post> p = m_store->post(m_postID);
    // A post that is gone is treated like one without its own voice: both give the settings'
    // default.
    return p && p->voice ? *p->voice : m_store->settings().voice();
}

void VoiceMenu::refresh()
{
    const Voice v = effectiveVoice();
    const QString label = emoji(v) + QStringLiteral("  ") + format(L(QStringLiteral("Voice: %@")), title(v));
    // The store's signal also comes for changes that leave this label as it was; comparing first
    // spares those a new layout.
    if (label != text()) {
        setText(label);
        updateGeometry();
    }
}

void VoiceMenu::rebuildMenu()
{
    m_menu->clear();
    QAction* header = m_menu->addAction(L(QStringLiteral("Voice for this draft")));
    header->setEnabled(false);
    const Voice def = m_store ? m_store->settings().voice() : Voice::conversational;
    for (Voice v : allVoices()) {
        QString t = emoji(v) + QStringLiteral("  ") + title(v);
        // Without a store the fallback voice is not a setting, so no entry is marked as the
        // default.
        if (m_store && def == v)
            t += QStringLiteral("  · ") + L(QStringLiteral("default"));
        QAction* a = m_menu->addAction(t);
        a->setData(rawValue(v));
        connect(a, &QAction::triggered, this, [this, v] { choose(v); });
    }
}

void VoiceMenu::choose(Voice voice)
{
    if (!m_store)
        return;
    // The default at the moment of the click; choosing it clears the post's own voice.
    const Voice def = m_store->settings().voice();
    m_store->setVoice(m_postID, voice == def ? std::nullopt : std::optional<Voice>(voice));
}

} // namespace kest
