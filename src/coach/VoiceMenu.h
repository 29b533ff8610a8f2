#pragma once
// The pill at the top of the coach panel: the voice the coach judges one draft against. It
// writes the post's own voice into the store, or clears it when the choice is the default, so
// a post that follows the default also follows later changes of it.
#include "ui/PillButton.h"

#include <QPointer>
#include <QUuid>

class QMenu;

namespace kest {

class AppSettings;
class KestStore;
enum class Voice;

class VoiceMenu : public PillButton {
    Q_OBJECT
public:
    VoiceMenu(KestStore* store, const QUuid& postID, QWidget* parent = nullptr);

    // The voice in force for the post: its own, else the settings' default.
    Voice effectiveVoice() const;
    // What choosing a voice from the menu does.
    void choose(Voice voice);

private:
    void refresh();
    void rebuildMenu();
    QPointer<KestStore> m_store;
    QUuid m_postID;
    QMenu* m_menu;
};

} // namespace kest
