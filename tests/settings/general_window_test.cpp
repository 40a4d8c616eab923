// frmDialogGeneral against simulated servers of the four games: its setters and their checks,
// the team names, Kill server, its pages by game, and the long and the short read-back.
#include "marked_name.h"
#include "settings_rig.h"

#include "settings/frm_dialog_general.h"
#include "settings/model/tables.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

using settings::frmDialogGeneral;
using settings::ReadBackRow;
using settings::ReadBackRule;
using simserver::Game;

// Tags are matched exactly, and any tag not listed ends in CoD4. "noco" therefore gets a simulated
// CoD4 server, while the rig still passes the tag itself on as "noco".
Game gameOf(const QString& tag) {
    if (tag == "cod")
        return Game::CoD;
    if (tag == "coduo")
        return Game::CoDUO;
    if (tag == "cod2")
        return Game::CoD2;
    return Game::CoD4;
}

struct GeneralRig : SettingsRig {
    explicit GeneralRig(const QString& tag = QStringLiteral("cod"))
        : SettingsRig(gameOf(tag), tag) {}
    // The reference is good only while the form is open. Once a test has closed the window it asks
    // rig.forms instead of touching the reference.
    frmDialogGeneral& window() {
        return show<frmDialogGeneral>(QStringLiteral("frmDialogGeneral"));
    }
};

// Values go out as typed, without a numeric check: "abc" reaches sv_maxPing unchanged, and the
// server name keeps its outer spaces. The two remove buttons ignore their box and send an empty
// pair of quotes.
TEST(GeneralWindow, ValuesSendTheirCommands) {
    struct Case {
        const char* tag;
        // Controls are looked up by object name, so each spelling must match the form's exactly,
        // as with txtAmoutTimeOut beside cmdAmountTimeOut.
        const char* box;
        const char* typed;
        const char* button;
        // The rcon password command depends on the tag: "cod2" and "cod4" use rcon_password, the
        // other tags rconpassword.
        const char* command;
    } cases[] = {
        {"cod", "txtServername", " My Server ", "cmdServername", "sv_hostname \" My Server \""},
        {"cod", "txtMinPing", "5", "cmdMinPing", "sv_minPing 5"},
        {"cod", "txtMaxPing", "abc", "cmdMaxPing", "sv_maxPing abc"},
        {"cod", "txtMaxRate", "25000", "cmdMaxRate", "sv_maxRate 25000"},
        {"cod", "txtMotd", "Hi there", "cmdMotd", "scr_motd \"Hi there\""},
        {"cod", "txtServerPassword", "secret", "cmdServerPassword", "g_password \"secret\""},
        {"cod", "txtServerPassword", "secret", "cmdRemoveServerPassword", "g_password \"\""},
        {"cod2", "txtRconPassword", "newpw", "cmdRconPassword", "rcon_password newpw"},
        {"cod4", "txtRconPassword", "newpw", "cmdRconPassword", "rcon_password newpw"},
        {"cod", "txtRconPassword", "newpw", "cmdRconPassword", "rconpassword newpw"},
        {"coduo", "txtRconPassword", "newpw", "cmdRconPassword", "rconpassword newpw"},
        {"noco", "txtRconPassword", "newpw", "cmdRconPassword", "rconpassword newpw"},
        {"cod", "txtReconnectLimit", "5", "cmdReconnectLimit", "sv_reconnectlimit 5"},
        {"cod", "txtKickBanTime", "60", "cmdKickBanTime", "sv_kickbantime 60"},
        {"cod", "txtPvtSlotPass", "p", "cmdPvtSlotPass", "sv_privatePassword \"p\""},
        {"cod", "txtPvtSlotPass", "p", "cmdPvtSlotRemove", "sv_privatePassword \"\""},
        {"cod", "txtPvtSlotNumber", "4", "cmdPvtSlotNumber", "sv_privateClients \"4\""},
        {"cod", "txtNumberTimeOut", "2", "cmdNumberTimeOut", "g_timeoutsAllowed 2"},
        {"cod", "txtLenghtTimeOut", "3", "cmdLenghtTimeOut", "g_timeoutLength 3"},
        {"cod", "txtTimeBetweenTimeOut", "4", "cmdTimeBetweenTimeOut", "g_timeoutRecovery 4"},
        {"cod", "txtAmoutTimeOut", "5", "cmdAmountTimeOut", "g_timeoutBank 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SCOPED_TRACE(c.tag);
        // A new rig for each case, so that the received list starts empty and an earlier case's
        // text cannot be what gets sent.
        GeneralRig rig(c.tag);
        frmDialogGeneral& window = rig.window();
        SettingsRig::type(window, name(c.box), name(c.typed));
        SettingsRig::click(window, name(c.button));
        // The whole list is compared, so a second, unexpected command fails the case as well.
        EXPECT_EQ(rig.received(), QStringList({name(c.command)}));
        // The box keeps its text, and no value turns anything bold.
        EXPECT_EQ(window.control<QLineEdit>(name(c.box))->text(), name(c.typed));
        EXPECT_FALSE(window.control<QPushButton>(name(c.button))->font().bold());
    }
}

// One window serves all the clicks. The first loop holds the window to its table; the second holds
// a few buttons to literal commands.
TEST(GeneralWindow, SwitchesAnnounceExceptConsoleChat) {
    GeneralRig rig;
    frmDialogGeneral& window = rig.window();
    for (const settings::FormRow& row : settings::GeneralWindowTable().rows) {
        for (const settings::ButtonSpec& spec : row.buttons) {
            // The table also has rows of other kinds and button slots without a name; neither can
            // be clicked as a switch.
            if (row.kind != settings::RowKind::Switch || !spec.name)
                continue;
            SCOPED_TRACE(spec.name);
            // Past the server's gap after the click before.
            rig.world.run(600);
            // Called to discard what has arrived so far, so that the next call returns this
            // click's commands alone.
            rig.fresh();
            SettingsRig::click(window, name(spec.name));
            const auto got = rig.fresh();
            if (spec.announcement) {
                // Fatal, because the lines below index both entries.
                ASSERT_EQ(got.size(), 2u);
                EXPECT_EQ(got[0].command, sayLine(name(spec.announcement)));
                // The announcement goes first and the command follows two simulated seconds later,
                // so players read the message before the setting changes.
                EXPECT_EQ(got[1].atMs - got[0].atMs, 2000);
            } else {
                ASSERT_EQ(got.size(), 1u);
            }
            // back() suits both branches: it is the second entry after an announcement and the
            // sole one without.
            EXPECT_EQ(got.back().command, name(spec.command));
            EXPECT_TRUE(window.control<QPushButton>(name(spec.name))->font().bold());
        }
    }

    // The loop above takes its expected texts from the same table the window is built on, so a
    // wrong entry there could pass unnoticed. These literals pin some of them independently.
    struct Case {
        const char* button;
        QStringList sent;
    } cases[] = {
        {"cmdCheatCodesON", {sayLine("Cheatcodes ENABLED"), "sv_cheats 1"}},
        {"cmdCheatCodesOFF", {sayLine("Cheatcodes DISABLED"), "sv_cheats 0"}},
        {"cmdConsoleChatENABLED", {"sv_disableClientConsole 1"}},
        {"cmdConsoleChatDISABLED", {"sv_disableClientConsole 0"}},
        {"cmdAllowAnonymousYES", {sayLine("Allow Anonymous set to YES"), "sv_allowAnonymous 1"}},
        {"cmdVoteCBanOFF",
         {sayLine("Vote Tempban client set to OFF"), "g_allowvotetempbanclient 0"}},
    };
    for (const Case& c : cases) {
        rig.world.run(600);
        rig.fresh();
        SettingsRig::click(window, name(c.button));
        EXPECT_EQ(rig.received(), c.sent) << c.button;
    }
}

// Both pairs send g_allowvote, yet the bold mark belongs to the pair that was clicked. Turning the
// cvar off through cmdAllowVoteOFF thus leaves cmdVoteON bold.
TEST(GeneralWindow, TheTwoVotePairsAreSeparate) {
    GeneralRig rig;
    frmDialogGeneral& window = rig.window();
    // Each bolds once the server has answered its command.
    SettingsRig::click(window, "cmdVoteON");
    rig.world.run(100);
    // Either button of a pair can be used to ask for its mark: asking with cmdVoteOFF answers
    // cmdVoteON.
    EXPECT_EQ(MarkedName(window, "cmdVoteOFF"), "cmdVoteON");
    // The pair not yet clicked has no mark at all, although its cvar has just been set.
    EXPECT_EQ(window.markedOf("cmdAllowVoteON"), nullptr);
    SettingsRig::click(window, "cmdAllowVoteOFF");
    rig.world.run(100);
    EXPECT_EQ(MarkedName(window, "cmdVoteOFF"), "cmdVoteON");
    EXPECT_EQ(rig.received(), QStringList({sayLine("Vote set to ON"), "g_allowvote 1",
                                           sayLine("Vote set to OFF"), "g_allowvote 0"}));
}

// A double quote would end a quoted value early, and ";" or a line break would start another
// command. The rcon password goes out unquoted, so a space is refused there too.
TEST(GeneralWindow, RefusedValuesSendNothingAndNameTheirField) {
    struct Case {
        const char* box;
        const char* typed;
        const char* button;
        // The label as the message quotes it. For the team names it is the box at fault, not the
        // button: cmdTeamNameAxis sends both names, and a bad one in either holds back both.
        const char* field;
    } cases[] = {
        {"txtServername", "a\"b", "cmdServername", "\"Server Name\""},
        {"txtMotd", "Hi;quit", "cmdMotd", "\"Motd\""},
        {"txtSlots", "10\nquit", "cmdSlots", "\"Number of slots (1-64)\""},
        {"txtServerPassword", "a\"b", "cmdServerPassword", "\"Server Password\""},
        {"txtRconPassword", "two words", "cmdRconPassword", "\"Rcon Password\""},
        {"txtRconPassword", "a\"b", "cmdRconPassword", "\"Rcon Password\""},
        {"txtPvtSlotNumber", "4\"", "cmdPvtSlotNumber", "\"Number of private slots\""},
        {"txtTeamNameAllies", "Good\"Guys", "cmdTeamNameAxis", "\"Allies\""},
        {"txtTeamNameAxis", "Bad;Guys", "cmdTeamNameAxis", "\"Axis\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        GeneralRig rig;
        frmDialogGeneral& window = rig.window();
        SettingsRig::type(window, name(c.box), name(c.typed));
        SettingsRig::click(window, name(c.button));
        // Long enough for a delayed command to show up, such as the second team name, which
        // follows the first by a second.
        rig.world.run(2000);
        EXPECT_TRUE(rig.received().isEmpty());
        const QStringList boxes = rig.world.dialogs.messages();
        // Exactly one box also settles the order of the checks. In the team name cases the other
        // box is still empty and unread, yet no question about an empty value appears, so the
        // characters are checked first.
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(name(c.field))) << boxes[0].toStdString();
        EXPECT_EQ(rig.world.dialogs.shown()[0].title, "Not sent");
    }
}

TEST(GeneralWindow, RefusalsInEnglishUnderALanguageFileThatPredatesThem) {
    GeneralRig rig;
    QDir(rig.world.home.root()).mkpath("Lang");
    const QString file = rig.world.services.folder.languageFile("Deutsch");
    // The file translates the label and nothing else. The message must then combine the translated
    // label, without its colon, with the built-in English text.
    platform::WriteINI(file, "frmDialogGeneral", "lblMotd", "Nachricht:");
    // Chosen before the window is opened, so that the form comes up with the translated label.
    rig.world.setPref("Settings", "Lang", "Deutsch");
    frmDialogGeneral& window = rig.window();
    SettingsRig::type(window, "txtMotd", "Hi;quit");
    SettingsRig::click(window, "cmdMotd");
    EXPECT_TRUE(rig.received().isEmpty());
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(rig.world.dialogs.shown()[0].text,
              "The value of \"Nachricht\" was not sent: a line break or \";\" in it would make "
              "the server run another command.");
    EXPECT_EQ(rig.world.dialogs.shown()[0].title, "Not sent");
}

// The Axis box is read when its command is sent, not at the click: "Blues" at the click, "Reds"
// from 500 ms on, and "Reds" is what goes at 1000 ms.
TEST(GeneralWindow, TeamNamesOneSecondApartWithTheAxisNameOfThatMoment) {
    GeneralRig rig;
    frmDialogGeneral& window = rig.window();
    window.txtTeamNameAllies->setText("Good Guys");
    window.txtTeamNameAxis->setText("Blues");
    rig.fresh();
    const std::int64_t start = rig.world.clock.nowMs();
    // Scheduled before the click, so that the change falls halfway into the one-second wait.
    rig.world.clock.schedule(500, [&window] { window.txtTeamNameAxis->setText("Reds"); });
    SettingsRig::click(window, "cmdTeamNameAxis");
    const auto got = rig.fresh();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].command, "g_teamname_allies \"Good Guys\"");
    EXPECT_EQ(got[1].command, "g_teamname_axis \"Reds\"");
    // The 20 ms is the simulated delay before a command reaches the server; the read-back test
    // adds the same amount to its times.
    EXPECT_EQ(got[0].atMs - start, 20);
    EXPECT_EQ(got[1].atMs - got[0].atMs, 1000);
}

// Closing must not lose the second command, or the server would be left with a new Allies name and
// an old Axis one. The name sent is the one in the box at the moment of closing.
TEST(GeneralWindow, TeamNamesBothGoWhenTheWindowIsClosedInsideTheWait) {
    struct Case {
        const char* name;
        // Typed into the Axis box just before the close, if anything.
        const char* axisThen;
        // The Axis name that goes.
        const char* axis;
    } cases[] = {
        {"closed", nullptr, "Blues"},
        {"the Axis name changed, then closed", "Reds", "Reds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneralRig rig;
        frmDialogGeneral& window = rig.window();
        window.txtTeamNameAllies->setText("Good Guys");
        window.txtTeamNameAxis->setText("Blues");
        rig.fresh();
        // Capturing the window and the case by reference works because the clock passes 500 ms
        // within this iteration, while both still exist.
        rig.world.clock.schedule(500, [&window, &c] {
            if (c.axisThen)
                window.txtTeamNameAxis->setText(QLatin1String(c.axisThen));
            window.close();
        });
        SettingsRig::click(window, "cmdTeamNameAxis");
        // Runs past the time the Axis name was due, so a command that was lost, or sent twice,
        // would show.
        rig.world.run(2000);
        EXPECT_EQ(rig.forms.find("frmDialogGeneral"), nullptr);
        const QString axis = QLatin1String(c.axis);
        EXPECT_EQ(rig.received(), QStringList({"g_teamname_allies \"Good Guys\"",
                                               "g_teamname_axis \"" + axis + '"'}));
        // The cvar shows that the server also carried the command out, not merely that it arrived.
        EXPECT_EQ(rig.server.cvar("g_teamname_axis"), axis);
        EXPECT_TRUE(rig.world.dialogs.messages().isEmpty());
    }
}

// The question comes before the announcement: after a No, not even the shutdown message reaches
// the players.
TEST(GeneralWindow, KillserverAsksFirst) {
    struct Case {
        platform::MsgAnswer answer;
        QStringList sent;
    } cases[] = {
        {platform::MsgAnswer::No, {}},
        {platform::MsgAnswer::Yes, {sayLine("Server is shutting down"), "killserver"}},
    };
    for (const Case& c : cases) {
        GeneralRig rig;
        frmDialogGeneral& window = rig.window();
        // The answer is queued before the click, because the box is answered from this queue as
        // soon as it appears.
        rig.world.dialogs.answerMessage(c.answer);
        SettingsRig::click(window, "cmdKillserver");
        ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
        EXPECT_EQ(rig.world.dialogs.shown()[0].text,
                  "Are you sure you want to shut down the server?");
        EXPECT_EQ(rig.world.dialogs.shown()[0].title, "Killserver!");
        EXPECT_EQ(rig.world.dialogs.shown()[0].buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(rig.received(), c.sent);
    }
}

// For "cod2" and "cod4" the voting and time-out tabs both lead to frameNonCoD24; the other tags
// have a page for each.
TEST(GeneralWindow, VotingAndTimeOutPagesByGame) {
    struct Case {
        const char* tag;
        const char* voting;
        const char* timeOut;
    } cases[] = {
        {"noco", "frameVoting", "frameCoDCoDUOCoD2"},  {"cod", "frameVoting", "frameCoDCoDUOCoD2"},
        {"coduo", "frameVoting", "frameCoDCoDUOCoD2"}, {"cod2", "frameNonCoD24", "frameNonCoD24"},
        {"cod4", "frameNonCoD24", "frameNonCoD24"},
    };
    const char* frames[] = {"frameGeneral", "frameOther", "frameVoting", "frameCoDCoDUOCoD2",
                            "frameNonCoD24"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        GeneralRig rig(c.tag);
        frmDialogGeneral& window = rig.window();
        // Indexed by tab number, so the order here is the order of the tabs.
        const char* expected[] = {"frameGeneral", "frameOther", c.voting, c.timeOut};
        // Out of order and back to the first, so that a page left visible by the tab before is
        // noticed.
        for (int tab : {0, 2, 1, 3, 0}) {
            window.ts1->setCurrentIndex(tab);
            for (const char* frame : frames) {
                // Every frame is checked on every tab: one must be visible and the other four
                // hidden. The names are compared by content, as equal literals need not share an
                // address.
                EXPECT_EQ(window.control(name(frame))->isVisible(),
                          qstrcmp(frame, expected[tab]) == 0)
                    << tab << frame;
            }
        }
    }
}

// A value for each step that tells the steps apart; odd switches 1, even ones 0.
QString serverValue(const ReadBackRow& row, int k) {
    if (row.rule == ReadBackRule::Switch)
        return k % 2 ? "1" : "0";
    return QStringLiteral("v%1").arg(k);
}

// Expects the first `filled` rows to show what serverValue() gave them and the switches after that
// to carry no mark. Text boxes beyond `filled` are not checked.
void checkFilled(frmDialogGeneral& window, std::span<const ReadBackRow> rows, int filled) {
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        const ReadBackRow& row = rows[k];
        SCOPED_TRACE(row.query);
        if (row.rule == ReadBackRule::Switch) {
            QAbstractButton* marked = window.markedOf(name(row.controls[0]));
            if (k >= filled) {
                EXPECT_EQ(marked, nullptr);
                continue;
            }
            // A fatal failure leaves this helper only; the calling test carries on with its next
            // line.
            ASSERT_NE(marked, nullptr);
            // controls[0] is the button for 1 and controls[1] the one for 0. Row 9, if a switch,
            // was set to 1 and must mark controls[0].
            EXPECT_EQ(marked->objectName(), name(row.controls[k % 2 ? 0 : 1]));
            // Some queries drive a second pair of buttons, which has to follow the same value.
            if (row.also[0]) {
                EXPECT_EQ(MarkedName(window, name(row.also[0])), name(row.also[k % 2 ? 0 : 1]));
            }
        } else if (k < filled) {
            EXPECT_EQ(window.control<QLineEdit>(name(row.controls[0]))->text(),
                      QStringLiteral("v%1").arg(k));
        }
    }
}

// Queries go out on odd steps of 300 ms and "status" closes the run. With n queries the last step
// is 2n + 1: 33 give 67, 20 give 41.
TEST(GeneralWindow, LongAndShortReadBack) {
    struct Case {
        const char* tag;
        int queries;
        int lastStep;
        const char* rconQuery;
    } cases[] = {
        {"cod", 33, 67, "rconPassword"},
        {"coduo", 33, 67, "rconPassword"},
        {"cod2", 20, 41, "rcon_Password"},
        {"cod4", 20, 41, "rcon_Password"},
    };
    const auto rows = settings::GeneralReadBack();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        GeneralRig rig(c.tag);
        // All rows are set even for the short run, so that a switch marked beyond its 20 queries
        // would be caught by checkFilled().
        for (int k = 0; k < static_cast<int>(rows.size()); ++k)
            rig.server.setCvar(name(rows[k].query), serverValue(rows[k], k));
        // The password cvars stay as they are, or the server would refuse the admin.
        rig.server.setCvar(c.rconQuery, "pw");
        frmDialogGeneral& window = rig.window();
        rig.fresh();
        const std::int64_t start = rig.world.clock.nowMs();
        SettingsRig::click(window, "cmdGetServerInfo");
        EXPECT_EQ(window.pbGetServerInfo->maximum(), c.lastStep);
        // The short run ends in the tick after its last parse, as the long one does: "status"
        // comes 600 ms after the last query, beyond the 500 ms within which Call of Duty 2 and
        // 4 drop a request.
        const int endStep = c.queries == 20 ? 41 : 67;
        // Stops 100 ms short of the end to pin the exact length: for 67 steps the run is still
        // going at 20000 ms and over at 20100 ms.
        rig.world.run(300 * endStep - 100);
        EXPECT_TRUE(window.retrieving());
        rig.world.run(100);
        EXPECT_FALSE(window.retrieving());

        const auto got = rig.fresh();
        // One more than the queries, for the closing "status".
        ASSERT_EQ(static_cast<int>(got.size()), c.queries + 1);
        for (int k = 0; k < c.queries; ++k) {
            // Row 7 is the rcon password, whose query is spelled by game; the other queries go out
            // as the table has them.
            EXPECT_EQ(got[k].command, k == 7 ? name(c.rconQuery) : name(rows[k].query));
            // For k = 0 this is 320 ms, for k = 1 it is 920 ms: one query every two steps.
            EXPECT_EQ(got[k].atMs - start, 300 * (2 * k + 1) + 20);
        }
        EXPECT_EQ(got.back().command, "status");
        EXPECT_EQ(got.back().atMs - start, 300 * endStep + 20);
        EXPECT_GE(got.back().atMs - got[c.queries - 1].atMs, 500);
        EXPECT_TRUE(got.back().answered);
        // The console the run emptied shows the players.
        EXPECT_TRUE(rig.console.text().contains("map: ")) << rig.console.text().toStdString();

        // The rcon password came back as it is; every other value as set.
        EXPECT_EQ(window.control<QLineEdit>("txtRconPassword")->text(), "pw");
        // Row 7 was given "pw" instead of its pattern value. Once that is checked, the box gets
        // "v7" so that checkFilled() needs no exception for it.
        window.control<QLineEdit>("txtRconPassword")->setText("v7");
        checkFilled(window, rows, c.queries);
        // The end of a run restores the window: usable again, the progress bar hidden and back at
        // 0, and cmdOK in view.
        EXPECT_TRUE(window.isEnabled());
        EXPECT_FALSE(window.pbGetServerInfo->isVisible());
        EXPECT_EQ(window.pbGetServerInfo->value(), 0);
        EXPECT_TRUE(window.cmdOK->isVisible());
    }
}

TEST(GeneralWindow, ReadBackFromASilentServer) {
    GeneralRig rig;
    rig.world.setPref("Messages", "IngameMess", "1");
    frmDialogGeneral& window = rig.window();
    // What the window showed before the server stopped answering.
    SettingsRig::click(window, "cmdCheatCodesOFF");
    rig.world.run(600);
    rig.server.setSilent(true);
    SettingsRig::click(window, "cmdGetServerInfo");
    // The limit only keeps a run that never ends from hanging the test; it is far above the 20100
    // ms a long run takes when the server answers.
    ASSERT_TRUE(rig.world.clock.runUntil([&] { return !window.retrieving(); }, 120000));
    // The server reported nothing, so nothing shows as read: the design texts and the bold of
    // the click before go, and the console names what was not read.
    for (const char* box : {"txtServername", "txtSlots", "txtReconnectLimit", "txtKickBanTime"})
        EXPECT_EQ(window.control<QLineEdit>(name(box))->text(), "") << box;
    for (const ReadBackRow& row : settings::GeneralReadBack()) {
        if (row.rule == ReadBackRule::Switch) {
            EXPECT_EQ(window.markedOf(name(row.controls[0])), nullptr) << row.query;
        }
    }
    const QString console = rig.console.text();
    // Only the start of the list is pinned, in query order; the names after the first two are left
    // open.
    EXPECT_TRUE(console.contains("Not read from the server: sv_hostname, sv_maxclients"))
        << console.toStdString();
}

TEST(GeneralWindow, BeforeAnyReadNoBoxShowsADesignText) {
    for (const char* tag : {"noco", "cod", "cod4"}) {
        SCOPED_TRACE(tag);
        GeneralRig rig(name(tag));
        frmDialogGeneral& window = rig.window();
        for (const settings::FormRow& row : settings::GeneralWindowTable().rows) {
            // Rows without an input box have nothing to read back.
            if (!row.input)
                continue;
            const auto* box = window.control<QLineEdit>(name(row.input));
            ASSERT_NE(box, nullptr) << row.input;
            EXPECT_EQ(box->text(), "") << row.input;
            EXPECT_EQ(box->placeholderText(), "(not read)") << row.input;
        }
        // Set sends what the box shows, never the window's design text; of a box that shows
        // "(not read)" only after a Yes, as it would blank the server's value.
        rig.world.dialogs.answerMessage(platform::MsgAnswer::No);
        // The answers are used in order: the No stops cmdServername, the Yes lets cmdSlots send
        // its command with nothing after the space.
        rig.world.dialogs.answerMessage(platform::MsgAnswer::Yes);
        SettingsRig::click(window, "cmdServername");
        SettingsRig::click(window, "cmdSlots");
        rig.world.run(1200);
        EXPECT_EQ(rig.received(), QStringList({"sv_maxclients "}));
        ASSERT_EQ(rig.world.dialogs.shown().size(), 2u);
        EXPECT_EQ(rig.world.dialogs.shown()[0].text, "Set sv_hostname to an empty value?");
        EXPECT_EQ(rig.world.dialogs.shown()[0].buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(rig.world.dialogs.shown()[1].text, "Set sv_maxclients to an empty value?");
    }
}

// Only a box that shows "(not read)" asks: an empty value the server gave, or a read one emptied,
// goes at once; one the read-back could not read asks again.
TEST(GeneralWindow, SetOfAnUnreadEmptyValueAsksFirst) {
    GeneralRig rig;
    // Makes the server report an empty name, which has to count as read.
    rig.server.setCvar("sv_hostname", "");
    frmDialogGeneral& window = rig.window();
    SettingsRig::click(window, "cmdGetServerInfo");
    ASSERT_TRUE(rig.world.clock.runUntil([&] { return !window.retrieving(); }, 60000));
    auto* hostname = window.control<QLineEdit>("txtServername");
    EXPECT_EQ(hostname->text(), "");
    // The placeholder is what tells the two empty states apart: gone after a successful read,
    // "(not read)" otherwise.
    EXPECT_EQ(hostname->placeholderText(), "");
    rig.fresh();
    rig.world.dialogs.clearShown();
    SettingsRig::click(window, "cmdServername");
    // The other way to an empty value: this box was filled by the read-back and is then emptied by
    // hand.
    SettingsRig::type(window, "txtMotd", "");
    SettingsRig::click(window, "cmdMotd");
    rig.world.run(1200);
    EXPECT_EQ(rig.received(), QStringList({"sv_hostname \"\"", "scr_motd \"\""}));
    EXPECT_TRUE(rig.world.dialogs.shown().empty());

    // Read again from a silent server: unread once more.
    rig.server.setSilent(true);
    SettingsRig::click(window, "cmdGetServerInfo");
    ASSERT_TRUE(rig.world.clock.runUntil([&] { return !window.retrieving(); }, 120000));
    // Answering again before the click, so that it is the No, not the silence, that explains why
    // nothing arrives.
    rig.server.setSilent(false);
    rig.fresh();
    rig.world.dialogs.clearShown();
    rig.world.dialogs.answerMessage(platform::MsgAnswer::No);
    SettingsRig::click(window, "cmdServername");
    rig.world.run(600);
    EXPECT_TRUE(rig.received().isEmpty());
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(rig.world.dialogs.shown()[0].text, "Set sv_hostname to an empty value?");

    // The team names, which no read-back fills, ask for an empty one before either goes.
    window.txtTeamNameAllies->setText("Reds");
    rig.world.dialogs.answerMessage(platform::MsgAnswer::No);
    SettingsRig::click(window, "cmdTeamNameAxis");
    // Longer than the second between the two names, so neither of them can still be on its way.
    // The No about the Axis name holds back the filled-in Allies name too.
    rig.world.run(1600);
    EXPECT_TRUE(rig.received().isEmpty());
    // The list was not cleared since the hostname question, so the newest entry is the one to look
    // at.
    EXPECT_EQ(rig.world.dialogs.shown().back().text, "Set g_teamname_axis to an empty value?");
}

TEST(GeneralWindow, OpeningTitleAndAutomaticReadBack) {
    GeneralRig rig;
    // Set before loading, because loading the form is what starts the automatic read-back.
    rig.setRetrieveWhenDialog("1");
    auto* loaded = dynamic_cast<frmDialogGeneral*>(rig.forms.load("frmDialogGeneral"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->retrieving());
    // Loading does not show the form, so the read-back is under way before the user sees the
    // window.
    EXPECT_FALSE(loaded->isVisible());
    frmDialogGeneral& window = rig.window();
    // The window stays disabled while values are still coming in, so nothing can be set from
    // half-filled boxes.
    EXPECT_FALSE(window.isEnabled());
    EXPECT_EQ(window.lblWindowTitle->text(), "General");
    EXPECT_EQ(window.windowTitle(), "General");
    EXPECT_EQ(window.size(), QSize(489, 657));
    EXPECT_TRUE(window.control("frameGeneral")->isVisible());
}

TEST(GeneralWindow, ClosingDuringAnAnnouncementStillSendsTheCommand) {
    GeneralRig rig;
    frmDialogGeneral& window = rig.window();
    // Halfway through the two seconds between the announcement and its command. Players have been
    // told of the change by then, so the command must still follow although the form is gone.
    rig.world.clock.schedule(1000, [&window] { window.close(); });
    SettingsRig::click(window, "cmdPureNO");
    EXPECT_EQ(rig.received(), QStringList({sayLine("Pure set to NO"), "sv_pure 0"}));
    EXPECT_EQ(rig.forms.find("frmDialogGeneral"), nullptr);
}

}  // namespace
