/*
 * Turns key combinations into grabs on the X server and the key events that come back into reports
 * of a key going down or up. The constructor opens the display and works out the modifier masks,
 * which grab() then combines with the keycodes it looks up. What grab() obtains goes into m_taken:
 * readEvents() recognises events by that list, and release() and the destructor undo grabs from
 * it. Grabbing and ungrabbing run inside an ErrorTrap, because Xlib reports their failure later
 * through a handler. The factory at the end chooses between this class, the portal and an object
 * without global keys.
 */
#include "x11_global_keys.h"

#include "portal_global_keys.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QSocketNotifier>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

KeySym keysymOf(Key key) {
    return XStringToKeysym(KeySymName(key));
}

// The modifier bit the keysym's key sets, or 0 where no modifier holds it.
unsigned modifierMaskOf(Display* display, KeySym keysym) {
    const KeyCode keycode = XKeysymToKeycode(display, keysym);
    // Unused slots of the modifier map hold 0, so searching for keycode 0 would match an empty
    // slot and return a modifier the keysym does not have.
    if (keycode == 0)
        return 0;
    XModifierKeymap* map = XGetModifierMapping(display);
    if (!map)
        return 0;
    unsigned mask = 0;
    for (int modifier = 0; modifier < 8 && mask == 0; ++modifier) {
        for (int i = 0; i < map->max_keypermod; ++i) {
            // The map is eight rows of max_keypermod slots, Shift first. With 4 slots per row, a
            // keycode in slot 17 is in row 4, which gives 1 << 4 = 16, Mod2Mask.
            if (map->modifiermap[modifier * map->max_keypermod + i] == keycode) {
                mask = 1u << modifier;
                break;
            }
        }
    }
    XFreeModifiermap(map);
    return mask;
}

// A grab refused by the server comes back as an error, not as a result: the calls between
// trapping and the sync that follows are judged by the errors they raised.
int g_trappedError = 0;

int trapError(Display*, XErrorEvent* error) {
    // The first error is kept, and grab() chooses its answer by it. Returning lets the program go
    // on, where Xlib's default handler would end it.
    if (g_trappedError == 0)
        g_trappedError = error->error_code;
    return 0;
}

// The handler and g_trappedError are shared by the whole process, so two traps must not overlap:
// grab() closes its own before ungrab() opens another. The sync in the constructor delivers errors
// of earlier requests to the previous handler. The destructor does not sync, so error() has to be
// called before the trap ends.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : m_display(display) {
        XSync(m_display, False);
        g_trappedError = 0;
        m_previous = XSetErrorHandler(trapError);
    }
    ~ErrorTrap() { XSetErrorHandler(m_previous); }
    // Waits for the server to have judged every call made since the trap was set.
    int error() {
        XSync(m_display, False);
        return g_trappedError;
    }

private:
    Display* m_display;
    int (*m_previous)(Display*, XErrorEvent*) = nullptr;
};

}  // namespace

X11GlobalKeys::X11GlobalKeys(const QByteArray& displayName) {
    m_display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!m_display)
        return;
    m_root = DefaultRootWindow(m_display);
    m_altMask = modifierMaskOf(m_display, XK_Alt_L);
    if (m_altMask == 0)
        m_altMask = Mod1Mask;
    m_numLockMask = modifierMaskOf(m_display, XK_Num_Lock);
    m_scrollLockMask = modifierMaskOf(m_display, XK_Scroll_Lock);
    // A key held down then repeats as presses alone, with no release between them.
    Bool supported = False;
    // The answer in supported is not looked at, since readEvents() also copes with a server that
    // sends release and press pairs.
    XkbSetDetectableAutoRepeat(m_display, True, &supported);
    m_notifier =
        std::make_unique<QSocketNotifier>(ConnectionNumber(m_display), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { readEvents(); });
}

X11GlobalKeys::~X11GlobalKeys() {
    if (!m_display)
        return;
    // The notifier goes before the connection is closed, so it does not watch a closed descriptor.
    // Calls queued by readQueuedSoon() are dropped with it, as it is their context object.
    m_notifier.reset();
    for (const auto& [combo, taken] : m_taken)
        ungrab(taken);
    XCloseDisplay(m_display);
}

GlobalKeys::Reach X11GlobalKeys::reach() const {
    if (!m_display)
        return Reach::Nowhere;
    return m_underWayland ? Reach::XProgramsOnly : Reach::Everywhere;
}

std::vector<unsigned> X11GlobalKeys::keycodesOf(Key key) const {
    std::vector<unsigned> keycodes;
    const KeySym wanted = keysymOf(key);
    // Empty places in the keyboard map hold NoSymbol too, so an unknown key name would otherwise
    // match keys all over the keyboard.
    if (wanted == NoSymbol)
        return keycodes;
    int first = 0;
    int last = 0;
    XDisplayKeycodes(m_display, &first, &last);
    int perKeycode = 0;
    KeySym* map = XGetKeyboardMapping(m_display, KeyCode(first), last - first + 1, &perKeycode);
    if (!map)
        return keycodes;
    for (int keycode = first; keycode <= last; ++keycode) {
        // Each keycode has perKeycode keysyms in a row. With first 8 and perKeycode 7, keycode 10
        // starts at index (10 - 8) * 7 = 14.
        const KeySym* syms = map + std::ptrdiff_t(keycode - first) * perKeycode;
        if (std::find(syms, syms + perKeycode, wanted) != syms + perKeycode)
            keycodes.push_back(unsigned(keycode));
    }
    XFree(map);
    return keycodes;
}

unsigned X11GlobalKeys::maskOf(unsigned modifiers) const {
    unsigned mask = 0;
    if (modifiers & Ctrl)
        mask |= ControlMask;
    if (modifiers & Alt)
        mask |= m_altMask;
    if (modifiers & Shift)
        mask |= ShiftMask;
    return mask;
}

// Counts through the subsets of the distinct lock masks, one bit per mask. With Num Lock on 16 and
// Scroll Lock unmapped, locks is {2, 16} and the variants are 0, 2, 16 and 18. A mask shared by
// two locks is taken once, which avoids repeated grabs.
std::vector<unsigned> X11GlobalKeys::lockVariants() const {
    std::vector<unsigned> locks = {LockMask};
    for (unsigned mask : {m_numLockMask, m_scrollLockMask}) {
        if (mask != 0 && std::find(locks.begin(), locks.end(), mask) == locks.end())
            locks.push_back(mask);
    }
    std::vector<unsigned> variants;
    for (unsigned subset = 0; subset < (1u << locks.size()); ++subset) {
        unsigned mask = 0;
        for (std::size_t i = 0; i < locks.size(); ++i) {
            if (subset & (1u << i))
                mask |= locks[i];
        }
        variants.push_back(mask);
    }
    return variants;
}

GlobalKeys::Grab X11GlobalKeys::grab(const KeyCombo& combo) {
    if (!m_display)
        return Grab::Unavailable;
    // A combination already held is answered without a second entry, so one release() is enough to
    // give it up.
    for (const auto& [held, taken] : m_taken) {
        if (held == combo)
            return Grab::Taken;
    }
    // The keycodes are stored with the entry, so ungrab() names the same keys even if the keyboard
    // layout has changed since.
    const Taken taken{keycodesOf(combo.key), maskOf(combo.modifiers)};
    if (taken.keycodes.empty())
        return Grab::Unavailable;
    int error = 0;
    {
        ErrorTrap trap(m_display);
        for (unsigned keycode : taken.keycodes) {
            for (unsigned locks : lockVariants())
                XGrabKey(m_display, int(keycode), taken.modifiers | locks, m_root, False,
                         GrabModeAsync, GrabModeAsync);
        }
        error = trap.error();
    }
    readQueuedSoon();
    if (error != 0) {
        // Another client holds some variant: give back the ones we got, so the combination
        // does not work only with some lock keys on, or from only some of its keys.
        ungrab(taken);
        return error == BadAccess ? Grab::HeldElsewhere : Grab::Unavailable;
    }
    m_taken.emplace_back(combo, taken);
    return Grab::Taken;
}

void X11GlobalKeys::release(const KeyCombo& combo) {
    const auto it = std::find_if(m_taken.begin(), m_taken.end(),
                                 [&combo](const auto& entry) { return entry.first == combo; });
    if (it == m_taken.end())
        return;
    ungrab(it->second);
    m_taken.erase(it);
    XFlush(m_display);
}

void X11GlobalKeys::ungrab(const Taken& taken) {
    // Ungrabbing a variant that another client holds, or none holds, does nothing.
    ErrorTrap trap(m_display);
    for (unsigned keycode : taken.keycodes) {
        for (unsigned locks : lockVariants())
            XUngrabKey(m_display, int(keycode), taken.modifiers | locks, m_root);
    }
    // The result is not needed, but the sync is: it brings the errors in while the trap still
    // stands.
    trap.error();
}

void X11GlobalKeys::readQueuedSoon() {
    // Queued, so report() is called from the event loop after grab() has returned, not from inside
    // it.
    QMetaObject::invokeMethod(
        m_notifier.get(), [this] { readEvents(); }, Qt::QueuedConnection);
}

void X11GlobalKeys::readEvents() {
    while (m_display && XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == MappingNotify) {
            XRefreshKeyboardMapping(&event.xmapping);
            continue;
        }
        if (event.type != KeyPress && event.type != KeyRelease)
            continue;
        const unsigned keycode = event.xkey.keycode;
        const auto it = std::find_if(m_taken.begin(), m_taken.end(), [keycode](const auto& entry) {
            const std::vector<unsigned>& keycodes = entry.second.keycodes;
            return std::find(keycodes.begin(), keycodes.end(), keycode) != keycodes.end();
        });
        if (it == m_taken.end())
            continue;
        const bool down = event.type == KeyPress;
        // Without detectable auto-repeat a held key repeats as a release and a press of the
        // same moment: the release is not the key coming up.
        if (!down && XEventsQueued(m_display, QueuedAfterReading) > 0) {
            XEvent next;
            // XPeekEvent would block on an empty queue, hence the count first. It leaves the press
            // queued, so the next turn of the loop reports it as another press.
            XPeekEvent(m_display, &next);
            if (next.type == KeyPress && next.xkey.keycode == keycode &&
                next.xkey.time == event.xkey.time)
                continue;
        }
        // Rebuilt from the event, without the lock bits: Ctrl with Num Lock on 16 arrives as 4 |
        // 16 = 20 and is reported as Ctrl alone.
        unsigned modifiers = NoModifier;
        if (event.xkey.state & ControlMask)
            modifiers |= Ctrl;
        if (event.xkey.state & m_altMask)
            modifiers |= Alt;
        if (event.xkey.state & ShiftMask)
            modifiers |= Shift;
        report({modifiers, it->first.key}, down);
    }
}

std::unique_ptr<GlobalKeys> CreateDesktopGlobalKeys() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        auto keys = std::make_unique<X11GlobalKeys>();
        if (keys->available()) {
            keys->setUnderWayland(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
            return keys;
        }
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        auto keys = std::make_unique<PortalGlobalKeys>();
        if (keys->available())
            return keys;
    }
    // Also reached when the display does not open or the portal is unavailable, so callers get an
    // object in every case, not null.
    return std::make_unique<NoGlobalKeys>();
}

}  // namespace platform
