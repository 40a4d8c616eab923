// The connect sequence on virtual time: what each kind of g_password reply leaves in the window,
// the steps as they pass, a failure box held open, the console timers of the last step, the
// connection fields and connect on select.
#include "connect_rig.h"

#include "base/connect/connect_fields.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <functional>

namespace {

using simserver::Game;

// The box texts are compared character for character, so the \r\n breaks and the spelling count.
const QString kNoReplyBox = QStringLiteral(
    "Can't connect to the server.\r\n127.0.0.1:28960 might be down or you have entered a wrong "
    "IP addres.");
const QString kWrongPasswordBox = QStringLiteral(
    "You've entered the wrong rconpassword.\r\nCheck your rconpassword and correct it.");
const QString kNoRconBox = QStringLiteral(
    "This server has no rconpassword set.\r\n\r\nIf this is your own server follow these "
    "steps:\r\n-Go to the gameconsole of your dedicated server.\r\n-Type for CoD and CoD UO: "
    "''rconpassword hereyourpassword'' (without the '') and for CoD 2 and CoD 4: ''rcon_password "
    "hereyourpassword'' (without the '').\r\n-Press the enter button and reconnect again with ReZ "
    "Uvelvane.");

const QString kConnected = QStringLiteral("Connected with: 127.0.0.1:28960");
// The trailing blank in this and the following panel texts is part of what the window shows.
const QString kFailed = QStringLiteral("Connection error! ");
const QString kWrongDetails = QStringLiteral("Details: wrong rconpassword for: 127.0.0.1:28960 ");
const QString kNoRconDetails = QStringLiteral("Details: 127.0.0.1:28960 has no rconpassword set ");

// One kind of server and the state it must leave. An empty boxTitle marks a success and selects
// the branch the test takes. endsAtMs is virtual time from the click to the end of the sequence:
// 1600 when the login is judged a failure at the second tick, 5600 after a full run.
struct OutcomeCase {
    const char* name;
    std::function<void(ConnectRig&)> server;
    QString panel1;
    QString panel2;
    QString tag;  // panel 2's Tag
    QString status;
    QString boxTitle;  // empty: no box
    QString boxText;
    bool open;
    std::int64_t endsAtMs;
    QString gameTag;
};

// The server's password is "other", which is not the one the rig fills in.
void refuse(ConnectRig& rig, Game game) {
    rig.addServer(game, "other");
}
// An empty password stands for a server that has none set.
void noRcon(ConnectRig& rig, Game game) {
    rig.addServer(game, "");
}
// Gives the same replies to whatever command arrives, each as a datagram of its own. The list is
// captured by value because the scripted server keeps the lambda after this function has returned.
void answer(ConnectRig& rig, QStringList replies) {
    rig.addScripted([replies](const QString&) { return replies; });
}

// The row for a refused login. The empty tag is not compared, because a failure must keep the Tag
// that was there before.
OutcomeCase wrong(const char* name, std::function<void(ConnectRig&)> server) {
    return {name,
            std::move(server),
            kFailed,
            kWrongDetails,
            "",
            "Connection error!",
            "Bad rconpassword",
            kWrongPasswordBox,
            false,
            1600,
            "noco"};
}
// Differs from a refused login in the details text and the box, not in timing, status or game tag.
OutcomeCase withoutRcon(const char* name, std::function<void(ConnectRig&)> server) {
    return {name,
            std::move(server),
            kFailed,
            kNoRconDetails,
            "",
            "Connection error!",
            "No rconpassword",
            kNoRconBox,
            false,
            1600,
            "noco"};
}

// The lambdas run inside the test, on its own rig, not while the table is built. In
// ReplyAfterTheTick the query leaves at 800 ms and 900 ms of extra latency bring the answer past
// the judging tick at 1600, so it must count as no answer.
const OutcomeCase kOutcomes[] = {
    {"NoServer", [](ConnectRig&) {}, kFailed, "Details: can't connect to the selected server! ", "",
     "Not connected!", "Connection error", kNoReplyBox, false, 1600, "noco"},
    {"ReplyAfterTheTick",
     [](ConnectRig& rig) { rig.world.addServerPeer(Game::CoD4, "pw").setExtraLatencyMs(900); },
     kFailed, "Details: can't connect to the selected server! ", "", "Not connected!",
     "Connection error", kNoReplyBox, false, 1600, "noco"},
    wrong("WrongPasswordCoD", [](ConnectRig& rig) { refuse(rig, Game::CoD); }),
    wrong("WrongPasswordCoDUO", [](ConnectRig& rig) { refuse(rig, Game::CoDUO); }),
    wrong("WrongPasswordCoD2", [](ConnectRig& rig) { refuse(rig, Game::CoD2); }),
    wrong("WrongPasswordCoD4", [](ConnectRig& rig) { refuse(rig, Game::CoD4); }),
    wrong("WrongPasswordCoD4x",
          [](ConnectRig& rig) {
              // The other refusal mode must end in the same box and texts as the ordinary refusal.
              rig.addServer(Game::CoD4, "other")
                  .setRefusalMode(simserver::SimGameServer::RefusalMode::CoD4xBadRcon);
          }),
    wrong("MustLogIn",
          [](ConnectRig& rig) {
              // A reply with neither "Bad rconpassword" nor g_password in it, which still has to
              // be judged a wrong password and not a missing answer.
              answer(rig, {"You must log in with 'rcon login <password>' before using 'rcon'.\n"});
          }),
    // Another datagram in the buffer does not turn a refusal into a game password.
    wrong("RefusalWithAnotherDatagram",
          [](ConnectRig& rig) {
              // Both datagrams arrive before the judging tick. Taken alone, the second would read
              // as a private server with the password "late".
              answer(rig, {"Bad rconpassword.\n", "\"g_password\" is:\"late^7\" default:\"^7\"\n"});
          }),
    withoutRcon("NoRconPasswordCoD", [](ConnectRig& rig) { noRcon(rig, Game::CoD); }),
    withoutRcon("NoRconPasswordCoDUO", [](ConnectRig& rig) { noRcon(rig, Game::CoDUO); }),
    withoutRcon("NoRconPasswordCoD2", [](ConnectRig& rig) { noRcon(rig, Game::CoD2); }),
    withoutRcon("NoRconPasswordCoD4", [](ConnectRig& rig) { noRcon(rig, Game::CoD4); }),
    withoutRcon("ShortRconPassword",
                [](ConnectRig& rig) {
                    // This text also contains the word rconpassword, but must lead to the box
                    // about a missing password and not to the one about a wrong password.
                    answer(rig, {"No rconpassword set on server or password is shorter than 8 "
                                 "characters.\n"});
                }),
    {"Public", [](ConnectRig& rig) { rig.addServer(Game::CoD4); }, kConnected, "Details: public ",
     "", "Connected!", "", "", true, 5600, "cod4"},
    {"Private", [](ConnectRig& rig) { rig.addServer(Game::CoD2).setCvar("g_password", "secret"); },
     kConnected, "Details: private - pass: ******** ", "secret", "Connected!", "", "", true, 5600,
     "cod2"},
    // Colour codes leave the replies while connecting.
    {"PrivateWithColourCodes",
     [](ConnectRig& rig) { rig.addServer(Game::CoD).setCvar("g_password", "^1se^7cret"); },
     kConnected, "Details: private - pass: ******** ", "secret", "Connected!", "", "", true, 5600,
     "cod"},
    // Nothing names g_password: no answer to this login.
    {"UnrelatedReply", [](ConnectRig& rig) { answer(rig, {"Unknown command \"x\"\n"}); }, kFailed,
     "Details: can't connect to the selected server! ", "", "Not connected!", "Connection error",
     kNoReplyBox, false, 1600, "noco"},
};

class ConnectOutcome : public ::testing::TestWithParam<OutcomeCase> {};

// Runs one full connect for each row and then reads the window. Rows that fail and rows that
// succeed share the checks at the end, which cover what the sequence has to put back in both
// cases.
TEST_P(ConnectOutcome, LeavesTheWindowAsTheReplySays) {
    const OutcomeCase& c = GetParam();
    ConnectRig rig;
    core::frmMain& main = *rig.main();
    // The last step starts them after a success only.
    rig.world.setPref("Console", "ConsoleClear", "1");
    rig.world.setPref("Console", "ConsoleClearTime", "30");
    rig.world.setPref("Console", "ConsoleStatus", "1");
    rig.world.setPref("Console", "ConsoleStatusTime", "60");
    // A marker that tells three results apart: a public server empties it, a private one replaces
    // it with the password, and a failure leaves it.
    main.sb1->setPanelTag(2, "from before");
    // The server has to exist before the connect, as its replies are scripted in advance.
    c.server(rig);
    // Each query goes a moment after its tick, as a handler takes time on a real machine: the
    // steps keep their ticks all the same.
    rig.world.clock.setSendCost(1);

    EXPECT_EQ(rig.connect(), c.endsAtMs);

    EXPECT_EQ(main.sb1->panelText(1), c.panel1);
    EXPECT_EQ(main.sb1->panelText(2), c.panel2);
    const bool connected = c.boxTitle.isEmpty();
    // A failure leaves the Tag of an earlier private server.
    EXPECT_EQ(main.sb1->panelTag(2), connected ? c.tag : QStringLiteral("from before"));
    EXPECT_EQ(main.lblServerStatus->text(), c.status);
    EXPECT_EQ(main.GameTag(), c.gameTag);
    EXPECT_EQ(rig.channelOpen(), c.open);
    if (connected) {
        EXPECT_TRUE(rig.world.dialogs.shown().empty());
    } else {
        // Asserts instead of expecting, because front() on an empty list is undefined.
        ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
        const auto& box = rig.world.dialogs.shown().front();
        EXPECT_EQ(box.title, c.boxTitle);
        EXPECT_EQ(box.text, c.boxText);
        EXPECT_EQ(box.icon, platform::MsgIcon::Critical);
        EXPECT_EQ(box.buttons, platform::MsgButtons::Ok);
    }
    // Once the sequence has ended, the two buttons are opposites: connect is possible after a
    // failure, disconnect after a success.
    EXPECT_EQ(main.cmdConnect->isEnabled(), !connected);
    EXPECT_EQ(main.cmdDisconnect->isEnabled(), connected);
    EXPECT_EQ(main.tmrConsoleClear.enabled(), connected);
    EXPECT_EQ(main.tmrConsoleStatus.enabled(), connected);
    if (connected) {
        // The settings hold seconds and the timers take milliseconds, so 30 becomes 30000.
        EXPECT_EQ(main.tmrConsoleClear.interval(), 30000);
        EXPECT_EQ(main.tmrConsoleStatus.interval(), 60000);
    } else {
        EXPECT_EQ(main.windowTitle(), "ReZ Uvelvane 9.1 - Not Connected to a server!");
        EXPECT_TRUE(main.cmdOptionsSettings->isHidden());
    }
    // From here on the same state is due after either ending: the step timer is off, the colour
    // box is unticked, the window is usable, and the progress bar is back at 0 and hidden with the
    // server's picture and status in view again.
    EXPECT_FALSE(main.tmrConnectProcess.enabled());
    EXPECT_FALSE(main.ckColorNames->isChecked());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(main.txtConsole->toPlainText().isEmpty());
    EXPECT_TRUE(main.pbConnectProcess->isHidden());
    EXPECT_EQ(main.pbConnectProcess->value(), 0);
    EXPECT_FALSE(main.imgServerType->isHidden());
    EXPECT_FALSE(main.lblServerStatus->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Replies, ConnectOutcome, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConnectSteps, OneStepATickWithTheirTexts) {
    ConnectRig rig;
    core::frmMain& main = *rig.main();
    simserver::SimGameServer& server = rig.addServer(Game::CoD4);
    // Gives the console something to lose, so that the check for an empty console after the click
    // means something.
    main.console().append(u"old text");

    main.cmdConnect->click();
    // The action itself: the window waits for the sequence, colour codes go.
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(main.ckColorNames->isChecked());
    EXPECT_TRUE(main.txtConsole->toPlainText().isEmpty());
    EXPECT_FALSE(main.pbConnectProcess->isHidden());
    EXPECT_TRUE(main.imgServerType->isHidden());
    EXPECT_TRUE(main.lblServerStatus->isHidden());
    // Asks with isEnabledTo because the window itself is disabled now. Plain isEnabled would
    // report false for both buttons, whatever their own state.
    EXPECT_FALSE(main.cmdConnect->isEnabledTo(&main));
    EXPECT_TRUE(main.cmdDisconnect->isEnabledTo(&main));
    // The click itself sends nothing; the first query belongs to the tick at 800 ms.
    EXPECT_TRUE(server.commands().isEmpty());

    // The state right after one tick. commands is the full list the server has received so far,
    // not just what this tick added.
    struct Tick {
        std::int64_t atMs;
        int step;
        const char* panel1;
        QStringList commands;
    };
    // Steps 1, 4 and 6 send a query, while 2, 5 and 7 judge the reply and leave the panel's text
    // as it was. A successful login goes from step 2 straight to 4, so 3 does not occur here.
    const Tick ticks[] = {
        {800, 1, "Server check... ", {"g_password"}},
        {1600, 2, "Server check... ", {"g_password"}},
        {2400, 4, "Game check... ", {"g_password", "gamename"}},
        {3200, 5, "Game check... ", {"g_password", "gamename"}},
        {4000, 6, "Punkbuster check... ", {"g_password", "gamename", "sv_punkbuster"}},
        {4800, 7, "Punkbuster check... ", {"g_password", "gamename", "sv_punkbuster"}},
    };
    std::int64_t now = 0;
    for (const Tick& tick : ticks) {
        // Just before the tick nothing has moved on yet.
        rig.world.run(tick.atMs - now - 1);
        // The bar still shows the step before. That is one less, except ahead of step 4, which
        // follows step 2.
        EXPECT_EQ(main.pbConnectProcess->value(), tick.step - (tick.step == 4 ? 2 : 1))
            << tick.atMs;
        rig.world.run(1);
        now = tick.atMs;
        EXPECT_EQ(rig.sequence->step(), tick.step) << tick.atMs;
        EXPECT_EQ(main.pbConnectProcess->value(), tick.step) << tick.atMs;
        EXPECT_EQ(main.sb1->panelText(1), tick.panel1) << tick.atMs;
        // The query needs 20 ms to reach the server, so the list is read 100 ms after the tick.
        rig.world.run(100);
        now += 100;
        EXPECT_EQ(server.commands(), tick.commands) << tick.atMs;
        EXPECT_FALSE(main.isEnabled()) << tick.atMs;
    }
    // The loop ends at 4900 ms, so this runs the last 700 up to the closing tick.
    rig.world.run(5600 - now);
    EXPECT_TRUE(rig.ended());
    EXPECT_EQ(main.sb1->panelText(1), kConnected);
}

TEST(ConnectSteps, TheQueriesGoATickAndAJudgementApartInEveryGame) {
    // The send comes a millisecond after its tick: each judging step still reads its reply at
    // the very next tick, so the next query goes at the tick after that.
    for (const Game game : {Game::CoD, Game::CoDUO, Game::CoD2, Game::CoD4}) {
        SCOPED_TRACE(static_cast<int>(game));
        ConnectRig rig;
        simserver::SimGameServer& server = rig.addServer(game);
        // Makes each send take a millisecond. If the steps were timed from the end of a send and
        // not from the tick, the gaps below would drift away from 1600.
        rig.world.clock.setSendCost(1);
        EXPECT_EQ(rig.connect(), 5600);
        const auto& requests = server.requests();
        // The indexing below needs three requests, so the test must stop here if fewer arrived.
        ASSERT_GE(requests.size(), 3u);
        // Two ticks of 800 ms: one from the query to its judgement, one from there to the next
        // query.
        EXPECT_EQ(requests[1].atMs - requests[0].atMs, 1600);
        EXPECT_EQ(requests[2].atMs - requests[1].atMs, 1600);
        EXPECT_EQ(rig.main()->lblServerStatus->text(), "Connected!");
    }
}

// The lookup runs beside the steps and does not delay them. What decides is whether the answer
// comes early enough for the query and its reply to fit in before the login is judged at 1600 ms.
TEST(ConnectSteps, AHostNameIsLookedUpWithoutHoldingTheWindowOrTheSteps) {
    struct Case {
        const char* name;
        std::int64_t lookupMs;
        const char* host;
        // Arrival time, so the network's 20 ms are included. A lookup done at 500 waits for the
        // tick at 800 and gives 820; one done at 1200 is past that tick, sends at once and gives
        // 1220. At 1700 the login has already been judged.
        std::int64_t queryAtMs;  // when g_password reaches the server; 0: never
        bool connected;
    } cases[] = {
        {"answered before step 1", 500, "game.example", 820, true},
        // Step 1 comes at 800 ms all the same; its query goes out with the answer.
        {"answered after step 1", 1200, "game.example", 1220, true},
        {"answered after the login step", 1700, "game.example", 0, false},
        {"a name nobody knows", 500, "nowhere.example", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectRig rig;
        simserver::SimGameServer& server = rig.addServer(Game::CoD4);
        rig.world.network.addHostName(QStringLiteral("game.example"),
                                      QHostAddress(QStringLiteral("127.0.0.1")));
        rig.world.network.setLookupDelayMs(c.lookupMs);
        rig.fill(QLatin1String(c.host));

        rig.main()->cmdConnect->click();
        // The click returns at once: no time passed while the resolver works.
        EXPECT_EQ(rig.world.clock.nowMs(), 0);
        // The channel counts as open from the click on, before the name has an address.
        EXPECT_TRUE(rig.channelOpen());
        rig.world.run(799);
        EXPECT_EQ(rig.sequence->step(), 0);
        rig.world.run(1);
        EXPECT_EQ(rig.sequence->step(), 1);

        // runToEnd counts from its own call, and 799 + 1 ms have gone by before it.
        const std::int64_t took = rig.runToEnd() + 800;
        if (c.queryAtMs) {
            ASSERT_FALSE(server.requests().empty());
            EXPECT_EQ(server.requests().front().command, "g_password");
            EXPECT_EQ(server.requests().front().atMs, c.queryAtMs);
        }
        EXPECT_EQ(rig.main()->GameTag(), c.connected ? "cod4" : "noco");
        // A box appears exactly when the connect failed, so an empty list of dialogs equals a
        // successful connect.
        EXPECT_EQ(rig.world.dialogs.shown().empty(), c.connected);
        // The steps keep their pace: the sequence ends at its own time either way.
        EXPECT_EQ(took, c.connected ? 5600 : 1600);
    }
}

// An open message box still lets the clock run, so a step timer left on would carry on behind it.
// The probes read the sequence's state during that time.
TEST(ConnectSteps, NoStepRunsWhileAFailureBoxIsOpen) {
    ConnectRig rig;
    core::frmMain& main = *rig.main();
    simserver::SimGameServer& server = rig.addServer(Game::CoD4, "other");
    // The box opens at 1600 ms and is held for 5000, so it closes at 6600.
    rig.world.dialogs.setHoldMs(5000);

    // Looks in while the box is up, at the times steps 3 to 8 would have come.
    struct Probe {
        bool boxOpen;
        int step;
        QString panel1;
        QStringList commands;
        bool windowEnabled;
        bool channelOpen;
    };
    std::vector<Probe> probes;
    // The first five are the times of later ticks; 6500 lies just before the box closes and shows
    // that it was still open then.
    for (const std::int64_t at : {2400, 3200, 4000, 4800, 5600, 6500}) {
        rig.world.clock.schedule(at, [&] {
            // Copies the values at that moment, since by the time they are compared the sequence
            // is over and the window has changed.
            probes.push_back({rig.world.dialogs.open(), rig.sequence->step(),
                              main.sb1->panelText(1), server.commands(), main.isEnabled(),
                              rig.channelOpen()});
        });
    }

    main.cmdConnect->click();
    // The box opens at the second tick and closes 5 s later; the last step follows at once.
    EXPECT_EQ(rig.runToEnd(), 6600);

    // Without this count the loop below would pass even if no probe had run.
    ASSERT_EQ(probes.size(), 6u);
    for (const Probe& probe : probes) {
        EXPECT_TRUE(probe.boxOpen);
        // The step is still the judging one, and the panel keeps its text: the failure text
        // appears after the box has been closed.
        EXPECT_EQ(probe.step, 2);
        EXPECT_EQ(probe.panel1, "Server check... ");
        EXPECT_EQ(probe.commands, QStringList{"g_password"});
        EXPECT_FALSE(probe.windowEnabled);
        // The channel stays open behind the box and is closed by the time the sequence has ended,
        // as checked below.
        EXPECT_TRUE(probe.channelOpen);
    }
    EXPECT_EQ(main.sb1->panelText(1), kFailed);
    EXPECT_FALSE(rig.channelOpen());
    EXPECT_EQ(server.commands(), QStringList{"g_password"});
    EXPECT_EQ(rig.world.dialogs.shown().size(), 1u);
}

// Each case gives the same flag and time to the clear timer and to the status timer, so one table
// covers both.
TEST(ConnectSteps, LastStepFollowsTheConsoleSettings) {
    struct Case {
        const char* name;
        const char* flag;
        const char* seconds;
        bool before;  // the timer's state when the last step runs
        bool after;
        // In milliseconds; 0 means that the interval is not compared for this case.
        int interval;
    };
    // The Connect action switches both timers off, so "leave as it is" reads as off.
    const Case cases[] = {
        {"On", "1", "45", false, true, 45000},
        {"Off", "0", "45", false, false, 0},
        {"OtherValueLeavesIt", "yes", "45", false, false, 0},
        {"MissingKeyLeavesIt", "", "45", false, false, 0},
        {"TimeThatMakesNoIntervalKeepsTheOld", "1", "100", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectRig rig;
        core::frmMain& main = *rig.main();
        rig.addServer(Game::CoD2);
        rig.world.setPref("Console", "ConsoleClear", c.flag);
        rig.world.setPref("Console", "ConsoleClearTime", c.seconds);
        rig.world.setPref("Console", "ConsoleStatus", c.flag);
        rig.world.setPref("Console", "ConsoleStatusTime", c.seconds);
        rig.connect();
        EXPECT_EQ(main.tmrConsoleClear.enabled(), c.after);
        EXPECT_EQ(main.tmrConsoleStatus.enabled(), c.after);
        if (c.interval) {
            EXPECT_EQ(main.tmrConsoleClear.interval(), c.interval);
            EXPECT_EQ(main.tmrConsoleStatus.interval(), c.interval);
        }
    }
}

TEST(ConnectSteps, TextsComeFromTheChosenLanguage) {
    ConnectRig rig;
    core::frmMain& main = *rig.main();
    rig.addServer(Game::CoD4);
    // A language file lacking a key gives an empty text in its place.
    rig.world.setPref("Settings", "Lang", "Test");
    // Defines two keys and leaves the other message keys out, so the texts below show both a
    // translated and a missing message.
    rig.writeLanguage("Test",
                      "[StatusMessages]\r\nConnectMessage3=Serverprobe...\r\n"
                      "ConnectedWith=Verbunden mit\r\n");

    main.cmdConnect->click();
    rig.world.run(800);
    EXPECT_EQ(main.sb1->panelText(1), "Serverprobe... ");
    rig.runToEnd();
    EXPECT_EQ(main.sb1->panelText(1), "Verbunden mit: 127.0.0.1:28960");
    // The word "Details:" does not come from the language file. The missing text between it and
    // the closing blank is empty, which leaves two blanks in a row.
    EXPECT_EQ(main.sb1->panelText(2), "Details:  ");
    EXPECT_EQ(main.lblServerStatus->text(), "");
    // The caption is the same in this language, although the file has no key for it.
    EXPECT_EQ(main.windowTitle(), "ReZ Uvelvane 9.1 - Call of Duty 4");
}

// ---- the connection fields ----

TEST(ConnectFields, EmptyOrInvalidFieldsGiveOneBoxAndNothingElse) {
    struct Case {
        const char* name;
        // The last field is called name_ because name already holds the label of the case.
        QString ip, port, rcon, name_;
        QString prompt;
    };
    // The prompt has two parts, empty fields first and invalid ones after them, with a blank line
    // between when both occur.
    const QString forgot = QStringLiteral("You forgot to fill in this field(s):");
    const QString invalidPort = QStringLiteral(
        "This field is not valid:\r\n -Server Port (a whole number from 1 to 65535)");
    const QString invalidNameLine =
        QStringLiteral(" -Name (no \";\", line break or control character)");
    const QString invalidName = "This field is not valid:\r\n" + invalidNameLine;
    // Emptiness and validity are judged apart. An empty port is listed as forgotten and not as
    // invalid too, while a port of blanks counts as filled and is then refused as a number. The
    // limits are tested from outside with 0 and 65536.
    const Case cases[] = {
        {"AllEmpty", "", "", "", "",
         forgot + "\r\n -Server IP Address\r\n -Server Port\r\n -Server Rconpassword\r\n -Name"},
        {"PortAndName", "127.0.0.1", "", "pw", "", forgot + "\r\n -Server Port\r\n -Name"},
        {"RconOnly", "127.0.0.1", "28960", "", "Admin", forgot + "\r\n -Server Rconpassword"},
        {"PortNotANumber", "127.0.0.1", "abc", "pw", "Admin", invalidPort},
        {"PortOfBlanks", " ", "  ", " ", " ", invalidPort},
        {"PortZero", "127.0.0.1", "0", "pw", "Admin", invalidPort},
        {"PortTooLarge", "127.0.0.1", "65536", "pw", "Admin", invalidPort},
        {"PortWithFraction", "127.0.0.1", "28960.5", "pw", "Admin", invalidPort},
        {"EmptyNameAndInvalidPort", "127.0.0.1", "-1", "pw", "",
         forgot + "\r\n -Name\r\n\r\n" + invalidPort},
        // The name closes every say line: a command separator in it would add a command.
        {"NameWithSemicolon", "127.0.0.1", "28960", "pw", "Bob;killserver", invalidName},
        {"NameWithLineFeed", "127.0.0.1", "28960", "pw", "Bob\nkillserver", invalidName},
        {"NameWithCarriageReturn", "127.0.0.1", "28960", "pw", "Bob\rquit", invalidName},
        {"NameWithControlCharacter", "127.0.0.1", "28960", "pw", "Bob\x1b", invalidName},
        {"InvalidPortAndName", "127.0.0.1", "x", "pw", "a;b",
         "These fields are not valid:\r\n -Server Port (a whole number from 1 to 65535)\r\n" +
             invalidNameLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectRig rig;
        core::frmMain& main = *rig.main();
        rig.addServer(Game::CoD4);
        rig.fill(c.ip, c.port, c.rcon, c.name_);
        // Kept to show that a refused click leaves the panel alone; it is compared after the wait.
        const QString panel1 = main.sb1->panelText(1);

        main.cmdConnect->click();
        // Long enough for three ticks of 800 ms, so a sequence started by mistake would have sent
        // its first query by now.
        rig.world.run(3000);

        ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
        const auto& box = rig.world.dialogs.shown().front();
        EXPECT_EQ(box.text, c.prompt);
        // The title is the same for fields that are invalid and not empty.
        EXPECT_EQ(box.title, "Forgotten fields...");
        EXPECT_EQ(box.icon, platform::MsgIcon::Critical);
        EXPECT_TRUE(main.cmdConnect->isEnabled());
        EXPECT_FALSE(main.cmdDisconnect->isEnabled());
        EXPECT_FALSE(rig.channelOpen());
        EXPECT_FALSE(main.tmrConnectProcess.enabled());
        EXPECT_EQ(main.sb1->panelText(1), panel1);
        EXPECT_TRUE(rig.world.network.sent().empty());
    }
}

// The values go in the order address, port, rcon password, name. Blanks around the port are
// accepted, and both ends of the range, 1 and 65535, are valid.
TEST(ConnectFields, BlanksCountAsFilledAndThePortMayHaveThem) {
    EXPECT_EQ(base::ConnectFieldsPrompt({" ", " 28960 ", " ", " "}), "");
    EXPECT_EQ(base::ServerPort(" 28960 "), 28960);
    EXPECT_EQ(base::ServerPort("1"), 1);
    EXPECT_EQ(base::ServerPort("65535"), 65535);
    // The port must be plain decimal digits. A sign is refused although the number behind it is in
    // range, and so is the hexadecimal form, whose value would be 28896.
    EXPECT_EQ(base::ServerPort("+28960"), std::nullopt);
    EXPECT_EQ(base::ServerPort("&H70E0"), std::nullopt);
}

TEST(ConnectOnSelect, PressesConnectOnceAfter300Ms) {
    ConnectRig rig;
    core::frmMain& main = *rig.main();
    simserver::SimGameServer& server = rig.addServer(Game::CoD4);
    // Switches the timer on directly, in place of a selection in a list.
    main.tmrCOS.setEnabled(true);
    rig.world.run(299);
    EXPECT_TRUE(main.isEnabled());
    rig.world.run(1);
    // The timer must be off after its first tick; left on, it would press Connect again 300 ms
    // later.
    EXPECT_FALSE(main.tmrCOS.enabled());
    EXPECT_FALSE(main.isEnabled());
    // Reaches 1099 ms, one short of the first step at 300 + 800.
    rig.world.run(799);
    EXPECT_TRUE(server.commands().isEmpty());
    // The first step 800 ms after the press, and the network's 20 ms.
    rig.world.run(21);
    EXPECT_EQ(server.commands(), QStringList{"g_password"});
    rig.runToEnd();
    EXPECT_EQ(main.GameTag(), "cod4");
    // Counts over the whole run, so a second press during the sequence would show up as a second
    // login query.
    EXPECT_EQ(server.commands().count("g_password"), 1);
}

TEST(ConnectOnSelect, AnEmptyFieldGivesOneBox) {
    ConnectRig rig;
    core::frmMain& main = *rig.main();
    rig.fill("127.0.0.1", "28960", "pw", "");
    // The box stays up past the timer's next ticks.
    rig.world.dialogs.setHoldMs(1000);
    main.tmrCOS.setEnabled(true);
    rig.world.run(3000);
    EXPECT_EQ(rig.world.dialogs.shown().size(), 1u);
    EXPECT_FALSE(main.tmrCOS.enabled());
}

TEST(ConnectAction, FileConnectAndTheButtonRunTheSameAction) {
    ConnectRig rig;
    core::frmMain& main = *rig.main();
    rig.addServer(Game::CoD);
    main.mnuFileConnect->trigger();
    // The menu item starts the same sequence as the button, down to its length.
    EXPECT_EQ(rig.runToEnd(), 5600);
    EXPECT_EQ(main.GameTag(), "cod");
    // Never disabled: it starts the sequence anew while connected.
    EXPECT_TRUE(main.mnuFileConnect->isEnabled());
}

// Connected and idle, with the console timers off as shipped, nothing wakes the program: the
// Join game menu's items are brought up to date when it opens, not polled.
TEST(ConnectedIdle, NothingWakesTheProgram) {
    ConnectRig rig;
    rig.world.addServer(Game::CoD4, "pw");
    rig.connect();
    ASSERT_TRUE(rig.channelOpen());
    ASSERT_FALSE(rig.main()->tmrConsoleStatus.enabled());
    // Lets work left over from the connect finish, so that it does not enter the count.
    rig.world.run(1000);
    const std::uint64_t before = rig.world.clock.tasksRun();
    rig.world.run(60000);
    // Compares the clock's count of tasks run before and after a minute of virtual time. Even a
    // single poll would make the difference non-zero, so a new periodic timer that runs while
    // connected fails here.
    EXPECT_EQ(rig.world.clock.tasksRun() - before, 0u);
}

}  // namespace
