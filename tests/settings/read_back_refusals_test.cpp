// A read-back the server refuses: the controls keep what they showed, and the cvars it refused
// are named in one console line once the run ends (it empties the console at its end). A refused
// rcon password ends the run at once, with one box; a cvar the server holds empty is read as
// empty. Without a connection a load or a click shows one box.
#include "marked_name.h"
#include "settings_rig.h"

#include "settings/frm_dialog_general.h"
#include "settings/model/tables.h"

#include <functional>

namespace {

using settings::frmDialogGeneral;
using simserver::Game;

struct RefusedRead {
    const char* name;
    Game game;
    const char* tag;
    // What the server does after the first read-back, which it answers whole.
    std::function<void(SettingsRig&, frmDialogGeneral&)> serverThen;
    // The boxes that keep their first values; txtSlots is read afresh unless it is among them.
    QStringList keptBoxes;
    // The sv_pure pair keeps its first bold (Off), else shows the server's new value (On).
    bool pureKept;
    // Said exactly once in the console after the second run.
    QString said;
    // The refused password's box, which ends the run at its first query.
    QString box;
};

void changePassword(SettingsRig& rig) {
    rig.server.setRconPassword(QStringLiteral("changed"));
}

TEST(ReadBackRefusals, KeepWhatTheControlsShowedAndAreNamedOnce) {
    const QString password = QStringLiteral(
        "The server no longer takes the rcon password (it said: %1). Nothing is taken until it "
        "does: type the server's rcon password into the main window's \"Rcon Password:\" field, "
        "and the next request uses it; save it in this server's profile to keep it.\r\n\r\n"
        "The read-back stopped there: the settings show what they showed before it.");
    const RefusedRead cases[] = {
        {"a text cvar the server lacks",
         Game::CoD,
         "cod",
         [](SettingsRig& rig, frmDialogGeneral&) {
             rig.server.setLackingCvars({QStringLiteral("sv_hostname")});
         },
         {"txtServername"},
         false,
         "Refused by the server: sv_hostname (the server said: unknown command: sv_hostname)",
         {}},
        {"a switch and a text cvar the server lacks",
         Game::CoD2,
         "cod2",
         [](SettingsRig& rig, frmDialogGeneral&) {
             rig.server.setLackingCvars({QStringLiteral("sv_pure"), QStringLiteral("scr_motd")});
         },
         {"txtMotd"},
         true,
         "Refused by the server: scr_motd, sv_pure (the server said of the first: unknown "
         "command: scr_motd)",
         {}},
        {"the password changed at the server",
         Game::CoD,
         "cod",
         [](SettingsRig& rig, frmDialogGeneral&) { changePassword(rig); },
         {"txtServername", "txtSlots", "txtMotd"},
         true,
         {},
         password.arg("Bad rconpassword.")},
        {"the password changed, Call of Duty 4's words",
         Game::CoD4,
         "cod4",
         [](SettingsRig& rig, frmDialogGeneral&) { changePassword(rig); },
         {"txtServername", "txtSlots", "txtMotd"},
         true,
         {},
         password.arg("Invalid password.")},
        // The console said so at the switch; the run's box says it all the same.
        {"the password refusal said before the run",
         Game::CoD,
         "cod",
         [](SettingsRig& rig, frmDialogGeneral& window) {
             changePassword(rig);
             SettingsRig::click(window, QStringLiteral("cmdPureYES"));
             rig.world.run(3000);
             ASSERT_TRUE(rig.console.text().contains("no longer takes the rcon password"));
         },
         {"txtServername", "txtSlots", "txtMotd"},
         true,
         {},
         password.arg("Bad rconpassword.")},
    };
    for (const RefusedRead& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsRig rig(c.game, QLatin1String(c.tag));
        rig.world.setPref("Messages", "IngameMess", "1");
        rig.server.setCvar("sv_hostname", "First");
        rig.server.setCvar("sv_maxclients", "12");
        rig.server.setCvar("scr_motd", "Hello");
        rig.server.setCvar("sv_pure", "0");
        auto& window = rig.show<frmDialogGeneral>(QStringLiteral("frmDialogGeneral"));
        // How long the run took, in virtual time.
        const auto retrieve = [&] {
            const std::int64_t start = rig.world.clock.nowMs();
            SettingsRig::click(window, QStringLiteral("cmdGetServerInfo"));
            EXPECT_TRUE(rig.world.clock.runUntil([&] { return !window.retrieving(); }, 60000));
            const std::int64_t took = rig.world.clock.nowMs() - start;
            rig.world.run(1000);
            return took;
        };
        retrieve();
        QHash<QString, QString> first;
        for (const char* box : {"txtServername", "txtSlots", "txtMotd"})
            first.insert(name(box), window.control<QLineEdit>(name(box))->text());
        ASSERT_EQ(first.value("txtServername"), "First");
        ASSERT_EQ(MarkedName(window, QStringLiteral("cmdPureNO")), QStringLiteral("cmdPureNO"));

        rig.server.setCvar("sv_hostname", "Second");
        rig.server.setCvar("sv_maxclients", "20");
        rig.server.setCvar("scr_motd", "Bye");
        rig.server.setCvar("sv_pure", "1");
        c.serverThen(rig, window);
        rig.received();
        const std::int64_t took = retrieve();

        for (auto it = first.cbegin(); it != first.cend(); ++it) {
            const QLineEdit* box = window.control<QLineEdit>(it.key());
            if (c.keptBoxes.contains(it.key())) {
                EXPECT_EQ(box->text(), it.value()) << it.key().toStdString();
            }
            EXPECT_EQ(box->placeholderText(), "") << it.key().toStdString();
        }
        if (!c.keptBoxes.contains("txtSlots")) {
            EXPECT_EQ(window.control<QLineEdit>("txtSlots")->text(), "20");
        }
        EXPECT_EQ(MarkedName(window, QStringLiteral("cmdPureNO")),
                  c.pureKept ? QStringLiteral("cmdPureNO") : QStringLiteral("cmdPureYES"));

        const QString console = rig.console.text();
        EXPECT_EQ(console.count("Refused by the server"), c.said.isEmpty() ? 0 : 1)
            << console.toStdString();
        if (!c.said.isEmpty()) {
            EXPECT_EQ(console.count(c.said), 1) << console.toStdString();
        }
        // Refused is not unread.
        EXPECT_FALSE(console.contains("Not read from the server")) << console.toStdString();
        EXPECT_TRUE(window.isEnabled());
        if (c.box.isEmpty()) {
            // Named in the console: nobody waits on a box at the run's end.
            EXPECT_TRUE(rig.world.dialogs.messages().isEmpty());
            continue;
        }
        // The first query is refused, and the run ends there: its end's status is all that
        // follows, a moment later.
        EXPECT_EQ(rig.world.dialogs.messages(), QStringList{c.box});
        EXPECT_EQ(rig.world.dialogs.shown().back().title, "Refused by the server");
        EXPECT_EQ(rig.received(), (QStringList{"sv_hostname", "status"}));
        EXPECT_LE(took, 1000);
        EXPECT_FALSE(console.contains("no longer takes the rcon password"))
            << console.toStdString();
    }
}

// Call of Duty 4's Settings on a server that lacks many of its cvars: one line names them all.
TEST(ReadBackRefusals, ManyLackingCvarsAreNamedInOneLine) {
    SettingsRig rig(Game::CoD4, QStringLiteral("cod4"));
    QStringList lacking;
    for (const settings::ReadBackRow& row : settings::CoD4ReadBack()) {
        const QLatin1String query(row.queryCoD2CoD4 ? row.queryCoD2CoD4 : row.query);
        if (query.startsWith(u"sv_voice") || query.startsWith(u"scr_game"))
            lacking.append(query);
    }
    ASSERT_GT(lacking.size(), 3);
    rig.server.setLackingCvars(lacking);
    auto& window = rig.show<settings::SettingsWindow>(QStringLiteral("frmDialogCoD4"));
    SettingsRig::click(window, QStringLiteral("cmdGetServerInfo"));
    ASSERT_TRUE(rig.world.clock.runUntil([&] { return !window.retrieving(); }, 120000));
    rig.world.run(1000);
    const QString console = rig.console.text();
    EXPECT_EQ(console.count("Refused by the server"), 1) << console.toStdString();
    EXPECT_TRUE(console.contains(
        "Refused by the server: " + lacking.join(", ") +
        " (the server said of the first: unknown command: " + lacking.first() + ")"))
        << console.toStdString();
    EXPECT_TRUE(rig.world.dialogs.messages().isEmpty());
}

TEST(ReadBackRefusals, ACvarTheServerHoldsEmptyIsReadAsEmpty) {
    SettingsRig rig(Game::CoD, QStringLiteral("cod"));
    rig.server.setCvar("scr_motd", "");
    auto& window = rig.show<frmDialogGeneral>(QStringLiteral("frmDialogGeneral"));
    window.control<QLineEdit>("txtMotd")->setText("typed");
    SettingsRig::click(window, QStringLiteral("cmdGetServerInfo"));
    ASSERT_TRUE(rig.world.clock.runUntil([&] { return !window.retrieving(); }, 60000));
    EXPECT_EQ(window.control<QLineEdit>("txtMotd")->text(), "");
    EXPECT_EQ(window.control<QLineEdit>("txtMotd")->placeholderText(), "");
    EXPECT_FALSE(rig.console.text().contains("Refused by the server"));
}

struct NotConnected {
    const char* name;
    // Loads the window (with the read-back asked for) or clicks in it.
    std::function<void(SettingsRig&)> act;
};

TEST(ReadBackRefusals, NotConnectedOneBoxForEachLoadOrClick) {
    const NotConnected cases[] = {
        {"General's load", [](SettingsRig& rig) { rig.forms.show("frmDialogGeneral"); }},
        {"a game window's load", [](SettingsRig& rig) { rig.forms.show("frmDialogCoD"); }},
        {"General's team names",
         [](SettingsRig& rig) {
             auto& window = rig.show<frmDialogGeneral>(QStringLiteral("frmDialogGeneral"));
             rig.world.run(3000);
             rig.world.dialogs.clearShown();
             window.txtTeamNameAllies->setText("Good Guys");
             window.txtTeamNameAxis->setText("Bad Guys");
             SettingsRig::click(window, QStringLiteral("cmdTeamNameAxis"));
         }},
    };
    for (const NotConnected& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsRig rig(Game::CoD, QStringLiteral("cod"));
        rig.setRetrieveWhenDialog("1");
        rig.world.run(10);
        rig.channel->close();
        c.act(rig);
        rig.world.run(30000);
        EXPECT_EQ(rig.world.dialogs.messages(),
                  QStringList({"You are not connected to a server!"}));
        EXPECT_TRUE(rig.received().isEmpty());
    }
}

}  // namespace
