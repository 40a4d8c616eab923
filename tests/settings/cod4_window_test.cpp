// frmDialogCoD4 against a simulated Call of Duty 4 server: what its buttons send, its bold
// states, the 42-cvar read-back, its opening and its connection poller.
#include "read_back_values.h"
#include "settings_rig.h"

#include "base/transport/rcon_text.h"
#include "settings/model/tables.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// The window is its table on the engine.
using frmDialogCoD4 = settings::SettingsWindow;
using settings::ReadBackRow;
using settings::ReadBackRule;

// Joins a simulated CoD4 server to the window under test. Calling window() again while the window
// is open gives the same one; after a close it gives a new one.
struct CoD4Rig : SettingsRig {
    CoD4Rig() : SettingsRig(simserver::Game::CoD4, QStringLiteral("cod4")) {}
    frmDialogCoD4& window() { return show<frmDialogCoD4>(QStringLiteral("frmDialogCoD4")); }
};

// Takes its cases from the window's own table, so a switch button added there is covered without a
// change here. It proves that the window follows the table, not that the table's texts are right.
TEST(CoD4Window, EverySwitchButtonAnnouncesThenSendsAndTurnsBold) {
    CoD4Rig rig;
    frmDialogCoD4& window = rig.window();
    for (const settings::FormRow& row : settings::CoD4WindowTable().rows) {
        for (const settings::ButtonSpec& spec : row.buttons) {
            if (row.kind != settings::RowKind::Switch || !spec.name)
                continue;
            SCOPED_TRACE(spec.name);
            // Drops what earlier clicks sent, so that the count of two below belongs to this
            // button alone.
            rig.fresh();
            SettingsRig::click(window, name(spec.name));
            const auto got = rig.fresh();
            ASSERT_EQ(got.size(), 2u);
            EXPECT_EQ(got[0].command, sayLine(name(spec.announcement)));
            EXPECT_EQ(got[1].command, name(spec.command));
            // Times are those at which the server received the requests: players get the
            // announcement two seconds before the setting changes.
            EXPECT_EQ(got[1].atMs - got[0].atMs, 2000);
            // MarkedName takes any button of a group and gives the name of the group's bold one,
            // so this also fails when a neighbour stayed bold.
            EXPECT_EQ(MarkedName(window, name(spec.name)), name(spec.name));
        }
    }
}

// Spells the texts out by hand instead of reading them from the table, so a wrong entry in the
// table, which the test above would accept, fails here.
TEST(CoD4Window, SwitchTextsAsTheServerGetsThem) {
    struct Case {
        const char* button;
        const char* command;
        const char* announcement;
    } cases[] = {
        {"cmdFriendlyFireREFLECT", "scr_team_fftype 2", "Friendlyfire set to REFLECT"},
        {"cmdFriendlyFireSHARE", "scr_team_fftype 3", "Friendlyfire set to SHARED"},
        {"cmdSpectateTypeTEAMPLAYERSONLY", "scr_game_spectatetype 1",
         "Spectate Type set to TEAM/PLAYERS ONLY"},
        {"cmdSpectateTypeFree", "scr_game_spectatetype 2", "Spectate Type set to FREE"},
        {"cmdSpectateTypeDISABLED", "scr_game_spectatetype 0", "Spectate Type set to DISABLED"},
        {"cmdKillcamON", "scr_game_allowkillcam 1", "Killcam set to ON"},
        {"cmdOnlyHeadshotsON", "scr_game_onlyheadshots 1", "Only Headshots set to ON"},
        {"cmdHardpointsEnable", "scr_game_hardpoints 1", "Hardpoints ENABLED"},
        {"cmdHardpointsDisable", "scr_game_hardpoints 0", "Hardpoints DISABLED"},
        {"cmdTeamKillPointLossON", "scr_team_teamkillpointloss 1", "Teamkill Point Loss ON"},
        {"cmdVoiceChatDISABLE", "sv_voice 0", "Voice Chat DISABLE"},
        {"cmdForceAUVON", "scr_game_forceuav 1", "Force AUV set to ON"},
        {"cmdAntiLagOFF", "g_antilag 0", "Anti Lag set to OFF"},
    };
    // One rig serves all the cases: the bold checks after the loop depend on the presses adding up
    // in the order of the list.
    CoD4Rig rig;
    frmDialogCoD4& window = rig.window();
    for (const Case& c : cases) {
        rig.fresh();
        SettingsRig::click(window, name(c.button));
        EXPECT_EQ(rig.received(), QStringList({sayLine(name(c.announcement)), name(c.command)}))
            << c.button;
    }
    // The last press of a group is its only bold button.
    const auto boldOf = [&window](std::initializer_list<const char*> group) {
        // Gathers every bold button of the group rather than stopping at the first, so two bold at
        // once fail the comparison too.
        QStringList bold;
        for (const char* button : group) {
            if (window.control<QPushButton>(name(button))->font().bold())
                bold << name(button);
        }
        return bold;
    };
    // The cases press REFLECT and then SHARE, so SHARE must have taken the bold from REFLECT.
    EXPECT_EQ(boldOf({"cmdFriendlyFireON", "cmdFriendlyFireOFF", "cmdFriendlyFireREFLECT",
                      "cmdFriendlyFireSHARE"}),
              QStringList({"cmdFriendlyFireSHARE"}));
    EXPECT_EQ(boldOf({"cmdSpectateTypeFree", "cmdSpectateTypeDISABLED",
                      "cmdSpectateTypeTEAMPLAYERSONLY"}),
              QStringList({"cmdSpectateTypeDISABLED"}));
}

// The typed text is appended to the prefix unchanged. Some prefixes end in two spaces, an empty
// box leaves the bare prefix with its trailing space, and " 2.5x" keeps its leading space, which
// gives two spaces after sv_zombietime.
TEST(CoD4Window, ValuesGoOutAsTypedWithTheirOwnPrefixes) {
    struct Case {
        const char* box;
        const char* typed;
        const char* button;
        const char* command;
    } cases[] = {
        {"txtSprintTime", "6", "cmdSprintTime", "scr_player_sprinttime  6"},
        {"txtHealthRegentTime", "5", "cmdHealthRegentTime", "scr_player_healthregentime  5"},
        {"txtMaxHealth", "150", "cmdMaxHealth", "scr_player_maxhealth 150"},
        {"txtTimeOut", "", "cmdTimeOut", "sv_timeout "},
        {"txtZombieTime", " 2.5x", "cmdZombieTime", "sv_zombietime  2.5x"},
        // Unquoted, a double quote changes no command.
        {"txtTimeOut", "24\"0", "cmdTimeOut", "sv_timeout 24\"0"},
    };
    CoD4Rig rig;
    frmDialogCoD4& window = rig.window();
    for (const Case& c : cases) {
        SettingsRig::type(window, name(c.box), name(c.typed));
        SettingsRig::click(window, name(c.button));
        EXPECT_EQ(rig.received(), QStringList({name(c.command)})) << c.button;
        // Sending must not tidy up the box: it still holds exactly what was typed.
        EXPECT_EQ(window.control<QLineEdit>(name(c.box))->text(), name(c.typed));
        rig.world.run(600);
    }
    // Value buttons belong to no switch, so after all these sends the killcam group still has no
    // bold button.
    EXPECT_EQ(window.markedOf("cmdKillcamON"), nullptr);

    // The slider goes out as a whole number: at its design position, then at its right end.
    SettingsRig::click(window, "cmdVoiceChatQuality");
    rig.world.run(600);
    // Moving the slider sends nothing by itself; the two commands expected below come from the two
    // clicks, first with the design position 1 and then with 9.
    window.control<QSlider>("slrVoiceChatQuality")->setValue(9);
    SettingsRig::click(window, "cmdVoiceChatQuality");
    EXPECT_EQ(rig.received(), QStringList({"sv_voicequality 1", "sv_voicequality 9"}));
}

TEST(CoD4Window, RefusedValuesSendNothingAndNameTheirField) {
    CoD4Rig rig;
    frmDialogCoD4& window = rig.window();
    // A semicolon or a line break could end the command and start another on the server, so such a
    // value is refused whole instead of being cut down to 240.
    for (const char* typed : {"240;quit", "240\nquit", "240\r"}) {
        SettingsRig::type(window, "txtTimeOut", name(typed));
        SettingsRig::click(window, "cmdTimeOut");
    }
    EXPECT_TRUE(rig.received().isEmpty());
    const QStringList boxes = rig.world.dialogs.messages();
    // One box for each refused click. Each names the field by its caption, Time Out, not by the
    // name of the control.
    ASSERT_EQ(boxes.size(), 3);
    for (const QString& box : boxes)
        EXPECT_TRUE(box.contains("\"Time Out\"")) << box.toStdString();
}

TEST(CoD4Window, BoldOnlyOnceTheServerAnsweredTheCommand) {
    struct Case {
        const char* name;
        bool open;
        // "0" leaves announcements on and "1" turns them off. Both are tried without a connection
        // because the announced path has two things to send and must still show only one box.
        const char* ingameMess;
        int boxes;
        bool bold;
    } cases[] = {
        {"connected", true, "0", 0, true},
        {"not connected, announced", false, "0", 1, false},
        {"not connected, announcements off", false, "1", 1, false},
    };
    for (const Case& c : cases) {
        CoD4Rig rig;
        rig.world.setPref("Messages", "IngameMess", c.ingameMess);
        frmDialogCoD4& window = rig.window();
        // Closed only after the window is up, so the click itself has to notice the missing
        // connection.
        if (!c.open)
            rig.channel->close();
        SettingsRig::click(window, "cmdForceRespawnOFF");
        EXPECT_EQ(rig.world.dialogs.messages().size(), c.boxes) << c.name;
        // The command went out as the click returned; its answer is on its way.
        EXPECT_FALSE(window.control<QPushButton>("cmdForceRespawnOFF")->font().bold()) << c.name;
        // Expects the announcement and the command when connected. This call also has to stand
        // between the two bold checks: it is the only step there in which the server's answer can
        // arrive.
        EXPECT_EQ(rig.received().size(), c.open ? 2 : 0) << c.name;
        EXPECT_EQ(window.control<QPushButton>("cmdForceRespawnOFF")->font().bold(), c.bold)
            << c.name;
    }
}

TEST(CoD4Window, FullReadBackFillsEveryControlAndEndsWithStatus) {
    CoD4Rig rig;
    const auto rows = settings::CoD4ReadBack();
    // Each cvar gets a value of its own, so a value that lands in the wrong control is noticed.
    GiveDistinctValues(rig.server, rows);
    frmDialogCoD4& window = rig.window();
    // A marker that must be gone at the end, which proves that the run empties the console.
    rig.console.append(u"from before the run");
    rig.fresh();
    const std::int64_t start = rig.world.clock.nowMs();
    SettingsRig::click(window, "cmdGetServerInfo");
    EXPECT_FALSE(window.isEnabled());
    EXPECT_TRUE(window.pbGetServerInfo->isVisible());
    // The run takes two steps of 300 ms for each of the 42 cvars, one to ask and one to read, and
    // a last step for "status": 2 * 42 + 1 = 85.
    EXPECT_EQ(window.pbGetServerInfo->maximum(), 85);
    EXPECT_TRUE(window.lblGetServerInfo->isVisible());
    EXPECT_FALSE(window.cmdOK->isVisible());

    // Stops 10 ms after step 84, at 25210 ms: every value has been read, but the window must stay
    // locked until the last step. That step comes at 85 * 300 = 25500 ms, hence the 12:00:25.500
    // in the echo checked below.
    rig.world.run(300 * 84 + 10);
    EXPECT_EQ(window.pbGetServerInfo->value(), 84);
    EXPECT_FALSE(window.isEnabled());
    rig.world.run(300);

    ExpectQueriesThenStatus(rig.fresh(), rows, start);
    ExpectDistinctValuesShown(window, rows);

    // The end: console emptied before "status", so it holds only that and its answer.
    EXPECT_TRUE(rig.console.text().startsWith(base::CommandEcho("status", QTime(12, 0, 25, 500))))
        << rig.console.text().left(200).toStdString();
    EXPECT_FALSE(rig.console.text().contains("from before the run"));
    // The echoes of the run's own queries are cleared as well, not only the text from before it.
    EXPECT_FALSE(rig.console.text().contains("scr_game_allowkillcam"));
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(window.pbGetServerInfo->isVisible());
    EXPECT_EQ(window.pbGetServerInfo->value(), 0);
    EXPECT_TRUE(window.cmdGetServerInfo->isVisible());
    EXPECT_TRUE(window.cmdGetServerInfo->isEnabled());
    EXPECT_TRUE(window.cmdOK->isVisible());
    EXPECT_FALSE(window.lblGetServerInfo->isVisible());
    EXPECT_TRUE(rig.world.dialogs.messages().isEmpty());

    // A second run starts at step 1 again.
    rig.world.run(600);
    SettingsRig::click(window, "cmdGetServerInfo");
    // Just past the first step at 300 ms: the bar shows 1 and only the first query has gone out,
    // so nothing is left over from the run before.
    rig.world.run(300 + 30);
    EXPECT_EQ(window.pbGetServerInfo->value(), 1);
    EXPECT_EQ(rig.received(), QStringList({"scr_team_fftype"}));
}

TEST(CoD4Window, ReadBackKeepsWhatItCannotRead) {
    struct Case {
        const char* name;
        const char* friendlyFire;
        const char* spectate;
        const char* quality;
        const char* friendlyFireBold;  // after a press of "Off" first
        // The two groups treat an unknown value differently. Friendly fire keeps the button that
        // was bold, whereas the spectate type falls to DISABLED, as "abc" and "5" show.
        const char* spectateBold;
        // The slider ends at 9 and starts at 1. A 4.5 rounds to the even 4; 9.5 rounds to 10,
        // which is past the end, so the slider stays at 1 just as it does for 12 and "high".
        int slider;
    } cases[] = {
        {"four-way 4, slider 12", "4", "0", "12", "cmdFriendlyFireOFF", "cmdSpectateTypeDISABLED",
         1},
        {"words", "abc", "abc", "high", "cmdFriendlyFireOFF", "cmdSpectateTypeDISABLED", 1},
        {"halves to even", "2", "2", "4.5", "cmdFriendlyFireREFLECT", "cmdSpectateTypeFree", 4},
        {"9.5 is beyond the slider", "1", "5", "9.5", "cmdFriendlyFireON",
         "cmdSpectateTypeDISABLED", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, because what is tested is what the window keeps: a bold button
        // or slider position from the case before would hide a failure.
        CoD4Rig rig;
        rig.world.setPref("Messages", "IngameMess", "1");
        frmDialogCoD4& window = rig.window();
        // Gives the group a bold button to keep. The wait after it puts the next request beyond
        // the server's 500 ms throttle.
        SettingsRig::click(window, "cmdFriendlyFireOFF");
        rig.world.run(600);
        // Set only after the press, since the press itself writes scr_team_fftype on the server
        // and would overwrite the case's value.
        rig.server.setCvar("scr_team_fftype", c.friendlyFire);
        rig.server.setCvar("scr_game_spectatetype", c.spectate);
        rig.server.setCvar("sv_voicequality", c.quality);
        SettingsRig::click(window, "cmdGetServerInfo");
        rig.world.run(300 * 85 + 10);
        EXPECT_EQ(MarkedName(window, "cmdFriendlyFireON"), c.friendlyFireBold);
        EXPECT_EQ(MarkedName(window, "cmdSpectateTypeFree"), c.spectateBold);
        EXPECT_EQ(window.control<QSlider>("slrVoiceChatQuality")->value(), c.slider);
    }
}

TEST(CoD4Window, ASilentServerShowsNothingAsReadAndTheRunGoesOn) {
    CoD4Rig rig;
    rig.server.setSilent(true);
    frmDialogCoD4& window = rig.window();
    SettingsRig::click(window, "cmdGetServerInfo");
    // Unanswered queries make the run longer than its usual 25.5 s, so the test waits for the end
    // of the run, up to two minutes, instead of a fixed time.
    ASSERT_TRUE(rig.world.clock.runUntil([&] { return !window.retrieving(); }, 120000));
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(window.markedOf("cmdKillcamON"), nullptr);
    // No answer is not the same as an unreadable one: a value such as "abc" marks DISABLED, while
    // silence leaves the group with no bold button.
    EXPECT_EQ(window.markedOf("cmdSpectateTypeFree"), nullptr);
    // A box the server did not fill shows no value, the window's own design value least of all.
    EXPECT_EQ(window.control<QLineEdit>("txtTimeOut")->text(), "");
    EXPECT_EQ(window.control<QLineEdit>("txtTimeOut")->placeholderText(), "(not read)");
    EXPECT_TRUE(rig.console.text().contains("Not read from the server: "));
}

TEST(CoD4Window, AClosedChannelEndsTheRunWithOneBox) {
    CoD4Rig rig;
    frmDialogCoD4& window = rig.window();
    SettingsRig::click(window, "cmdGetServerInfo");
    // Four steps: queries at 300 and 900 ms, read at 600 and 1200. The channel closes at 1210, so
    // the step at 1500 is the first to find it closed.
    rig.world.run(300 * 4 + 10);
    rig.channel->close();
    // Time enough for all the remaining steps, so a run that went on after the box would show more
    // boxes.
    rig.world.run(300 * 85);
    EXPECT_EQ(rig.world.dialogs.messages(), QStringList({"You are not connected to a server!"}));
    EXPECT_EQ(rig.received(), QStringList({"scr_team_fftype", "scr_game_allowkillcam"}));
    EXPECT_FALSE(window.retrieving());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(window.pbGetServerInfo->isVisible());
    EXPECT_TRUE(window.cmdOK->isVisible());
}

TEST(CoD4Window, TheCloseBoxDuringARunEndsItAtTheNextStep) {
    CoD4Rig rig;
    frmDialogCoD4& window = rig.window();
    // Tells a window that was really destroyed from one that is merely no longer listed among the
    // forms.
    QPointer<frmDialogCoD4> alive(&window);
    SettingsRig::click(window, "cmdGetServerInfo");
    // Stops between the query sent at 900 ms and its reading at 1200, so the close comes while an
    // answer is still to be read.
    rig.world.run(1000);
    rig.fresh();
    window.close();
    // Would carry out a deletion already posted, without moving time, so finding the window
    // afterwards shows that the run is holding it back.
    rig.world.clock.flushEvents();
    // The run stands until its next step.
    EXPECT_EQ(rig.forms.find("frmDialogCoD4"), &window);
    rig.world.run(300);
    EXPECT_EQ(rig.forms.find("frmDialogCoD4"), nullptr);
    EXPECT_TRUE(alive.isNull());
    rig.world.run(5000);
    // No query of the run went after it: the query under way at the close, and the end's status.
    const QStringList after = rig.received();
    // The upper bound allows for the query under way at the close; the exact count is asked of
    // "status" alone.
    EXPECT_LE(after.size(), 2) << after.join(", ").toStdString();
    EXPECT_EQ(after.count("status"), 1) << after.join(", ").toStdString();
}

TEST(CoD4Window, OpeningReadsBackOnlyWhenConnectedAndAsked) {
    struct Case {
        const char* name;
        const char* tag;
        const char* retrieveWhenDialog;
        bool runs;
    } cases[] = {
        {"asked", "cod4", "1", true},       {"not connected", "noco", "1", false},
        {"not asked", "cod4", "0", false},  {"asked otherwise", "cod4", "yes", false},
        {"no key", "cod4", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoD4Rig rig;
        rig.tag = c.tag;
        // A null leaves the preference unwritten, which is a case of its own: a missing key must
        // count as not asked, like "0" and "yes".
        if (c.retrieveWhenDialog)
            rig.setRetrieveWhenDialog(c.retrieveWhenDialog);
        // The opening has started the run before the window first shows.
        auto* loaded = dynamic_cast<frmDialogCoD4*>(rig.forms.load("frmDialogCoD4"));
        ASSERT_NE(loaded, nullptr);
        // Loading and showing are separate steps. The run already stands here, so the window first
        // appears locked and with its progress bar.
        EXPECT_FALSE(loaded->isVisible());
        EXPECT_EQ(loaded->retrieving(), c.runs);
        frmDialogCoD4& window = rig.window();
        EXPECT_EQ(&window, loaded);
        EXPECT_EQ(window.isEnabled(), !c.runs);
        EXPECT_EQ(window.pbGetServerInfo->isVisible(), c.runs);
        rig.world.run(300 * 85 + 10);
        // 42 queries and the closing "status" make 43.
        EXPECT_EQ(rig.received().size(), c.runs ? 43 : 0);
        EXPECT_TRUE(window.isEnabled());

        // Showing it again while open starts nothing.
        rig.window();
        // More than three steps long: a run started by showing the window again would have sent
        // its first query at 300 ms.
        rig.world.run(1000);
        EXPECT_TRUE(rig.received().isEmpty());
    }
}

TEST(CoD4Window, TitleAndTabsFromTheLanguage) {
    CoD4Rig rig;
    frmDialogCoD4& english = rig.window();
    EXPECT_EQ(english.lblWindowTitle->text(), "Call of Duty 4 - Settings");
    EXPECT_EQ(english.windowTitle(), "Call of Duty 4");
    QStringList tabs;
    for (int i = 0; i < english.ts1->count(); ++i)
        tabs << english.ts1->tabText(i);
    EXPECT_EQ(tabs,
              QStringList({"General", "Specials", "Weapons", "Voice Chat", "Client Settings"}));
    english.close();
    // Lets the close take full effect, so that window() below builds a new window that reads the
    // new language. The reference english must not be used from here on.
    rig.world.clock.flushEvents();

    QDir(rig.world.home.root()).mkpath("Lang");
    // Only the first tab gets a German text; the others are left out on purpose for the empty
    // caption checked at the end.
    platform::WriteINI(rig.world.services.folder.languageFile("Deutsch"), "frmDialogCoD4",
                       "tabGeneral", "Allgemein");
    platform::WriteINI(rig.world.services.folder.languageFile("Deutsch"), "General", "Settings",
                       "Einstellungen");
    rig.world.setPref("Settings", "Lang", "Deutsch");
    frmDialogCoD4& german = rig.window();
    EXPECT_EQ(german.lblWindowTitle->text(), "Call of Duty 4 - Einstellungen");
    // Only the label inside the window carries the translated word; the title of the window itself
    // stays the bare game name.
    EXPECT_EQ(german.windowTitle(), "Call of Duty 4");
    EXPECT_EQ(german.ts1->tabText(0), "Allgemein");
    // A key the file lacks gives an empty caption.
    EXPECT_EQ(german.ts1->tabText(1), "");
}

TEST(CoD4Window, TabsShowOneFrameEach) {
    CoD4Rig rig;
    frmDialogCoD4& window = rig.window();
    // The order must match the tabs, since a frame is expected to be visible exactly when its
    // index here equals the current tab.
    const char* frames[] = {"frameGeneral", "frameSpecials", "frameWeapons", "frameVoiceChat",
                            "frameClientSettings"};
    // Jumps forwards and backwards instead of going in order, so a frame left visible by any
    // earlier tab is caught.
    for (int tab : {0, 3, 4, 1, 2}) {
        window.ts1->setCurrentIndex(tab);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(window.control(frames[i])->isVisible(), i == tab) << tab << frames[i];
    }
}

TEST(CoD4Window, PollerFollowsTheChannel) {
    CoD4Rig rig;
    frmDialogCoD4& window = rig.window();
    // Gives the poller time to look at the channel: the button follows the connection by polling,
    // not at the moment the channel opens or closes.
    rig.world.run(200);
    EXPECT_TRUE(window.cmdGetServerInfo->isEnabled());
    rig.channel->close();
    rig.world.run(200);
    EXPECT_FALSE(window.cmdGetServerInfo->isEnabled());
    // The setters stay usable whatever the connection.
    EXPECT_TRUE(window.control<QPushButton>("cmdKillcamON")->isEnabled());
    rig.channel->open("127.0.0.1", 28960);
    rig.world.run(200);
    EXPECT_TRUE(window.cmdGetServerInfo->isEnabled());
}

}  // namespace
