// The X11 global keys on a real X server of the test's own (Xvfb): key presses injected with the
// XTEST extension reach the program through its grabs on the root window and send the key's
// command to the simulated server, once per press, with the modifiers matched exactly and the
// lock keys ignored; the focused program keeps every key but the switch's own while the keys are
// off; a combination another client holds is reported.

#include "app/program_rig.h"
#include "integration/real_wait.h"
#include "xvfb.h"

#include "core/main/main_status_bar.h"
#include "platform/x11_global_keys.h"

#include <QAction>
#include <QLabel>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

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

    // Real X events and virtual time, until done holds or 5 s have passed.
    bool pumpUntil(const std::function<bool()>& done) {
        platform::QtClock real;
        return RunRealUntil(
            real,
            [&] {
                world.run(100);
                return done();
            },
            5000);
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
