#pragma once
// Global keys on an X11 desktop: each combination is grabbed on the root window, once for every
// combination of the lock keys (Caps, Num and Scroll Lock), so it works whatever they say. The
// key events are read from a connection of our own to the X server when its socket has data:
// nothing polls.

#include "global_keys.h"

#include <QByteArray>

#include <memory>
#include <vector>

class QSocketNotifier;
typedef struct _XDisplay Display;

namespace platform {

class X11GlobalKeys : public GlobalKeys {
public:
    // Opens the display ($DISPLAY when empty); available() tells whether that worked.
    explicit X11GlobalKeys(const QByteArray& displayName = QByteArray());
    ~X11GlobalKeys() override;
    X11GlobalKeys(const X11GlobalKeys&) = delete;
    X11GlobalKeys& operator=(const X11GlobalKeys&) = delete;

    bool available() const override { return m_display != nullptr; }
    Reach reach() const override;
    // The display is XWayland's: its grabs reach X programs only.
    void setUnderWayland(bool underWayland) { m_underWayland = underWayland; }
    Grab grab(const KeyCombo& combo) override;
    void release(const KeyCombo& combo) override;

private:
    struct Taken {
        // Every key of the keyboard that carries the keysym, at any level: the keypad's "." is
        // not the first keycode the map gives KP_Decimal.
        std::vector<unsigned> keycodes;
        unsigned modifiers;
    };

    std::vector<unsigned> keycodesOf(Key key) const;
    unsigned maskOf(unsigned modifiers) const;
    std::vector<unsigned> lockVariants() const;
    void ungrab(const Taken& taken);
    void readEvents();
    // Events Xlib took in during one of our own calls leave the socket quiet: read them soon.
    void readQueuedSoon();

    Display* m_display = nullptr;
    bool m_underWayland = false;
    unsigned long m_root = 0;
    unsigned m_altMask = 0;
    unsigned m_numLockMask = 0;
    unsigned m_scrollLockMask = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::vector<std::pair<KeyCombo, Taken>> m_taken;
};

// The desktop's global keys: X11's when the program runs on X11 (the xcb platform) and the
// display opens (under XWayland when WAYLAND_DISPLAY is set too); on the Wayland platform the
// desktop portal's global shortcuts where the session offers them; none elsewhere (offscreen).
std::unique_ptr<GlobalKeys> CreateDesktopGlobalKeys();

}  // namespace platform
