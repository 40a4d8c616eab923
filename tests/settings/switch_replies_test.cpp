// A switch's bold follows what the server answered, not that a datagram came back: a refusal
// leaves the pair as it was and is named once in the console.
#include "marked_name.h"
#include "settings_rig.h"

#include <functional>

namespace {

struct SwitchReply {
    const char* name;
    const char* window;
    const char* off;
    const char* on;
    // What the server does between the first click, which it takes, and the second.
    std::function<void(SettingsRig&)> serverThen;
    // The button bold after the second click.
    const char* bold;
    // The console line that names it; none where nothing is to be named.
    const char* named;
};

TEST(SwitchReplies, TheBoldFollowsWhatTheServerAnswered) {
    const SwitchReply cases[] = {
        {"a bare print", "frmDialogCoD2", "cmdFriendlyFireOFF", "cmdFriendlyFireON",
         [](SettingsRig&) {}, "cmdFriendlyFireON", nullptr},
        {"unknown command", "frmDialogCoD2", "cmdFriendlyFireOFF", "cmdFriendlyFireON",
         [](SettingsRig& rig) { rig.server.setLackingCvars({QStringLiteral("scr_friendlyfire")}); },
         "cmdFriendlyFireOFF",
         "Refused by the server: scr_friendlyfire 1 (the server said: unknown command: "
         "scr_friendlyfire)"},
        {"General's switch, unknown", "frmDialogGeneral", "cmdAllowAnonymousNO",
         "cmdAllowAnonymousYES",
         [](SettingsRig& rig) {
             rig.server.setLackingCvars({QStringLiteral("sv_allowAnonymous")});
         },
         "cmdAllowAnonymousNO",
         "Refused by the server: sv_allowAnonymous 1 (the server said: unknown command: "
         "sv_allowAnonymous)"},
        {"password changed at the server", "frmDialogCoD", "cmdFriendlyFireOFF",
         "cmdFriendlyFireON",
         [](SettingsRig& rig) { rig.server.console(QStringLiteral("rconpassword changed")); },
         "cmdFriendlyFireOFF",
         "The server no longer takes the rcon password (it said: Bad rconpassword.)"},
        {"no datagram", "frmDialogCoD2", "cmdFriendlyFireOFF", "cmdFriendlyFireON",
         [](SettingsRig& rig) { rig.server.setSilent(true); }, "cmdFriendlyFireOFF",
         "The server did not answer: scr_friendlyfire 1"},
    };
    for (const SwitchReply& c : cases) {
        SCOPED_TRACE(c.name);
        const bool quakeThree = qstrcmp(c.window, "frmDialogCoD") == 0;
        SettingsRig rig(quakeThree ? simserver::Game::CoD : simserver::Game::CoD2,
                        quakeThree ? QStringLiteral("cod") : QStringLiteral("cod2"));
        rig.world.setPref("Messages", "IngameMess", "1");
        auto& window = rig.show<settings::SettingsWindow>(name(c.window));
        SettingsRig::click(window, name(c.off));
        rig.world.run(1000);
        ASSERT_EQ(MarkedName(window, name(c.off)), name(c.off));

        c.serverThen(rig);
        SettingsRig::click(window, name(c.on));
        rig.world.run(5000);
        EXPECT_EQ(MarkedName(window, name(c.on)), name(c.bold));
        const QString console = rig.console.text();
        if (c.named)
            EXPECT_EQ(console.count(QLatin1String(c.named)), 1) << console.toStdString();
        else
            EXPECT_FALSE(console.contains(QLatin1String("Refused"))) << console.toStdString();
        // Named in the console alone: the admin is not waiting on a box.
        EXPECT_TRUE(rig.world.dialogs.messages().isEmpty());
    }
}

TEST(SwitchReplies, ARefusedPasswordIsSaidOnceUntilTheServerTakesACommandAgain) {
    SettingsRig rig(simserver::Game::CoD, QStringLiteral("cod"));
    rig.world.setPref("Messages", "IngameMess", "1");
    auto& window = rig.show<settings::SettingsWindow>(QStringLiteral("frmDialogCoD"));
    rig.server.console(QStringLiteral("rconpassword changed"));
    for (const char* button : {"cmdFriendlyFireON", "cmdKillcamON", "cmdFriendlyFireOFF"}) {
        SettingsRig::click(window, name(button));
        rig.world.run(1000);
        EXPECT_EQ(window.markedOf(name(button)), nullptr) << button;
    }
    const QLatin1String said("no longer takes the rcon password");
    EXPECT_EQ(rig.console.text().count(said), 1) << rig.console.text().toStdString();
    EXPECT_TRUE(rig.console.text().contains(
        "type the server's rcon password into the main window's \"Rcon Password:\" field"));

    // The server's password set back: taken again, and a later change is said again.
    rig.server.console(QStringLiteral("rconpassword pw"));
    SettingsRig::click(window, QStringLiteral("cmdKillcamON"));
    rig.world.run(1000);
    EXPECT_EQ(MarkedName(window, QStringLiteral("cmdKillcamON")), QStringLiteral("cmdKillcamON"));
    rig.server.console(QStringLiteral("rconpassword again"));
    SettingsRig::click(window, QStringLiteral("cmdKillcamOFF"));
    rig.world.run(1000);
    EXPECT_EQ(MarkedName(window, QStringLiteral("cmdKillcamON")), QStringLiteral("cmdKillcamON"));
    EXPECT_EQ(rig.console.text().count(said), 2);
}

// Call of Duty 4's Settings asks 42 cvars: a refused password ends the run at the first, in a
// moment and with one box, rather than asking the rest at the server's pace.
TEST(SwitchReplies, ARetrieveThatMeetsARefusedPasswordEndsAtItsFirstCvar) {
    SettingsRig rig(simserver::Game::CoD4, QStringLiteral("cod4"));
    auto& window = rig.show<settings::SettingsWindow>(QStringLiteral("frmDialogCoD4"));
    rig.server.console(QStringLiteral("rcon_password changed"));
    rig.received();
    const std::int64_t start = rig.world.clock.nowMs();
    SettingsRig::click(window, QStringLiteral("cmdGetServerInfo"));
    ASSERT_TRUE(rig.world.clock.runUntil([&] { return !window.retrieving(); }, 60000));
    EXPECT_LE(rig.world.clock.nowMs() - start, 1000);
    EXPECT_TRUE(window.isEnabled());
    rig.world.run(1000);
    EXPECT_EQ(rig.received(), (QStringList{"scr_team_fftype", "status"}));
    ASSERT_EQ(rig.world.dialogs.messages().size(), 1);
    EXPECT_TRUE(rig.world.dialogs.messages()[0].startsWith(
        "The server no longer takes the rcon password (it said: Invalid password.)"));
    EXPECT_EQ(window.markedOf(QStringLiteral("cmdKillcamON")), nullptr);
}

}  // namespace
