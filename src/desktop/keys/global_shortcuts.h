#pragma once
// The global shortcut keys at work: takes the combinations from the desktop (the two that switch
// the keys on and off for as long as the main window lives, every other one only while the keys
// are switched on, and Escape while the in-game window is open with the keys on) and acts on
// each press once: holding a key down, or pressing it again while its action still waits, starts
// nothing more.

#include "desktop/keys/keys_link.h"
#include "desktop/keys/shortcut_table.h"

#include "platform/global_keys.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace platform {
struct Services;
}

namespace desktop {

class GlobalShortcuts {
public:
    GlobalShortcuts(platform::Services& services, platform::GlobalKeys& keys, KeysLink& link);
    // Gives every combination back.
    ~GlobalShortcuts();
    GlobalShortcuts(const GlobalShortcuts&) = delete;
    GlobalShortcuts& operator=(const GlobalShortcuts&) = delete;

    // The switch was set (at the main window's load, and by Enable and Disable): takes or gives
    // back the gated keys and tells in panel 4 what could not be taken.
    void switched(bool on);

    // The combinations another program holds, as the tooltip names them.
    QStringList heldElsewhere() const;

private:
    struct RowState {
        bool taken = false;
        bool heldElsewhere = false;
        bool down = false;
        bool running = false;
    };

    void onKey(const platform::KeyCombo& combo, bool down);
    void act(const ShortcutRow& row);
    void take(std::size_t row, bool wanted);
    void takeEscape(bool wanted);
    void showState();
    void hideOrShow(bool hide);
    void showIngame();
    void escape(bool down);
    void say(const ShortcutRow& row);
    QString currentTime() const;

    platform::Services& m_services;
    platform::GlobalKeys& m_keys;
    KeysLink& m_link;
    std::vector<RowState> m_rows;
    QPointer<QWidget> m_ingame;
    bool m_on = false;
    bool m_escapeTaken = false;
    bool m_escapeDown = false;
    // Cleared by the destructor: an action that resumes after its wait finds us gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace desktop
