// The settings windows on the one command road, against the throttled servers of the four games:
// clicks that come close together end on the server in the order they were made, a batch and a
// read-back share the wire without a request lost, two windows' read-backs take turns, and a
// read-back says what it could not read.
#include "game_windows_rig.h"
#include "read_back_values.h"
#include "support/fresh_requests.h"

#include "settings/frm_dialog_general.h"

#include "base/transport/rcon_text.h"
#include "base/transport/request_budget.h"

#include <QLabel>
#include <QProgressBar>
#include <QSlider>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using settings::SettingsWindow;

// Runs until the window's read-back has ended (at most a minute of virtual time).
bool RunRetrieve(SettingsRig& rig, const SettingsWindow& window) {
    return rig.world.clock.runUntil([&] { return !window.retrieving(); }, 60000);
}

// Another admin's request reaches the server now: the throttle drops what comes within 500 ms.
void AnotherClientAsks(SettingsRig& rig) {
    rig.server.handle(base::RconRequest(QStringLiteral("other"), QStringLiteral("status")),
                      rig.world.clock.nowMs());
}

// Another program at the admin's address (a second tool, another admin behind the same router)
// sends at once as many requests as the server's per-address limit holds.
void AForeignSenderFillsTheLimit(SettingsRig& rig) {
    const QHostAddress here(QStringLiteral("127.0.0.1"));
    for (int i = 0; i < simserver::SimGameServer::kRateBurst; ++i)
        rig.world.network.send(
            {here, 40000}, {here, 28960},
            base::RconRequest(QStringLiteral("other"), QStringLiteral("status")));
}

// The program's requests the server received, in order (another client's left out).
std::vector<simserver::SimGameServer::Request> OwnRequests(const SettingsRig& rig) {
    std::vector<simserver::SimGameServer::Request> own;
    for (const auto& request : rig.server.requests()) {
        if (request.password != QLatin1String("other"))
            own.push_back(request);
    }
    return own;
}

// The server's end of the simulated link, whose replies can be made to take longer.
simserver::SimServerPeer& ServerEnd(SettingsRig& rig) {
    return *static_cast<simserver::SimServerPeer*>(
        rig.world.network.peerAt({QHostAddress(QStringLiteral("127.0.0.1")), 28960}));
}

// Every reply takes roundTripMs from the request's send: a server on another continent.
void SetRoundTrip(SettingsRig& rig, std::int64_t roundTripMs) {
    ServerEnd(rig).setExtraLatencyMs(roundTripMs - 2 * rig.world.network.latencyMs());
}

// Lets time pass until the server has received `count` of the program's requests (at most a
// minute); false when it did not.
bool RunUntilReceived(SettingsRig& rig, std::size_t count);

// Their commands: all of them, or those the server dropped.
QStringList OwnCommands(const SettingsRig& rig, bool droppedOnly) {
    QStringList commands;
    for (const auto& request : OwnRequests(rig)) {
        if (!droppedOnly || !request.answered)
            commands.append(request.command);
    }
    return commands;
}

bool RunUntilReceived(SettingsRig& rig, std::size_t count) {
    return rig.world.clock.runUntil([&] { return OwnRequests(rig).size() >= count; }, 60000);
}

// The read-back's queries the server received since the last look, the status at a run's end
// left out.
std::vector<simserver::SimGameServer::Request> FreshQueries(SettingsRig& rig) {
    std::vector<simserver::SimGameServer::Request> queries = rig.fresh();
    std::erase_if(queries, [](const auto& request) { return request.command == "status"; });
    return queries;
}

TEST(CommandRoad, TwoAnnouncedClicksEndOnTheLastInEveryGame) {
    struct Case {
        const char* window;
        const char* cvar;
    } cases[] = {
        {"frmDialogCoD", "setkillcam"},
        {"frmDialogCoDUO", "setkillcam"},
        {"frmDialogCoD2", "scr_killcam"},
        {"frmDialogCoD4", "scr_game_allowkillcam"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        GameRig rig(c.window);
        SettingsWindow& window = rig.window();
        rig.fresh();
        // Off 0.7 s after On, while On's announcement still waits.
        rig.world.clock.schedule(700, [&] { SettingsRig::click(window, "cmdKillcamOFF"); });
        SettingsRig::click(window, "cmdKillcamON");
        rig.world.run(10000);
        EXPECT_EQ(rig.received(),
                  QStringList({sayLine("Killcam set to ON"), QString::fromLatin1(c.cvar) + " 1",
                               sayLine("Killcam set to OFF"), QString::fromLatin1(c.cvar) + " 0"}));
        EXPECT_TRUE(AllAnswered(rig.server));
        EXPECT_EQ(rig.server.cvar(name(c.cvar)), "0");
        EXPECT_EQ(MarkedName(window, "cmdKillcamON"), "cmdKillcamOFF");
    }
}

TEST(CommandRoad, ADoubleClickOnAnAnnouncedButtonSendsOnce) {
    GameRig rig("frmDialogCoD4");
    SettingsWindow& window = rig.window();
    rig.fresh();
    rig.world.clock.schedule(150, [&] { SettingsRig::click(window, "cmdKillcamON"); });
    SettingsRig::click(window, "cmdKillcamON");
    rig.world.run(5000);
    EXPECT_EQ(rig.received(),
              QStringList({sayLine("Killcam set to ON"), "scr_game_allowkillcam 1"}));
}

TEST(CommandRoad, AnAnnouncedClickWhileDisconnectedShowsOneBoxAndQueuesNothing) {
    GameRig rig("frmDialogCoD2");
    SettingsWindow& window = rig.window();
    rig.fresh();
    rig.channel->close();
    SettingsRig::click(window, "cmdKillcamON");
    rig.world.run(5000);
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(rig.world.dialogs.shown()[0].text, "You are not connected to a server!");
    EXPECT_TRUE(rig.received().isEmpty());
    EXPECT_EQ(window.markedOf("cmdKillcamON"), nullptr);
}

TEST(CommandRoad, ABatchThenARetrieveOnCoD2DropNothingAndReadEveryValue) {
    GameRig rig("frmDialogCoD2");
    rig.world.setPref("Messages", "IngameMess", "1");
    const auto rows = rig.table().readBack;
    GiveDistinctValues(rig.server, rows);
    SettingsWindow& window = rig.window();
    rig.fresh();
    SettingsRig::click(window, "cmdSniperOnly");
    rig.world.run(450);
    SettingsRig::click(window, "cmdGetServerInfo");
    ASSERT_TRUE(RunRetrieve(rig, window));
    rig.world.run(2000);
    EXPECT_TRUE(AllAnswered(rig.server));
    EXPECT_FALSE(rig.console.text().contains("Not read from the server"));
    // Every step of the batch reached the server before its bar fell back.
    EXPECT_EQ(window.control<QProgressBar>("pbWeaponType")->value(), 0);
    EXPECT_EQ(rig.server.cvar("scr_allow_kar98ksniper"), "1");
    EXPECT_EQ(window.pbGetServerInfo->value(), 0);
}

TEST(CommandRoad, ARetrieveUnderTheQuakeThreeLimitReadsEveryValue) {
    GameRig rig("frmDialogCoD4");
    rig.server.setRateLimit(true);
    const auto rows = rig.table().readBack;
    GiveDistinctValues(rig.server, rows);
    SettingsWindow& window = rig.window();
    rig.fresh();
    SettingsRig::click(window, "cmdGetServerInfo");
    ASSERT_TRUE(RunRetrieve(rig, window));
    EXPECT_FALSE(rig.console.text().contains("Not read from the server"));
    ExpectDistinctValuesShown(window, rows);
}

TEST(CommandRoad, TwoRetrievesAtOnceTakeTurnsAndBothReadEverything) {
    SettingsRig rig(simserver::Game::CoD4, "cod4");
    rig.server.setCvar("sv_hostname", "Real name");
    rig.server.setCvar("sv_maxclients", "24");
    auto& game = rig.show<SettingsWindow>("frmDialogCoD4");
    auto& general = rig.show<SettingsWindow>("frmDialogGeneral");
    SettingsRig::click(game, "cmdGetServerInfo");
    SettingsRig::click(general, "cmdGetServerInfo");
    // The second waits, and its state label says why, whole.
    EXPECT_TRUE(general.retrieving());
    EXPECT_EQ(general.lblGetServerInfo->text(), "Waiting for another window's read-back");
    rig.world.run(10);
    EXPECT_TRUE(general.lblGetServerInfo->isVisible());
    EXPECT_GE(general.lblGetServerInfo->width(), general.lblGetServerInfo->sizeHint().width());
    EXPECT_EQ(general.pbGetServerInfo->value(), 0);
    ASSERT_TRUE(RunRetrieve(rig, game));
    ASSERT_TRUE(
        rig.world.clock.runUntil([&] { return general.pbGetServerInfo->value() > 0; }, 60000));
    EXPECT_EQ(general.lblGetServerInfo->text(), "Retrieving");
    ASSERT_TRUE(RunRetrieve(rig, general));
    EXPECT_TRUE(AllAnswered(rig.server));
    EXPECT_EQ(general.control<QLineEdit>("txtServername")->text(), "Real name");
    EXPECT_EQ(general.control<QLineEdit>("txtSlots")->text(), "24");
}

TEST(CommandRoad, ARetrieveOfASilentServerNamesWhatItCouldNotRead) {
    GameRig rig("frmDialogCoD2");
    SettingsWindow& window = rig.window();
    SettingsRig::click(window, "cmdKillcamON");
    rig.world.run(3000);
    ASSERT_EQ(MarkedName(window, "cmdKillcamON"), "cmdKillcamON");
    window.control<QLineEdit>("txtTimeOut")->setText("241");
    rig.server.setSilent(true);
    SettingsRig::click(window, "cmdGetServerInfo");
    ASSERT_TRUE(RunRetrieve(rig, window));
    const QString console = rig.console.text();
    ASSERT_TRUE(console.contains("Not read from the server: ")) << console.toStdString();
    EXPECT_TRUE(console.contains("scr_killcam")) << console.toStdString();
    // What the window showed is not what the server holds: no bold, no value.
    EXPECT_EQ(window.markedOf("cmdKillcamON"), nullptr);
    EXPECT_TRUE(window.control<QLineEdit>("txtTimeOut")->text().isEmpty());
    // Each query was asked twice before the run went on.
    QStringList asked;
    for (const auto& request : rig.server.requests())
        asked.append(request.command);
    EXPECT_EQ(asked.count("scr_killcam"), 2);
}

TEST(CommandRoad, EachRowKindKeepsARefusedValueAndGoesPlainWhenNotRead) {
    struct Case {
        const char* kind;
        const char* window;
        simserver::Game game;
        const char* tag;
        const char* cvar;
        const char* value;
        // Buttons whose switch shows the value once read.
        std::vector<const char*> marked;
        const char* box = nullptr;
        const char* slider = nullptr;
    } cases[] = {
        {"text",
         "frmDialogCoD4",
         simserver::Game::CoD4,
         "cod4",
         "sv_timeout",
         "250",
         {},
         "txtTimeOut"},
        {"on/off",
         "frmDialogCoD4",
         simserver::Game::CoD4,
         "cod4",
         "scr_game_allowkillcam",
         "1",
         {"cmdKillcamON"}},
        {"four-way",
         "frmDialogCoD4",
         simserver::Game::CoD4,
         "cod4",
         "scr_team_fftype",
         "2",
         {"cmdFriendlyFireREFLECT"}},
        {"three-way",
         "frmDialogCoD4",
         simserver::Game::CoD4,
         "cod4",
         "scr_game_spectatetype",
         "1",
         {"cmdSpectateTypeTEAMPLAYERSONLY"}},
        {"slider",
         "frmDialogCoD4",
         simserver::Game::CoD4,
         "cod4",
         "sv_voicequality",
         "5",
         {},
         nullptr,
         "slrVoiceChatQuality"},
        {"general text",
         "frmDialogGeneral",
         simserver::Game::CoD,
         "cod",
         "sv_hostname",
         "Real",
         {},
         "txtServername"},
        {"general switch with its second pair",
         "frmDialogGeneral",
         simserver::Game::CoD,
         "cod",
         "g_allowvote",
         "0",
         {"cmdVoteOFF", "cmdAllowVoteOFF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SettingsRig rig(c.game, name(c.tag));
        rig.server.setCvar(name(c.cvar), name(c.value));
        auto& window = rig.show<SettingsWindow>(name(c.window));
        const auto reading = [&] {
            return window.control<QLabel>(QStringLiteral("lblVoiceChatQualityValue"));
        };
        // Read; then refused, which keeps what the read showed; then not answered at all.
        for (const char* then : {"read", "refused", "not read"}) {
            SCOPED_TRACE(then);
            const bool read = qstrcmp(then, "not read") != 0;
            rig.server.setUnknownCommands(
                qstrcmp(then, "refused") == 0 ? QStringList({name(c.cvar)}) : QStringList());
            rig.server.setSilent(!read);
            SettingsRig::click(window, "cmdGetServerInfo");
            ASSERT_TRUE(RunRetrieve(rig, window));
            for (const char* button : c.marked) {
                const QAbstractButton* bold = window.markedOf(name(button));
                EXPECT_EQ(bold ? bold->objectName() : QString(), read ? name(button) : QString());
            }
            if (c.box) {
                const auto* box = window.control<QLineEdit>(name(c.box));
                EXPECT_EQ(box->text(), read ? name(c.value) : QString());
                EXPECT_EQ(box->placeholderText(), read ? "" : "(not read)");
            }
            if (c.slider) {
                ASSERT_NE(reading(), nullptr);
                EXPECT_EQ(reading()->text(), read ? name(c.value) : "(not read)");
                EXPECT_EQ(window.control<QSlider>(name(c.slider))->accessibleDescription(),
                          reading()->text());
            }
            rig.world.run(600);
        }
    }
}

TEST(CommandRoad, ASliderSaysWhatItsPositionIs) {
    GameRig rig("frmDialogCoD2");
    SettingsWindow& window = rig.window();
    auto* slider = window.control<QSlider>("slrVoiceChatQuality");
    auto* reading = window.control<QLabel>("lblVoiceChatQualityValue");
    ASSERT_NE(reading, nullptr);
    // Before any read its design position is nobody's value.
    EXPECT_EQ(reading->text(), "(not read)");
    slider->setValue(7);
    EXPECT_EQ(reading->text(), "7");
    // A value the slider has no position for is not shown by the position it had.
    for (const char* value : {"12", "high"}) {
        rig.server.setCvar("sv_voicequality", name(value));
        SettingsRig::click(window, "cmdGetServerInfo");
        ASSERT_TRUE(RunRetrieve(rig, window));
        EXPECT_EQ(slider->value(), 7) << value;
        EXPECT_EQ(reading->text(), "(not read)") << value;
        rig.world.run(600);
    }
}

TEST(CommandRoad, ARetrieveAsksEvery600MsInEveryGameThoughEachSendComesAfterItsTick) {
    // A query at each odd 300 ms tick, read at the next: the send a millisecond late must not
    // make the read wait a whole tick more.
    for (const GameWindow& game : GameWindows()) {
        SCOPED_TRACE(game.window);
        GameRig rig(game);
        rig.world.clock.setSendCost(1);
        SettingsWindow& window = rig.window();
        rig.fresh();
        SettingsRig::click(window, "cmdGetServerInfo");
        ASSERT_TRUE(RunRetrieve(rig, window));
        const auto requests = rig.fresh();
        // The queries, and the end's status.
        ASSERT_GT(requests.size(), 2u);
        EXPECT_EQ(requests.back().command, "status");
        for (std::size_t i = 1; i + 1 < requests.size(); ++i)
            EXPECT_EQ(requests[i].atMs - requests[i - 1].atMs, 600)
                << requests[i].command.toStdString();
        EXPECT_TRUE(AllAnswered(rig.server));
    }
}

TEST(CommandRoad, ARetrieveIntoAStoppedServerEndsWithinOneQueryAfterTheSilenceShows) {
    GameRig rig("frmDialogCoD4");
    SettingsWindow& window = rig.window();
    SettingsRig::click(window, "cmdGetServerInfo");
    rig.world.run(3000);
    rig.server.setSilent(true);
    ASSERT_TRUE(rig.world.clock.runUntil([&] { return rig.transport().silent(); }, 60000));
    const std::size_t before = rig.server.requests().size();
    ASSERT_TRUE(RunRetrieve(rig, window));
    rig.world.run(5000);
    EXPECT_LE(rig.server.requests().size(), before + 1);
    const QString console = rig.console.text();
    ASSERT_TRUE(console.contains("Not read from the server: ")) << console.toStdString();
    // The rest of the table is named too, down to its last query.
    const auto rows = rig.table().readBack;
    EXPECT_TRUE(console.contains(QLatin1String(rows[rows.size() - 1].query)))
        << console.toStdString();
}

TEST(CommandRoad, ABatchCommandTheServerDroppedGoesAgainAndIsNamedOnlyWhenThatWasLostToo) {
    struct Case {
        const char* name;
        // What happens to the server just before the batch's third step reaches it.
        std::function<void(GameRig&)> disturb;
        int tries;
        bool named;
    };
    const Case cases[] = {
        {"another client asks", [](GameRig& rig) { AnotherClientAsks(rig); }, 1, false},
        // Long enough for the step and its second try, far too short for a server that stopped
        // answering.
        {"deaf for a moment",
         [](GameRig& rig) {
             rig.server.setSilent(true);
             rig.world.run(1300);
             rig.server.setSilent(false);
         },
         2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRig rig("frmDialogCoD2");
        SettingsWindow& window = rig.window();
        rig.fresh();
        SettingsRig::click(window, "cmdSniperOnly");
        rig.world.run(2300);
        c.disturb(rig);
        rig.world.run(60000);
        const QStringList asked = OwnCommands(rig, false);
        const QStringList dropped = OwnCommands(rig, true);
        ASSERT_EQ(dropped.size(), c.tries) << asked.join(", ").toStdString();
        EXPECT_EQ(asked.count(dropped.first()), 2);
        EXPECT_EQ(asked.size(), 22);
        const QString console = rig.console.text();
        if (c.named) {
            EXPECT_EQ(console.count("The server did not answer: "), 1) << console.toStdString();
            EXPECT_TRUE(console.contains("The server did not answer: 1 of 21, " + dropped[0]))
                << console.toStdString();
        } else {
            EXPECT_FALSE(console.contains("did not answer")) << console.toStdString();
            // Every cvar holds the batch's value, the dropped one included.
            for (const QString& command : asked) {
                const QStringList words = command.split(u' ');
                ASSERT_EQ(words.size(), 2) << command.toStdString();
                EXPECT_EQ(rig.server.cvar(words[0]), words[1]) << command.toStdString();
            }
        }
        EXPECT_EQ(window.control<QProgressBar>("pbWeaponType")->value(), 0);
        // One drop costs the batch its second try, a refill period after the first, and the
        // refill period after that, no more: the steps after it keep their interval. Two in a
        // row show a server that drops requests, which sets the pace from then on.
        const auto own = OwnRequests(rig);
        const int gaps = static_cast<int>(own.size()) - 1;
        if (c.tries == 1) {
            EXPECT_LE(own.back().atMs - own.front().atMs,
                      (gaps - 2) * 800 + 2 * base::RequestBudget::kPeriodMs + 100)
                << own.back().atMs - own.front().atMs;
        }
        // The console tells each step once; a second try is marked as such.
        EXPECT_EQ(console.count("] " + dropped.first()), 1) << console.toStdString();
        EXPECT_EQ(console.count("No answer yet, sent again: " + dropped.first()), 1)
            << console.toStdString();
    }
}

TEST(CommandRoad, ADroppedSayLineIsNamedNotRepeated) {
    GameRig rig("frmDialogCoD2");
    SettingsWindow& window = rig.window();
    rig.fresh();
    AnotherClientAsks(rig);
    SettingsRig::click(window, "cmdKillcamON");
    rig.world.run(5000);
    const auto own = OwnRequests(rig);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_TRUE(own[0].command.startsWith("Say ")) << own[0].command.toStdString();
    EXPECT_FALSE(own[0].answered);
    EXPECT_EQ(own[1].command, "scr_killcam 1");
    EXPECT_TRUE(own[1].answered);
    const QString console = rig.console.text();
    EXPECT_TRUE(console.contains("The server did not answer: " + own[0].command))
        << console.toStdString();
    // The command itself was answered: its button shows what the server now holds.
    EXPECT_EQ(MarkedName(window, "cmdKillcamON"), "cmdKillcamON");
}

TEST(CommandRoad, AClickIntoASilentServerBoldsNothing) {
    GameRig rig("frmDialogCoD2");
    rig.world.setPref("Messages", "IngameMess", "1");
    SettingsWindow& window = rig.window();
    rig.server.setSilent(true);
    SettingsRig::click(window, "cmdKillcamON");
    rig.world.run(5000);
    EXPECT_EQ(window.markedOf("cmdKillcamON"), nullptr);
    // Asked twice: a cvar set leaves the server as one would.
    EXPECT_EQ(rig.received().count("scr_killcam 1"), 2);
    EXPECT_TRUE(rig.console.text().contains("The server did not answer: scr_killcam 1"));
}

TEST(CommandRoad, ASetAnotherSendersFullLimitDroppedGoesAgainWhenTheLimitHasRoom) {
    // A Quake-3-engine server: no half-second throttle, the per-address limit. The other sender
    // fills it just before the set reaches the server, which drops the set; sent again sooner
    // than the limit frees a place, it would be dropped again and lost.
    struct Case {
        const char* name;
        simserver::Game game;
        const char* tag;
        const char* window;
        const char* button;
        // When the other sender fills the limit, from the click (negative: before it).
        std::int64_t fillMs;
    };
    const Case cases[] = {
        {"a General switch", simserver::Game::CoD2, "cod2", "frmDialogGeneral",
         "cmdConsoleChatENABLED", -5},
        // Just before its third step, which goes at 2400.
        {"a weapon batch's step", simserver::Game::CoD2, "cod2", "frmDialogCoD2", "cmdSniperOnly",
         2380},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsRig rig(c.game, name(c.tag));
        rig.server.setThrottle(false);
        rig.server.setRateLimit(true);
        auto& window = rig.show<SettingsWindow>(name(c.window));
        rig.fresh();
        const std::int64_t clicked = rig.world.clock.nowMs() + std::max<std::int64_t>(0, -c.fillMs);
        rig.world.clock.schedule(std::max<std::int64_t>(0, c.fillMs),
                                 [&] { AForeignSenderFillsTheLimit(rig); });
        rig.world.clock.schedule(clicked - rig.world.clock.nowMs(),
                                 [&] { SettingsRig::click(window, name(c.button)); });
        rig.world.run(60000);

        const auto own = OwnRequests(rig);
        ASSERT_FALSE(own.empty());
        ASSERT_FALSE(OwnCommands(rig, true).isEmpty()) << "the limit dropped nothing";
        // Each dropped request went again, no sooner than the limit's refill period after it.
        for (std::size_t i = 0; i < own.size(); ++i) {
            if (own[i].answered)
                continue;
            ASSERT_LT(i + 1, own.size());
            EXPECT_EQ(own[i + 1].command, own[i].command);
            EXPECT_TRUE(own[i + 1].answered) << own[i].command.toStdString();
            EXPECT_GE(own[i + 1].atMs - own[i].atMs, base::RequestBudget::kPeriodMs);
        }
        // Every value holds on the server, the dropped one's included.
        for (const auto& request : own) {
            const QStringList words = request.command.split(u' ');
            ASSERT_EQ(words.size(), 2) << request.command.toStdString();
            EXPECT_EQ(rig.server.cvar(words[0]), words[1]) << request.command.toStdString();
        }
        const QString console = rig.console.text();
        EXPECT_FALSE(console.contains("did not answer")) << console.toStdString();
        if (c.fillMs < 0) {
            // The set was answered: its button shows what the server holds, and what comes
            // later keeps only the gap.
            EXPECT_EQ(MarkedName(window, name(c.button)), name(c.button));
            EXPECT_FALSE(rig.transport().queue().budget().limited());
            continue;
        }
        // The batch's steps kept its pace up to the other sender's burst and then, with the limit
        // kept full by a step a tick, the pace the limit allows: no step waited longer than a
        // refill period, and no more than two were dropped before that pace was found.
        EXPECT_EQ(window.control<QProgressBar>("pbWeaponType")->value(), 0);
        EXPECT_LE(OwnCommands(rig, true).size(), 2);
        for (std::size_t i = 1; i < own.size(); ++i) {
            const std::int64_t apart = own[i].atMs - own[i - 1].atMs;
            if (own[i].atMs - clicked < c.fillMs)
                EXPECT_EQ(apart, 800) << i;
            else
                EXPECT_LE(apart, base::RequestBudget::kPeriodMs) << i;
        }
    }
}

}  // namespace

namespace {

TEST(CommandRoad, AReadBackFromAServerFarAwayKeepsItsPaceAndTheLinksTime) {
    // Every reply takes 350 ms: a query is read as its reply comes and the next goes a tick
    // after that. None is taken for dropped, and no limit slows the next run.
    for (const char* windowName : {"frmDialogGeneral", "frmDialogCoD4"}) {
        SCOPED_TRACE(windowName);
        SettingsRig rig(simserver::Game::CoD4, "cod4");
        SetRoundTrip(rig, 350);
        auto& window = rig.show<SettingsWindow>(name(windowName));
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            rig.fresh();
            SettingsRig::click(window, "cmdGetServerInfo");
            ASSERT_TRUE(RunRetrieve(rig, window));
            rig.world.run(1000);
            const auto queries = FreshQueries(rig);
            ASSERT_GT(queries.size(), 10u);
            for (std::size_t i = 1; i < queries.size(); ++i)
                EXPECT_EQ(queries[i].atMs - queries[i - 1].atMs, 350 + 300)
                    << queries[i].command.toStdString();
            EXPECT_TRUE(AllAnswered(rig.server));
            EXPECT_FALSE(rig.transport().queue().budget().limited());
            const QString console = rig.console.text();
            EXPECT_FALSE(console.contains("Not read from the server")) << console.toStdString();
        }
    }
}

TEST(CommandRoad, ALongReadBackComesBackToItsPaceAfterALateOrALostReply) {
    // In the second half of a Call of Duty 4 read-back, where the program's own requests would
    // have filled a Quake-3 server's limit: a reply that comes late is no drop; a lost one slows
    // the next queries only until the server has answered enough of them in a row.
    struct Case {
        const char* name;
        // The queries (counted from 0) whose reply comes 700 ms late, or is lost.
        std::vector<std::size_t> late;
        std::vector<std::size_t> lost;
        // Of the next run's queries, how many go at the pace from its start.
        std::size_t atPaceFrom;
    };
    const Case cases[] = {
        {"a late reply", {24}, {}, 0},
        {"a late reply, then a second", {24, 30}, {}, 0},
        {"a lost reply", {}, {24}, 0},
        {"two lost within 11 s", {}, {24, 30}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRig rig("frmDialogCoD4");
        const auto rows = rig.table().readBack;
        GiveDistinctValues(rig.server, rows);
        SettingsWindow& window = rig.window();
        rig.fresh();
        SettingsRig::click(window, "cmdGetServerInfo");
        for (std::size_t query = 0; query < rows.size(); ++query) {
            const bool late = std::ranges::count(c.late, query) > 0;
            const bool lost = std::ranges::count(c.lost, query) > 0;
            if (!late && !lost)
                continue;
            ASSERT_TRUE(RunUntilReceived(rig, query));
            if (late)
                ServerEnd(rig).setExtraLatencyMs(700);
            rig.server.setSilent(lost);
            ASSERT_TRUE(RunUntilReceived(rig, query + 1));
            ServerEnd(rig).setExtraLatencyMs(0);
            rig.server.setSilent(false);
        }
        ASSERT_TRUE(RunRetrieve(rig, window));
        ExpectDistinctValuesShown(window, rows);
        const auto first = FreshQueries(rig);
        // A lost query was asked again, a late one was not.
        EXPECT_EQ(first.size(), rows.size() + c.lost.size());
        EXPECT_FALSE(rig.console.text().contains("Not read from the server"))
            << rig.console.text().toStdString();
        if (c.lost.size() < 2) {
            // The run's last queries are back at its pace.
            for (std::size_t i = first.size() - 5; i < first.size(); ++i)
                EXPECT_EQ(first[i].atMs - first[i - 1].atMs, 600) << i;
        }

        SettingsRig::click(window, "cmdGetServerInfo");
        ASSERT_TRUE(RunRetrieve(rig, window));
        const auto next = FreshQueries(rig);
        ASSERT_EQ(next.size(), rows.size());
        for (std::size_t i = std::max<std::size_t>(1, c.atPaceFrom); i < next.size(); ++i)
            EXPECT_EQ(next[i].atMs - next[i - 1].atMs, 600) << i;
        EXPECT_FALSE(rig.transport().queue().budget().limited());
        EXPECT_TRUE(AllAnswered(rig.server) == c.lost.empty());
    }
}

TEST(CommandRoad, ABatchStepNeverGoesSoonerThanItsIntervalAfterTheStepBefore) {
    // Whatever delayed a step (its second try, a reply that came while that waited, a slow
    // link, another sender's burst into the server's limit), the next keeps the batch's pace.
    struct Case {
        const char* name;
        std::function<void(GameRig&)> before;
        // What happens just before the third step reaches the server.
        std::function<void(GameRig&)> disturb;
    };
    const auto nothing = [](GameRig&) {};
    const Case cases[] = {
        {"a step dropped once", nothing, [](GameRig& rig) { AnotherClientAsks(rig); }},
        {"a step's reply late while its second try waits", nothing,
         [](GameRig& rig) {
             ServerEnd(rig).setExtraLatencyMs(700);
             rig.world.clock.schedule(100, [&rig] { ServerEnd(rig).setExtraLatencyMs(0); });
         }},
        {"every reply 350 ms late", [](GameRig& rig) { SetRoundTrip(rig, 350); }, nothing},
        {"another sender's burst into the limit",
         [](GameRig& rig) {
             rig.server.setThrottle(false);
             rig.server.setRateLimit(true);
         },
         [](GameRig& rig) { AForeignSenderFillsTheLimit(rig); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRig rig("frmDialogCoD2");
        c.before(rig);
        SettingsWindow& window = rig.window();
        rig.fresh();
        SettingsRig::click(window, "cmdSniperOnly");
        ASSERT_TRUE(RunUntilReceived(rig, 2));
        rig.world.clock.advance(780);
        c.disturb(rig);
        rig.world.run(60000);
        const auto own = OwnRequests(rig);
        ASSERT_EQ(window.control<QProgressBar>("pbWeaponType")->value(), 0);
        for (std::size_t i = 1; i < own.size(); ++i) {
            const bool again = own[i].command == own[i - 1].command;
            EXPECT_GE(own[i].atMs - own[i - 1].atMs, again ? base::RequestBudget::kPeriodMs : 800)
                << own[i].command.toStdString();
        }
        // Every step holds on the server.
        for (const auto& request : own) {
            const QStringList words = request.command.split(u' ');
            ASSERT_EQ(words.size(), 2) << request.command.toStdString();
            EXPECT_EQ(rig.server.cvar(words[0]), words[1]) << request.command.toStdString();
        }
        EXPECT_FALSE(rig.console.text().contains("did not answer"))
            << rig.console.text().toStdString();
    }
}

}  // namespace
