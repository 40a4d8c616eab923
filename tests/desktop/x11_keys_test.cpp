// The X11 global keys on a real X server of the test's own (Xvfb): key presses injected with the
// XTEST extension reach the program through its grabs on the root window and send the key's
// command to the simulated server, once per press, with the modifiers matched exactly and the
// lock keys ignored; the focused program keeps every key but the switch's own while the keys are
// off; a combination another client holds is reported; every row's keysym is taken from each
// key of the keyboard that carries it, as a real keyboard sends it.

#include "app/program_rig.h"
#include "integration/real_wait.h"
#include "xvfb.h"

#include "admin/frm_ingame.h"
#include "core/main/main_status_bar.h"
#include "core/services/tray_menu.h"
#include "desktop/keys/shortcut_table.h"
#include "platform/x11_global_keys.h"

#include <QAction>
#include <QLabel>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Another client of the same X server: the admin's hands through XTEST, or a program that holds
// a key of its own.
class OtherClient {
public:
    explicit OtherClient(const QByteArray& display) : m_display(XOpenDisplay(display)) {}
    ~OtherClient() {
        if (m_display)
            XCloseDisplay(m_display);
    }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    bool open() const { return m_display != nullptr; }

    // Modifiers down, the key down (then `repeats` more times, as a key held), the key up, the
    // modifiers up.
    void press(std::initializer_list<KeySym> modifiers, KeySym key, int repeats = 0) {
        for (KeySym modifier : modifiers)
            send(modifier, true);
        for (int i = 0; i <= repeats; ++i)
            send(key, true);
        send(key, false);
        for (KeySym modifier : modifiers)
            send(modifier, false);
        XSync(m_display, False);
    }
    // A window of this client's own with the keyboard focus, as the program the admin works
    // in: it gets every key that nobody grabbed.
    void focusOwnWindow() {
        const Window root = DefaultRootWindow(m_display);
        m_window = XCreateSimpleWindow(m_display, root, 0, 0, 100, 100, 0, 0, 0);
        XSelectInput(m_display, m_window, KeyPressMask | KeyReleaseMask);
        XMapWindow(m_display, m_window);
        XSync(m_display, False);
        XSetInputFocus(m_display, m_window, RevertToParent, CurrentTime);
        XSync(m_display, False);
    }
    // The keys (modifiers left out) whose presses reached the focused window since the last
    // call; the events of this client's own presses are in by then, as the server sends them
    // before its reply.
    std::vector<KeySym> pressesReceived() {
        XSync(m_display, False);
        std::vector<KeySym> keys;
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type != KeyPress)
                continue;
            const KeySym key = XLookupKeysym(&event.xkey, 0);
            if (!IsModifierKey(key))
                keys.push_back(key);
        }
        return keys;
    }
    // The same, by the key's keycode: what a keyboard sends, whichever keysym the map gives it.
    void pressKeycode(const std::vector<KeySym>& modifiers, unsigned keycode) {
        for (KeySym modifier : modifiers)
            send(modifier, true);
        XTestFakeKeyEvent(m_display, keycode, True, 0);
        XTestFakeKeyEvent(m_display, keycode, False, 0);
        for (KeySym modifier : modifiers)
            send(modifier, false);
        XSync(m_display, False);
    }
    // The keycode Xlib names first for the keysym.
    unsigned firstKeycodeOf(KeySym keysym) { return XKeysymToKeycode(m_display, keysym); }
    // Every keycode whose keysyms, at any level, hold this one, read from the server's map.
    std::vector<unsigned> keycodesCarrying(KeySym keysym) {
        int first = 0;
        int last = 0;
        XDisplayKeycodes(m_display, &first, &last);
        int perKeycode = 0;
        KeySym* map = XGetKeyboardMapping(m_display, KeyCode(first), last - first + 1, &perKeycode);
        std::vector<unsigned> keycodes;
        for (int keycode = first; map && keycode <= last; ++keycode) {
            for (int level = 0; level < perKeycode; ++level) {
                if (map[(keycode - first) * perKeycode + level] == keysym) {
                    keycodes.push_back(unsigned(keycode));
                    break;
                }
            }
        }
        if (map)
            XFree(map);
        return keycodes;
    }
    void grab(unsigned modifiers, KeySym key) {
        XGrabKey(m_display, XKeysymToKeycode(m_display, key), modifiers,
                 DefaultRootWindow(m_display), False, GrabModeAsync, GrabModeAsync);
        XSync(m_display, False);
    }

private:
    void send(KeySym key, bool down) {
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, key), down ? True : False, 0);
    }

    Display* m_display;
    Window m_window = 0;
};

struct X11Desktop {
    Xvfb xvfb;
    std::unique_ptr<platform::X11GlobalKeys> x11;
};

// The desktop first, so it outlives the program that holds its keys.
class X11Rig : public X11Desktop, public ProgramRig {
public:
    X11Rig() {
        if (xvfb.display().isEmpty())
            return;
        x11 = std::make_unique<platform::X11GlobalKeys>(xvfb.display());
        world.services.keys = x11.get();
    }

    // Real X events and virtual time, until done holds or 5 s have passed. Virtual time goes on
    // at least every 100 ms of real time, also while no X event comes: a command the press
    // queued goes out on the program's clock.
    bool pumpUntil(const std::function<bool()>& done) {
        platform::QtClock real;
        for (int i = 0; i < 50 && !done(); ++i) {
            RunRealUntil(
                real,
                [&] {
                    world.run(100);
                    return done();
                },
                100);
        }
        return done();
    }
    int count(const QString& command) const { return int(server->commands().count(command)); }

    simserver::SimGameServer* server = nullptr;
};

// Switches the keys on or off with their own combination, which the program holds all the time.
void hands(OtherClient& client, core::frmMain* main, bool on, X11Rig& rig) {
    client.press({XK_Control_L}, on ? XK_KP_Add : XK_KP_Subtract);
    const QString tag = on ? QStringLiteral("1") : QStringLiteral("0");
    ASSERT_TRUE(rig.pumpUntil([main, tag] { return main->mnuExtraShortkeys->data() == tag; }));
}

TEST(X11Keys, InjectedPressesReachTheServerOncePerPressWithExactModifiers) {
    X11Rig rig;
    if (rig.xvfb.display().isEmpty())
        GTEST_SKIP() << "no Xvfb to run an X server";
    ASSERT_TRUE(rig.x11->available());
    OtherClient hands(rig.xvfb.display());
    ASSERT_TRUE(hands.open());
    rig.server = &rig.addServer(simserver::Game::CoD4);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->sb1->panelText(4), "Shortcut keys: Disabled ");

    // Ungated: Ctrl + Num + switches the keys on.
    hands.press({XK_Control_L}, XK_KP_Add);
    ASSERT_TRUE(rig.pumpUntil([main] { return main->mnuExtraShortkeys->data() == "1"; }));

    // Pressed again while still down, as a key held: one announcement, one command.
    hands.press({XK_Control_L}, XK_F2, 5);
    ASSERT_TRUE(rig.pumpUntil([&rig] { return rig.count("scr_game_allowkillcam 1") > 0; }));

    // Ctrl + Alt + F1 is neither Ctrl + F1 nor Alt + F1; Alt + F1 after it shows that nothing
    // came before it.
    hands.press({XK_Control_L, XK_Alt_L}, XK_F1);
    hands.press({XK_Alt_L}, XK_F1);
    ASSERT_TRUE(rig.pumpUntil([&rig] { return rig.count("g_allowvote 0") > 0; }));
    EXPECT_EQ(rig.count("g_allowvote 1"), 0);
    EXPECT_EQ(rig.count("scr_game_allowkillcam 1"), 1);
    EXPECT_EQ(rig.count("Say ^7ReZ UV 9.1 ^4||^7 Killcam set to ON by ^4Admin"), 1);

    // With Num Lock on the keys work all the same; the keypad's 0 is Num 0.
    hands.press({}, XK_Num_Lock);
    hands.press({XK_Control_L}, XK_KP_0);
    ASSERT_TRUE(rig.pumpUntil([&rig] { return rig.count("map_restart") > 0; }));

    // Switched off, the gated keys go back to the desktop.
    hands.press({XK_Control_L}, XK_KP_Subtract);
    ASSERT_TRUE(rig.pumpUntil([main] { return main->mnuExtraShortkeys->data() == "0"; }));
    hands.press({XK_Control_L}, XK_F1);
    hands.press({XK_Control_L}, XK_KP_Add);
    ASSERT_TRUE(rig.pumpUntil([main] { return main->mnuExtraShortkeys->data() == "1"; }));
    EXPECT_EQ(rig.count("g_allowvote 1"), 0);
}

TEST(X11Keys, OtherProgramsKeepTheirKeysWhileTheKeysAreOff) {
    X11Rig rig;
    if (rig.xvfb.display().isEmpty())
        GTEST_SKIP() << "no Xvfb to run an X server";
    OtherClient editor(rig.xvfb.display());
    ASSERT_TRUE(editor.open());
    editor.focusOwnWindow();
    rig.server = &rig.addServer(simserver::Game::CoD4);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    const auto pressBoth = [&] {
        editor.press({XK_Control_L}, XK_Prior);
        editor.press({XK_Control_L}, XK_End);
    };

    // Off: a browser's Ctrl + PgUp and an editor's Ctrl + End reach the focused program, which
    // has them before the server answers the presses; the program holds neither.
    const std::vector<KeySym> both{XK_Prior, XK_End};
    pressBoth();
    EXPECT_EQ(editor.pressesReceived(), both);

    // On: the program takes them, and Ctrl + End says the time on the server.
    hands(editor, main, true, rig);
    editor.pressesReceived();
    pressBoth();
    ASSERT_TRUE(rig.pumpUntil(
        [&rig] { return rig.server->commands().filter("Current time is").size() > 0; }));
    EXPECT_EQ(editor.pressesReceived(), std::vector<KeySym>());

    // Off again: given back.
    hands(editor, main, false, rig);
    editor.pressesReceived();
    pressBoth();
    EXPECT_EQ(editor.pressesReceived(), both);
    EXPECT_EQ(rig.server->commands().filter("Current time is").size(), 1);
}

// What a row's press is seen by, and what it is undone by so the next press starts alike.
struct RowOutcome {
    std::function<bool()> done;
    std::function<void()> undo;
};

RowOutcome OutcomeOf(const desktop::ShortcutRow& row, core::frmMain* main, X11Rig& rig) {
    using desktop::ShortcutAction;
    const auto countOf = [&rig](const QString& piece) {
        return int(rig.server->commands().filter(piece).size());
    };
    const auto grows = [countOf](const QString& piece) {
        const int before = countOf(piece);
        return [countOf, piece, before] { return countOf(piece) > before; };
    };
    switch (row.action) {
        case ShortcutAction::SwitchOn:
            main->mnuExtraShortkeysDisable->trigger();
            return {[main] { return main->mnuExtraShortkeys->data() == "1"; }, [] {}};
        case ShortcutAction::SwitchOff:
            return {[main] { return main->mnuExtraShortkeys->data() == "0"; },
                    [main] { main->mnuExtraShortkeysEnable->trigger(); }};
        case ShortcutAction::ShowMainWindow:
            main->trayMenu().setMainTag(QStringLiteral("WINDOWCLOSED"));
            main->hide();
            return {[main] { return main->isVisible(); }, [] {}};
        case ShortcutAction::HideMainWindow:
            return {[main] { return !main->isVisible(); },
                    [main] {
                        main->trayMenu().setMainTag(QStringLiteral("WINDOWOPEN"));
                        main->show();
                    }};
        case ShortcutAction::Command: {
            const QString command = desktop::RowCommand(row, QStringLiteral("cod4"));
            const int before = rig.count(command);
            return {[&rig, command, before] { return rig.count(command) > before; }, [] {}};
        }
        case ShortcutAction::SayTime:
            return {grows(QStringLiteral("Current time is")), [] {}};
        case ShortcutAction::Promote:
            return {grows(QStringLiteral("This server is using")), [] {}};
        case ShortcutAction::Say:
            return {grows(QStringLiteral("Say text %1").arg(row.say)), [] {}};
        case ShortcutAction::ShowIngame:
            return {[&rig] {
                        auto* ingame = rig.forms.find<admin::frmIngame>(
                            QLatin1String(admin::frmIngame::kName));
                        return ingame && ingame->isVisible();
                    },
                    [&rig] { rig.forms.unload(QLatin1String(admin::frmIngame::kName)); }};
    }
    return {[] { return false; }, [] {}};
}

TEST(X11Keys, EveryRowActsFromEachKeyThatCarriesItsKeysym) {
    X11Rig rig;
    if (rig.xvfb.display().isEmpty())
        GTEST_SKIP() << "no Xvfb to run an X server";
    OtherClient hands(rig.xvfb.display());
    ASSERT_TRUE(hands.open());
    rig.writeFile("Other.ini", "[ShortkeySay]\r\nSay1=text 1\r\nSay2=text 2\r\nSay3=text 3\r\n");
    rig.server = &rig.addServer(simserver::Game::CoD4);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    main->mnuExtraShortkeysEnable->trigger();

    // A standard keyboard's keypad "." is keycode 91, which the map gives KP_Delete first; the
    // map's first keycode for KP_Decimal is another one.
    const std::vector<unsigned> decimal = hands.keycodesCarrying(XK_KP_Decimal);
    EXPECT_NE(std::find(decimal.begin(), decimal.end(), 91u), decimal.end());
    EXPECT_NE(hands.firstKeycodeOf(XK_KP_Decimal), 91u);

    for (const desktop::ShortcutRow& row : desktop::ShortcutRows()) {
        const char* name = platform::KeySymName(row.combo.key);
        const std::vector<unsigned> keycodes = hands.keycodesCarrying(XStringToKeysym(name));
        EXPECT_FALSE(keycodes.empty()) << name;
        std::vector<KeySym> modifiers;
        if (row.combo.modifiers & platform::Ctrl)
            modifiers.push_back(XK_Control_L);
        if (row.combo.modifiers & platform::Alt)
            modifiers.push_back(XK_Alt_L);
        for (unsigned keycode : keycodes) {
            const RowOutcome outcome = OutcomeOf(row, main, rig);
            hands.pressKeycode(modifiers, keycode);
            EXPECT_TRUE(rig.pumpUntil(outcome.done))
                << qPrintable(platform::KeyComboText(row.combo)) << " from keycode " << keycode;
            outcome.undo();
        }
    }
}

TEST(X11Keys, AKeyAnotherClientHoldsIsReported) {
    X11Rig rig;
    if (rig.xvfb.display().isEmpty())
        GTEST_SKIP() << "no Xvfb to run an X server";
    OtherClient other(rig.xvfb.display());
    ASSERT_TRUE(other.open());
    other.grab(ControlMask, XK_F2);

    EXPECT_EQ(rig.x11->grab({platform::Ctrl, platform::Key::F2}),
              platform::GlobalKeys::Grab::HeldElsewhere);
    EXPECT_EQ(rig.x11->grab({platform::Alt, platform::Key::F2}), platform::GlobalKeys::Grab::Taken);
    rig.x11->release({platform::Alt, platform::Key::F2});

    core::frmMain* main = rig.start();
    ASSERT_NE(main, nullptr);
    main->mnuExtraShortkeysEnable->trigger();
    EXPECT_EQ(main->sb1->panel(4)->toolTip(), "Taken by another program: Ctrl + F2");
}

}  // namespace
