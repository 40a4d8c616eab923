#pragma once
// Global key combinations: keys the program takes from the desktop so that they reach it
// whichever program has the focus. A combination is taken (grabbed) with its modifiers exactly:
// Ctrl + F1 taken does not also take Ctrl + Alt + F1.

#include <QString>

#include <functional>

namespace platform {

// The keys the program can take. The keypad's keys are their own keys, whatever Num Lock says.
enum class Key {
    NumAdd,
    NumSubtract,
    NumMultiply,
    NumDecimal,
    Num0,
    Num1,
    Num3,
    Num6,
    Num9,
    PageUp,
    PageDown,
    Home,
    End,
    Insert,
    Delete,
    F1,
    F2,
    F3,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    Escape,
};

enum Modifier : unsigned { NoModifier = 0, Ctrl = 1, Alt = 2, Shift = 4 };

struct KeyCombo {
    unsigned modifiers = NoModifier;
    Key key = Key::Escape;

    friend bool operator==(const KeyCombo&, const KeyCombo&) = default;
};

// "Ctrl + F1", "Ctrl + Num *", "Escape": as the admin reads it.
QString KeyComboText(const KeyCombo& combo);
// The key's X keysym name ("KP_Add", "Prior", "F1"), which X11 grabs by and the desktop portal's
// shortcut triggers name.
const char* KeySymName(Key key);

class GlobalKeys {
public:
    enum class Grab {
        Taken,
        // Another program holds the combination: it does not reach this one.
        HeldElsewhere,
        // No global keys on this desktop.
        Unavailable,
    };

    // A key went down with these modifiers (down), or came up (not down; the modifiers are those
    // held then). A key held down reports down again for each auto-repeat, with no up between.
    using Handler = std::function<void(const KeyCombo& combo, bool down)>;

    virtual ~GlobalKeys() = default;

    // Which programs' keys a taken combination is taken from.
    enum class Reach {
        Everywhere,
        // XWayland: X11 grabs see keys only while an X program has the focus, never while a
        // Wayland program has it.
        XProgramsOnly,
        Nowhere,
    };

    // Whether this desktop lets a program take keys at all.
    virtual bool available() const = 0;
    virtual Reach reach() const { return available() ? Reach::Everywhere : Reach::Nowhere; }
    // Takes the combination; taking one already taken is Taken again and changes nothing.
    virtual Grab grab(const KeyCombo& combo) = 0;
    // Gives the combination back; one not taken is ignored.
    virtual void release(const KeyCombo& combo) = 0;

    void setHandler(Handler handler) { m_handler = std::move(handler); }

protected:
    void report(const KeyCombo& combo, bool down) {
        if (m_handler)
            m_handler(combo, down);
    }

private:
    Handler m_handler;
};

// The desktop without global keys (offscreen, Wayland without the portal's global shortcuts):
// nothing can be taken.
class NoGlobalKeys : public GlobalKeys {
public:
    bool available() const override { return false; }
    Grab grab(const KeyCombo&) override { return Grab::Unavailable; }
    void release(const KeyCombo&) override {}
};

}  // namespace platform
