// The global shortcut keys on the program as main.cpp wires it, through the test double of the
// desktop's keys: what each combination sends to each game, the on/off switch and the keys it
// does not gate, one action per press, modifiers matched exactly, and keys the desktop refuses.

#include "app/program_rig.h"

#include "core/main/main_status_bar.h"
#include "core/services/tray_menu.h"

#include <QAction>
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using platform::Alt;
using platform::Ctrl;
using platform::Key;
using platform::KeyCombo;
using simserver::Game;

// On and off are two combinations, not one toggle, and both stay held in either state; otherwise
// the keyboard could not undo the last switch.
constexpr KeyCombo kSwitchOn{Ctrl, Key::NumAdd};
constexpr KeyCombo kSwitchOff{Ctrl, Key::NumSubtract};
// The sample gated key in the tests below. It has an announcement, so one accepted press gives two
// commands.
constexpr KeyCombo kVoteOn{Ctrl, Key::F1};

// Builds the line expected ahead of an announced command, with text in place of %1. The time and
// promotion lines start with a small "say" and are spelled out in their own test.
QString announce(const char* text) {
    return QStringLiteral("Say ^7ReZ UV 9.1 ^4||^7 %1 by ^4Admin").arg(QLatin1String(text));
}

// Adds to the program rig a server whose commands are read in portions, so that a test can tie
// each command to the key that caused it. Start the program with one of the two start methods
// before tapping keys.
class KeysRig : public ProgramRig {
public:
    // The program started and connected to a server of game; false when either failed.
    bool startOn(Game game) {
        // The server has to exist before the program connects to it. The pointer is just a way
        // back to its record of commands; it does not own the server.
        m_server = &addServer(game);
        return startConnected() != nullptr;
    }
    bool startUnconnected() { return start() != nullptr; }

    // What the server received since the last call.
    QStringList sent() {
        // With no server the list is empty and m_seen stays 0, so tap also works in the
        // unconnected tests and returns nothing.
        const QStringList all = m_server ? m_server->commands() : QStringList();
        // The record is not cleared, just read from where the last call stopped: with 3 seen of 5,
        // mid(3) returns the last two.
        const QStringList fresh = all.mid(m_seen);
        m_seen = int(all.size());
        return fresh;
    }
    // A press and its release, then long enough for an announced command to go out.
    QStringList tap(const KeyCombo& combo) {
        // Throws away what came in earlier, such as commands from connecting, so that the result
        // belongs to this combination alone.
        sent();
        keys.tap(combo);
        // 2500 ms outlasts the 2 s wait between an announcement and its command. A shorter run
        // would return the announcement alone and leave the command to the next tap.
        world.run(2500);
        return sent();
    }

    // The panel texts end in a blank, which the expected strings must keep.
    QString panel4() const { return main()->sb1->panelText(4); }
    QString panel4Tip() const { return main()->sb1->panel(4)->toolTip(); }

private:
    // Stays null after startUnconnected; sent checks for that.
    simserver::SimGameServer* m_server = nullptr;
    // How many of the server's commands sent has already handed out.
    int m_seen = 0;
};

// One key with its command for each game. Three columns serve four games, because two of them
// share the last one.
struct CommandRow {
    const char* keys;
    KeyCombo combo;
    const char* cod4;
    const char* cod2;
    const char* others;  // Call of Duty and United Offensive
    // Null for a key that sends its command without telling the players; a tap then yields one
    // entry instead of two.
    const char* announcement;
};

// Every gated key that sends a fixed command, as the admin's list of keys describes them.
const CommandRow kCommandRows[] = {
    {"Ctrl + Num 0", {Ctrl, Key::Num0}, "map_restart", "map_restart", "map_restart", "Map restart"},
    {"Ctrl + Num 1", {Ctrl, Key::Num1}, "fast_restart", "fast_restart", "fast_restart", nullptr},
    {"Ctrl + Num Del",
     {Ctrl, Key::NumDecimal},
     "map_rotate",
     "map_rotate",
     "map_rotate",
     "Next map"},
    {"Ctrl + F1",
     {Ctrl, Key::F1},
     "g_allowvote 1",
     "g_allowvote 1",
     "g_allowvote 1",
     "Vote set to ON"},
    {"Alt + F1",
     {Alt, Key::F1},
     "g_allowvote 0",
     "g_allowvote 0",
     "g_allowvote 0",
     "Vote set to OFF"},
    {"Ctrl + F2",
     {Ctrl, Key::F2},
     "scr_game_allowkillcam 1",
     "scr_killcam 1",
     "setkillcam 1",
     "Killcam set to ON"},
    {"Alt + F2",
     {Alt, Key::F2},
     "scr_game_allowkillcam 0",
     "scr_killcam 0",
     "setkillcam 0",
     "Killcam set to OFF"},
    {"Ctrl + F5",
     {Ctrl, Key::F5},
     "scr_team_fftype 1",
     "scr_friendlyfire 1",
     "setfriendlyfire 1",
     "Friendlyfire set to ON"},
    {"Ctrl + F6",
     {Ctrl, Key::F6},
     "scr_team_fftype 0",
     "scr_friendlyfire 0",
     "setfriendlyfire 0",
     "Friendlyfire set to OFF"},
    {"Ctrl + F7",
     {Ctrl, Key::F7},
     "scr_team_fftype 2",
     "scr_friendlyfire 2",
     "setfriendlyfire 2",
     "Friendlyfire set to REFLECT"},
    {"Ctrl + F8",
     {Ctrl, Key::F8},
     "scr_team_fftype 3",
     "scr_friendlyfire 3",
     "setfriendlyfire 3",
     "Friendlyfire set to SHARED"},
    {"Ctrl + F3",
     {Ctrl, Key::F3},
     "scr_drawfriend 1",
     "scr_drawfriend 1",
     "scr_drawfriend 1",
     "Draw Friend (Team Icons) set to ON"},
    {"Alt + F3",
     {Alt, Key::F3},
     "scr_drawfriend 0",
     "scr_drawfriend 0",
     "scr_drawfriend 0",
     "Draw Friend (Team Icons) set to OFF"},
    {"Ctrl + Home", {Ctrl, Key::Home}, "pb_sv_getss", "pb_sv_getss", "pb_sv_getss", nullptr},
    {"Ctrl + F9",
     {Ctrl, Key::F9},
     "scr_game_spectatetype 2",
     "scr_freelook 1",
     "scr_freelook 1",
     "Free Look set to ON"},
    {"Alt + F9",
     {Alt, Key::F9},
     "scr_game_spectatetype 0",
     "scr_freelook 0",
     "scr_freelook 0",
     "Free Look set to OFF"},
    {"Ctrl + F10",
     {Ctrl, Key::F10},
     "scr_game_spectatetype 1",
     "scr_spectateenemy 1",
     "scr_spectateenemy 1",
     "Enemy Spectate set to ON"},
    {"Alt + F10",
     {Alt, Key::F10},
     "scr_game_spectatetype 0",
     "scr_spectateenemy 0",
     "scr_spectateenemy 0",
     "Enemy Spectate set to OFF"},
    {"Ctrl + F11",
     {Ctrl, Key::F11},
     "scr_teambalance 1",
     "scr_teambalance 1",
     "scr_teambalance 1",
     "Auto-TeamBalance set to ON"},
    {"Alt + F11",
     {Alt, Key::F11},
     "scr_teambalance 0",
     "scr_teambalance 0",
     "scr_teambalance 0",
     "Auto-TeamBalance set to OFF"},
    {"Ctrl + Insert",
     {Ctrl, Key::Insert},
     "PB_SV_AutoSs 1",
     "PB_SV_AutoSs 1",
     "PB_SV_AutoSs 1",
     nullptr},
    {"Alt + Insert",
     {Alt, Key::Insert},
     "PB_SV_AutoSs 0",
     "PB_SV_AutoSs 0",
     "PB_SV_AutoSs 0",
     nullptr},
};

// The only combinations held while the keys are switched off: every other one is left to the
// program that has the focus.
const KeyCombo kHeldWhileOff[] = {kSwitchOn, kSwitchOff};
// The rows the switch does not gate: taken, like the gated ones, only while it is on.
const KeyCombo kUngatedTakenWhileOn[] = {
    {Ctrl, Key::PageUp}, {Ctrl, Key::PageDown}, {Ctrl, Key::NumMultiply}};

TEST(ShortcutKeys, EachKeySendsItsCommandForTheConnectedGame) {
    const struct {
        Game game;
        // A pointer to the column of CommandRow that holds this game's commands, so one loop over
        // the rows serves the four games.
        const char* CommandRow::*command;
    } games[] = {
        {Game::CoD, &CommandRow::others},
        {Game::CoDUO, &CommandRow::others},
        {Game::CoD2, &CommandRow::cod2},
        {Game::CoD4, &CommandRow::cod4},
    };
    for (const auto& game : games) {
        KeysRig rig;
        ASSERT_TRUE(rig.startOn(game.game));
        SCOPED_TRACE(rig.main()->GameTag().toStdString());
        // The program starts with the keys switched off, and the rows below would send nothing
        // without this.
        rig.tap(kSwitchOn);
        for (const CommandRow& row : kCommandRows) {
            SCOPED_TRACE(row.keys);
            // The order matters, as the lists are compared entry by entry: the announcement first,
            // then the command. Ctrl + F2 on CoD2 gives the killcam line and "scr_killcam 1"; Ctrl
            // + Num 1 gives just "fast_restart".
            QStringList expected;
            if (row.announcement)
                expected << announce(row.announcement);
            // Reads as row.*(game.command), since the dot binds tighter than the pointer to
            // member.
            expected << QLatin1String(row.*game.command);
            EXPECT_EQ(rig.tap(row.combo), expected);
        }
    }
}

TEST(ShortcutKeys, SayKeysSendTheStoredTextsAndTheTimeAndPromotionLines) {
    KeysRig rig;
    // Written before the program starts. Say1 belongs to Num 3 and Say3 to Num 9; the text for Num
    // 6 is left out on purpose, and Say3 holds a semicolon that would split it into two commands.
    rig.writeFile("Other.ini",
                  "[ShortkeySay]\r\nSay1=Welcome to ^1our^7 server\r\n"
                  "Say3=bye; quit\r\n");
    ASSERT_TRUE(rig.startOn(Game::CoD4));
    rig.tap(kSwitchOn);

    // A stored text goes out as one command with its colour codes intact and no announcement
    // before it.
    EXPECT_EQ(rig.tap({Ctrl, Key::Num3}), QStringList{"Say Welcome to ^1our^7 server"});
    // A text never stored says nothing behind "Say ".
    const QStringList empty = rig.tap({Ctrl, Key::Num6});
    // Stops the test here if nothing was sent, since the next line reads the first entry.
    ASSERT_EQ(empty.size(), 1);
    EXPECT_EQ(empty[0].trimmed(), "Say");
    // A text that would run a command of its own is refused with a box.
    EXPECT_TRUE(rig.tap({Ctrl, Key::Num9}).isEmpty());
    ASSERT_EQ(rig.world.dialogs.messages().size(), 1);
    EXPECT_TRUE(rig.world.dialogs.messages()[0].contains("Ctrl + Num 9"));

    const QStringList time = rig.tap({Ctrl, Key::End});
    ASSERT_EQ(time.size(), 1);
    // The time itself changes from run to run, so the pattern asks for a digit at its start and
    // another at its end. A time such as 9:05:07 passes; one ending in AM does not.
    EXPECT_TRUE(time[0].contains(QRegularExpression(
        QStringLiteral("^say \\^7ReZ UV 9\\.1 \\^4\\|\\| \\^7Current time is \\^4\\d.*\\d$"))))
        << time[0].toStdString();

    // The address is read from the window's label rather than written out here, so the test
    // follows a change of the label.
    EXPECT_EQ(rig.tap({Ctrl, Key::Delete}),
              QStringList{"say ^4|| ^7This server is using ^4ReZ Uvelvane^7!!! ^4|| ^7Made by "
                          "^4Brindlejack ||^7 Check ^4" +
                          rig.main()->lblWebsiter->text() + " ^4||"});
}

TEST(ShortcutKeys, TheSwitchTakesEveryOtherKeyOnlyWhileOn) {
    KeysRig rig;
    ASSERT_TRUE(rig.startOn(Game::CoD4));
    core::frmMain& main = *rig.main();
    // Counts instead of stopping at the first mismatch, so that one number tells both cases apart:
    // 0 means none is held, whileOn means the lot, and anything between fails either check.
    auto gatedTaken = [&rig] {
        int taken = 0;
        for (const CommandRow& row : kCommandRows)
            taken += rig.keys.taken(row.combo) ? 1 : 0;
        for (const KeyCombo& combo : kUngatedTakenWhileOn)
            taken += rig.keys.taken(combo) ? 1 : 0;
        return taken;
    };
    // 22 command rows and 3 ungated ones make 25. The say, time and promotion keys are in neither
    // table, so this count does not cover them.
    const int whileOn = int(std::size(kCommandRows) + std::size(kUngatedTakenWhileOn));
    for (const KeyCombo& combo : kHeldWhileOff)
        EXPECT_TRUE(rig.keys.taken(combo)) << platform::KeyComboText(combo).toStdString();
    // Together with the loop above this shows that exactly these two are held and nothing besides,
    // including keys that are in neither table.
    EXPECT_EQ(rig.keys.takenCombos().size(), std::size(kHeldWhileOff));
    EXPECT_EQ(gatedTaken(), 0);
    EXPECT_TRUE(rig.tap(kVoteOn).isEmpty());

    // Ctrl + Num + is the Enable item.
    rig.tap(kSwitchOn);
    // The menu item's data holds the state of the switch as text, "1" or "0"; the check marks and
    // the panel have to agree with it.
    EXPECT_EQ(main.mnuExtraShortkeys->data().toString(), "1");
    EXPECT_TRUE(main.mnuExtraShortkeysEnable->isChecked());
    EXPECT_FALSE(main.mnuExtraShortkeysDisable->isChecked());
    EXPECT_EQ(rig.panel4(), "Shortcut keys: Enabled ");
    EXPECT_EQ(gatedTaken(), whileOn);
    // The announcement and the command.
    EXPECT_EQ(rig.tap(kVoteOn).size(), 2);

    // The menu's Disable gives them back; Ctrl + Num - does the same.
    main.mnuExtraShortkeysDisable->trigger();
    EXPECT_EQ(rig.panel4(), "Shortcut keys: Disabled ");
    EXPECT_EQ(gatedTaken(), 0);
    // Switched on again so that Ctrl + Num - below has something to switch off.
    main.mnuExtraShortkeysEnable->trigger();
    EXPECT_EQ(gatedTaken(), whileOn);
    rig.tap(kSwitchOff);
    EXPECT_EQ(main.mnuExtraShortkeys->data().toString(), "0");
    EXPECT_TRUE(main.mnuExtraShortkeysDisable->isChecked());
    EXPECT_EQ(gatedTaken(), 0);
    // The two switch keys must survive a full round of on and off, or the keyboard could not turn
    // the keys on again.
    for (const KeyCombo& combo : kHeldWhileOff)
        EXPECT_TRUE(rig.keys.taken(combo)) << platform::KeyComboText(combo).toStdString();
}

TEST(ShortcutKeys, PageKeysHideAndShowTheMainWindowOnlyWhileSwitchedOn) {
    KeysRig rig;
    // No server is needed, as the page keys act on the window and send nothing.
    ASSERT_TRUE(rig.startUnconnected());
    core::frmMain& main = *rig.main();
    core::TrayMenu& tray = main.trayMenu();
    ASSERT_EQ(tray.mainTag(), "WINDOWOPEN");
    // Off, Ctrl + PgDn is the browser's: it does not reach the program.
    rig.tap({Ctrl, Key::PageDown});
    EXPECT_EQ(tray.mainTag(), "WINDOWOPEN");
    rig.tap(kSwitchOn);

    // Shown already: PgUp does nothing.
    rig.tap({Ctrl, Key::PageUp});
    EXPECT_EQ(tray.mainTag(), "WINDOWOPEN");

    rig.tap({Ctrl, Key::PageDown});
    EXPECT_EQ(tray.mainTag(), "WINDOWCLOSED");
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(tray.mainWindowStatusCaption(), "Show Window");
    // Hidden already: PgDn does nothing.
    tray.setMainWindowStatusCaption("untouched");
    rig.tap({Ctrl, Key::PageDown});
    EXPECT_EQ(tray.mainWindowStatusCaption(), "untouched");

    rig.tap({Ctrl, Key::PageUp});
    EXPECT_EQ(tray.mainTag(), "WINDOWOPEN");
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(tray.mainWindowStatusCaption(), "Hide Window");
}

TEST(ShortcutKeys, PageDownMinimisesWhereTheDesktopHasNoTray) {
    KeysRig rig;
    // Set before the start, so that the program comes up on a desktop without a tray.
    rig.tray.setAvailable(false);
    ASSERT_TRUE(rig.startUnconnected());
    core::frmMain& main = *rig.main();
    rig.tap(kSwitchOn);
    rig.tap({Ctrl, Key::PageDown});
    // With no tray icon to bring a hidden window back, the key minimises it, which keeps it within
    // the user's reach.
    EXPECT_TRUE(main.isMinimized());
    rig.tap({Ctrl, Key::PageUp});
    EXPECT_FALSE(main.isMinimized());
    EXPECT_EQ(main.trayMenu().mainTag(), "WINDOWOPEN");
}

TEST(ShortcutKeys, OnePressActsOnceWhetherHeldOrPressedAgainDuringItsWait) {
    KeysRig rig;
    ASSERT_TRUE(rig.startOn(Game::CoD4));
    rig.tap(kSwitchOn);
    // What a single action sends. A second action would add two more entries and fail the
    // comparison.
    const QStringList once = {announce("Vote set to ON"), "g_allowvote 1"};

    // Held down: thirty auto-repeats.
    rig.sent();
    // Pressed without a release, so the key is still down while the first run passes the
    // announcement's wait.
    rig.keys.press(kVoteOn, 30);
    rig.world.run(2500);
    rig.keys.releaseKey(Key::F1);
    // Runs on after the release, so that an action put off until then would show up in the list as
    // well.
    rig.world.run(2500);
    EXPECT_EQ(rig.sent(), once);

    // Let go and pressed again while the announcement's 2 s wait runs.
    rig.world.clock.schedule(500, [&rig] { rig.keys.releaseKey(Key::F1); });
    // Both calls are set up before the tap below, whose run of 2500 ms carries them out: the
    // release at 500, the new press at 1000, each inside the 2 s wait. This uses keys.tap because
    // rig.tap would call sent and swallow the first commands halfway.
    rig.world.clock.schedule(1000, [&rig] { rig.keys.tap(kVoteOn); });
    EXPECT_EQ(rig.tap(kVoteOn), once);

    // Once the action has ended, the next press acts again.
    EXPECT_EQ(rig.tap(kVoteOn), once);
}

TEST(ShortcutKeys, ModifiersMatchExactly) {
    KeysRig rig;
    ASSERT_TRUE(rig.startOn(Game::CoD4));
    rig.tap(kSwitchOn);
    // Ctrl + F1 and Alt + F1 are both in use, so a match that merely asked whether a modifier is
    // among those pressed would fire here.
    EXPECT_TRUE(rig.tap({Ctrl | Alt, Key::F1}).isEmpty());
    EXPECT_TRUE(rig.tap({Ctrl | platform::Shift, Key::F1}).isEmpty());
    EXPECT_TRUE(rig.tap({platform::NoModifier, Key::F1}).isEmpty());
    EXPECT_EQ(rig.tap({Alt, Key::F1}), (QStringList{announce("Vote set to OFF"), "g_allowvote 0"}));
    EXPECT_EQ(rig.tap(kVoteOn), (QStringList{announce("Vote set to ON"), "g_allowvote 1"}));
}

TEST(ShortcutKeys, KeysAnotherProgramHoldsAreNamedInPanel4) {
    KeysRig rig;
    // Held before the start, so that the program's own attempt to take each key is refused. One is
    // a switch key, one a gated command and one an ungated key.
    rig.keys.holdElsewhere({Ctrl, Key::NumMultiply});
    rig.keys.holdElsewhere(kVoteOn);
    rig.keys.holdElsewhere(kSwitchOff);
    ASSERT_TRUE(rig.startUnconnected());
    EXPECT_EQ(rig.panel4(), "Shortcut keys: Disabled ");
    // Just one of the three is named: while the switch is off the program does not ask for the
    // other two, so it has not been refused them.
    EXPECT_EQ(rig.panel4Tip(), "Taken by another program: Ctrl + Num -");

    rig.main()->mnuExtraShortkeysEnable->trigger();
    EXPECT_EQ(rig.panel4(), "Shortcut keys: Enabled ");
    // The order of the names is not the order in which the keys were held above, and the
    // comparison is exact, so a change of order in the program shows here.
    EXPECT_EQ(rig.panel4Tip(), "Taken by another program: Ctrl + Num -, Ctrl + F1, Ctrl + Num *");

    rig.main()->mnuExtraShortkeysDisable->trigger();
    // Switching off gives up the gated keys, and the refused ones among them leave the tip too.
    EXPECT_EQ(rig.panel4Tip(), "Taken by another program: Ctrl + Num -");
}

TEST(ShortcutKeys, UnderXWaylandPanel4SaysTheKeysReachXProgramsOnly) {
    KeysRig rig;
    // Has to come before the start, as the panel is checked straight after it.
    rig.keys.setReach(platform::GlobalKeys::Reach::XProgramsOnly);
    ASSERT_TRUE(rig.startUnconnected());
    EXPECT_EQ(rig.panel4(), "Shortcut keys: Disabled, X programs only ");
    EXPECT_TRUE(rig.panel4Tip().contains("only while an X program has the focus"));
    rig.main()->mnuExtraShortkeysEnable->trigger();
    // The note on reach follows the state in both positions of the switch and must not be lost
    // when the text is rebuilt.
    EXPECT_EQ(rig.panel4(), "Shortcut keys: Enabled, X programs only ");
    rig.main()->mnuExtraShortkeysDisable->trigger();
    EXPECT_EQ(rig.panel4(), "Shortcut keys: Disabled, X programs only ");
}

TEST(ShortcutKeys, Panel4SaysSoWhereTheDesktopHasNoGlobalKeys) {
    KeysRig rig;
    rig.keys.setAvailable(false);
    ASSERT_TRUE(rig.startUnconnected());
    core::frmMain& main = *rig.main();
    // Takes the place of Enabled or Disabled, since neither would be true of keys that cannot be
    // taken.
    EXPECT_EQ(rig.panel4(), "Shortcut keys: Unavailable ");
    EXPECT_FALSE(rig.panel4Tip().isEmpty());
    // The switch itself still works from the menu.
    main.mnuExtraShortkeysEnable->trigger();
    // The stored state changes although no key can be held, while the panel goes on saying
    // Unavailable.
    EXPECT_EQ(main.mnuExtraShortkeys->data().toString(), "1");
    EXPECT_EQ(rig.panel4(), "Shortcut keys: Unavailable ");
}

TEST(ShortcutKeys, TheMainWindowGivesEveryKeyBackWhenItGoes) {
    KeysRig rig;
    ASSERT_TRUE(rig.startUnconnected());
    rig.main()->mnuExtraShortkeysEnable->trigger();
    // Guards the last check, which would pass without meaning anything if no key had been held.
    ASSERT_FALSE(rig.keys.takenCombos().empty());
    rig.forms.unload(QLatin1String(core::frmMain::kName));
    // Lets pending events run so that the window is really gone. The keys belong to the rig and
    // outlive it, so they can still be asked; the main window must not be used from here on.
    rig.world.clock.flushEvents();
    EXPECT_TRUE(rig.keys.takenCombos().empty());
}

}  // namespace
