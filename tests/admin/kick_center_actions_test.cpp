// Kick Center's actions on the simulated server: each button's say line, wait and command, the
// reason history, the local bans, refusals, a second action inside the first one's wait, Kick
// All and the temporary ban time.
#include "admin_rig.h"

#include "base/transport/rcon_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using admin::frmDialogKickCenter;
using simserver::Game;

// Clicks Kick Center's buttons and compares the requests that reach the simulated server, with
// their times, and the boxes, log and ban files left behind. Listed opens the window with the
// player list read and takes out the requests this caused, so that its users see only those of
// their own action. The usual order is to select a row by client number, click, call actionEnded,
// run the clock a little further and only then look at the results. Buttons are found by object
// name, which lets the case tables hold them as plain text.
QPushButton* button(frmDialogKickCenter& window, const char* name) {
    return window.findChild<QPushButton*>(QLatin1String(name));
}

// A window with the server's players listed.
struct Listed {
    // The players must be on the server before the window reads its list. By default Bob has
    // colour codes and an address with a port, which the name and IP ban checks need, and Eve is
    // there to show that others are left alone.
    explicit Listed(
        Game game = Game::CoD, const QString& tag = QStringLiteral("cod"),
        QList<simserver::Player> players = {SimPlayer(3, QStringLiteral("^1Bob^7"),
                                                      QStringLiteral("192.168.1.20:28960")),
                                            SimPlayer(5, QStringLiteral("Eve"))})
        : rig(game, tag) {
        rig.server.setPlayers(std::move(players));
        window = rig.kickCenter();
        // A window that did not open is left null here, so that a test can report it with its own
        // assertion instead of failing inside the listing.
        if (window)
            AdminRig::listPlayers(rig.world, *window);
        // Takes the listing's requests out, so that received() and fresh() begin with the action
        // under test.
        rig.received();
    }

    AdminRig rig;
    frmDialogKickCenter* window = nullptr;
};

// One button with what it has to send for Bob and the reason "camping". The fields are filled by
// position in the table below, so their order matters.
struct ActionCase {
    const char* button;
    const char* say;
    const char* command;
    // The time between the arrivals of the say line and of the command at the server.
    int waitMs;
    // Whether the name goes into the local ban list. It is false for the IP ban, which bans an
    // address and leaves that list as it is.
    bool bans;
    // A request that comes before the say line; null for the buttons that send none.
    const char* query = nullptr;
};

// Failures name the case, not its bytes.
void PrintTo(const ActionCase& c, std::ostream* os) {
    *os << c.button;
}

// Runs the one test body below once for each row of the table.
class KickCenterAction : public testing::TestWithParam<ActionCase> {};

TEST_P(KickCenterAction, SaysThenWaitsThenSendsAndRecordsTheReason) {
    const ActionCase& c = GetParam();
    Listed listed;
    ASSERT_NE(listed.window, nullptr);
    frmDialogKickCenter& window = *listed.window;
    AdminRig& rig = listed.rig;
    ASSERT_TRUE(AdminRig::select(window, QStringLiteral("3")));
    window.cbReason->setCurrentText(QStringLiteral("camping"));

    // The click returns at once, the action going on in its continuations: the clock runs until
    // the window's chains have ended.
    button(window, c.button)->click();
    rig.actionEnded();
    rig.world.run(100);
    auto sent = rig.fresh();
    // The IP ban reads the server's list of IP bans first, to keep it.
    if (c.query) {
        // Stops here when nothing arrived, because front() and begin() below need an element.
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front().command, QString::fromLatin1(c.query));
        // With the query removed, the same two positions hold the say line and the command for all
        // the buttons.
        sent.erase(sent.begin());
    }
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, QString::fromLatin1(c.say));
    EXPECT_EQ(sent[1].command, QString::fromLatin1(c.command));
    // Comparing the two arrivals with each other leaves out the time the first request took to get
    // there.
    EXPECT_EQ(sent[1].atMs - sent[0].atMs, c.waitMs);

    // A new reason is added at the end of the history.
    EXPECT_EQ(window.cbReason->itemText(window.cbReason->count() - 1), QStringLiteral("camping"));
    EXPECT_EQ(rig.file(QStringLiteral("Logs/KickCenter/Reason.log")),
              QStringLiteral("camping\r\n"));
    // The window lists the plain name while the file keeps its colour: the player "^1Bob^7" is
    // shown as "Bob" and written as "^1Bob", without the closing ^7.
    EXPECT_EQ(items(*window.lstLocalBans),
              c.bans ? QStringList{QStringLiteral("Bob")} : QStringList());
    EXPECT_EQ(rig.file(QStringLiteral("Bans.lst")),
              c.bans ? QStringLiteral("^1Bob\r\n") : QString());
    EXPECT_TRUE(rig.world.dialogs.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, KickCenterAction,
    testing::Values(
        ActionCase{"cmdClientKick", "Say ^4||^7 Bob is kicked by Admin ^4Reason: ^7camping ^4||",
                   "clientkick \"3\"", 1000, false},
        ActionCase{"cmdClientBan", "Say ^4||^7 Bob is banned by Admin ^4Reason: ^7camping ^4||",
                   "banClient \"3\"", 2000, true},
        ActionCase{"cmdClientTempBan",
                   "Say ^4||^7 Bob is temporary banned by Admin ^4Reason: ^7camping ^4||",
                   "tempBanClient \"3\"", 1000, false},
        ActionCase{"cmdNameKick", "Say ^4||^7 Bob is kicked by Admin ^4Reason: ^7camping ^4||",
                   "kick \"Bob\"", 1000, false},
        ActionCase{"cmdNameBan", "Say ^4||^7 Bob is banned by Admin ^4Reason: ^7camping ^4||",
                   "banUser \"Bob\"", 2000, true},
        ActionCase{"cmdNameTempBan",
                   "Say ^4||^7 Bob is temporary banned by Admin ^4Reason: ^7camping ^4||",
                   "tempBanUser \"Bob\"", 1000, false},
        ActionCase{"cmdIPBan", "Say ^4||^7 Bob is banned by Admin ^4Reason: ^7camping ^4||",
                   "g_banIPs \"192.168.1.20 \"", 1000, false, "g_banIPs"}),
    [](const testing::TestParamInfo<ActionCase>& info) {
        // Skips the three letters "cmd" that all the button names begin with, so "cmdClientKick"
        // gives the test name "ClientKick".
        return std::string(info.param.button + 3);
    });

TEST(KickCenterActions, TheServerActsOnTheRightPlayer) {
    const struct {
        const char* button;
        // Setting the list of banned addresses does not drop a player who is already on the
        // server, so after the IP ban Bob is still there.
        bool bobStays;
    } cases[] = {{"cmdClientKick", false}, {"cmdNameBan", false}, {"cmdIPBan", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Listed listed;
        ASSERT_TRUE(AdminRig::select(*listed.window, QStringLiteral("3")));
        button(*listed.window, c.button)->click();
        listed.rig.actionEnded();
        // Longer than the longest wait of an action, 2 s, so that the command has been carried out
        // before the players are counted.
        listed.rig.world.run(2500);
        const auto& players = listed.rig.server.players();
        EXPECT_EQ(players.size(), c.bobStays ? 2 : 1);
        // Eve comes after Bob in the list, so she is the last one whether he was dropped or not.
        EXPECT_EQ(players.back().name, QStringLiteral("Eve"));
    }
    Listed listed;
    ASSERT_TRUE(AdminRig::select(*listed.window, QStringLiteral("3")));
    listed.window->cmdIPBan->click();
    listed.rig.actionEnded();
    listed.rig.world.run(1500);
    // The blank after the address is part of the stored value; the next ban is appended right
    // behind it.
    EXPECT_EQ(listed.rig.server.cvar(QStringLiteral("g_banIPs")), QStringLiteral("192.168.1.20 "));
}

TEST(KickCenterActions, AnIpBanKeepsTheServersEarlierIpBans) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;  // null: nothing set, with a box
    } cases[] = {
        {"two earlier bans", "10.0.0.1 10.0.0.2 ", "10.0.0.1 10.0.0.2 192.168.1.20 "},
        {"an entry without its blank", "10.0.0.1", "10.0.0.1 192.168.1.20 "},
        {"banned already", "192.168.1.20 10.0.0.1 ", "192.168.1.20 10.0.0.1 "},
        {"no room left", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listed listed;
        const QString full = QString(250, u'9') + u' ';
        // A case without a text of its own starts with the full value, and must find it unchanged
        // at the end.
        listed.rig.server.setCvar(QStringLiteral("g_banIPs"), c.before ? c.before : full);
        ASSERT_TRUE(AdminRig::select(*listed.window, QStringLiteral("3")));
        listed.window->cmdIPBan->click();
        listed.rig.actionEnded();
        listed.rig.world.run(1500);
        EXPECT_EQ(listed.rig.server.cvar(QStringLiteral("g_banIPs")),
                  c.after ? QString::fromLatin1(c.after) : full);
        // Only the case without room shows a box; an address that was banned already passes
        // silently.
        EXPECT_EQ(listed.rig.world.dialogs.messages().size(), c.after ? 0 : 1);
    }
}

TEST(KickCenterActions, WhatTheServerRefusedStaysOutOfTheLocalBanList) {
    // A server without the ban and unban commands answers "Unknown command"; the local list keeps
    // only what the server took, and shows why in a box.
    Listed listed;
    frmDialogKickCenter& window = *listed.window;
    listed.rig.server.setUnknownCommands({QStringLiteral("banClient")});
    ASSERT_TRUE(AdminRig::select(window, QStringLiteral("3")));
    window.cmdClientBan->click();
    listed.rig.actionEnded();
    listed.rig.world.run(1500);
    EXPECT_TRUE(items(*window.lstLocalBans).isEmpty());
    EXPECT_EQ(listed.rig.file(QStringLiteral("Bans.lst")), QString());
    // Checked with an assertion because the next lines read the first box.
    ASSERT_EQ(listed.rig.world.dialogs.messages().size(), 1);
    EXPECT_TRUE(listed.rig.world.dialogs.messages()[0].contains("was not added"));
    // It went, and the server refused it: the box says so, not that nothing was sent.
    EXPECT_EQ(listed.rig.world.dialogs.shown()[0].title, "Refused by the server");

    // Banned by name while the server takes it, then unbanned while it does not: it stays.
    listed.rig.server.setUnknownCommands({QStringLiteral("unbanuser")});
    ASSERT_TRUE(AdminRig::select(window, QStringLiteral("3")));
    window.cmdNameBan->click();
    listed.rig.actionEnded();
    listed.rig.world.run(1500);
    ASSERT_EQ(items(*window.lstLocalBans), QStringList{QStringLiteral("Bob")});
    // Local Unban acts on the row picked in the ban list, not on the player list.
    selectRow(*window.lstLocalBans, 0);
    window.cmdLocalUnban->click();
    listed.rig.actionEnded();
    listed.rig.world.run(1500);
    EXPECT_EQ(items(*window.lstLocalBans), QStringList{QStringLiteral("Bob")});
    EXPECT_EQ(listed.rig.file(QStringLiteral("Bans.lst")), QStringLiteral("^1Bob\r\n"));
    // The boxes add up over the test: the first is from the refused ban, the second from the
    // refused unban. The accepted ban in between showed none.
    ASSERT_EQ(listed.rig.world.dialogs.messages().size(), 2);
    EXPECT_EQ(listed.rig.world.dialogs.shown()[1].title, "Refused by the server");
}

// The list is a few seconds old: a player may have left by the time the action goes. The server
// says so, and the one refusal box quotes it; a ban leaves the local ban list as it was. A
// server that does not answer is no refusal: the box says so in its title.
TEST(KickCenterActions, AnActionOnAPlayerWhoLeftShowsTheRefusalBox) {
    const struct {
        const char* button;
        // The server's answer; none: it does not answer.
        const char* answer;
        // Part of the box's text, searched for within the message, while the title below has to
        // match as a whole.
        const char* box;
        const char* title;
    } cases[] = {
        {"cmdClientBan", "Client 3 is not active",
         "The server did not take banClient \"3\".\r\n\r\nIt said: Client 3 is not active\r\n\r\n"
         "The name \"Bob\" was not added to the local ban list.",
         "Refused by the server"},
        {"cmdNameBan", "Player Bob is not on the server",
         "It said: Player Bob is not on the server\r\n\r\nThe name \"Bob\" was not added",
         "Refused by the server"},
        {"cmdClientKick", "Client 3 is not active",
         "The server did not take clientkick \"3\".\r\n\r\nIt said: Client 3 is not active",
         "Refused by the server"},
        {"cmdNameKick", "Player Bob is not on the server",
         "The server did not take kick \"Bob\".\r\n\r\nIt said: Player Bob is not on the server",
         "Refused by the server"},
        {"cmdClientTempBan", "Client 3 is not active", "It said: Client 3 is not active",
         "Refused by the server"},
        {"cmdClientKick", nullptr,
         "The server did not answer clientkick \"3\".\r\n\r\nIt may not have taken it: nothing "
         "is shown as done.",
         "No answer from the server"},
        {"cmdClientBan", nullptr,
         "The server did not answer banClient \"3\".\r\n\r\nThe name \"Bob\" was not added to "
         "the local ban list.",
         "No answer from the server"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        AdminRig rig;
        rig.server.setPlayers({SimPlayer(3, QStringLiteral("Bob"))});
        // The file is written before the window opens, so its entry is loaded into the list. It
        // must be the only one at the end, which shows that nothing was added and nothing lost.
        rig.writeFile(QStringLiteral("Bans.lst"), "Old\r\n");
        frmDialogKickCenter& window = *rig.kickCenter();
        // The list is read while Bob is still on the server. His row therefore stays selectable
        // after he leaves, which is the stale state tested here.
        AdminRig::listPlayers(rig.world, window);
        ASSERT_TRUE(AdminRig::select(window, QStringLiteral("3")));
        // Either Bob leaves and the server refuses the command, or he stays and the server answers
        // nothing.
        if (c.answer)
            ASSERT_TRUE(rig.server.leave(3));
        else
            rig.server.setSilent(true);
        button(window, c.button)->click();
        rig.actionEnded();
        rig.world.run(1500);
        // The server's own words also appear in the console, besides being quoted in the box.
        if (c.answer) {
            EXPECT_TRUE(rig.console.text().contains(QLatin1String(c.answer)));
        }
        EXPECT_EQ(items(*window.lstLocalBans), QStringList{QStringLiteral("Old")});
        EXPECT_EQ(rig.file(QStringLiteral("Bans.lst")), QStringLiteral("Old\r\n"));
        // One box for the whole action: with a silent server the say line goes unanswered too, and
        // that adds no second box.
        ASSERT_EQ(rig.world.dialogs.messages().size(), 1);
        EXPECT_TRUE(rig.world.dialogs.messages()[0].contains(QLatin1String(c.box)))
            << rig.world.dialogs.messages()[0].toStdString();
        EXPECT_EQ(rig.world.dialogs.shown()[0].title, c.title);
    }
}

// A player may be named as the server's refusals read, and say goodbye as he is dropped: the
// reply carries his farewell chat on a line of its own, which refuses nothing. The kick is done
// without a box, the ban recorded.
TEST(KickCenterActions, APlayerNamedAsARefusalWhoSaysGoodbyeIsKickedOrBannedWithoutABox) {
    // Each name begins like an error reply, so a farewell line that starts with it looks like a
    // refusal unless chat is told apart from the answer.
    const char* const names[] = {"unknown command: x", "usage: x", "couldn't exec x"};
    const struct {
        const char* button;
        bool bans;
    } buttons[] = {{"cmdClientKick", false}, {"cmdClientBan", true}, {"cmdNameBan", true}};
    for (const char* name : names) {
        for (const auto& b : buttons) {
            SCOPED_TRACE(std::string(name) + ", " + b.button);
            simserver::Player player = SimPlayer(3, QString::fromLatin1(name));
            // The line the simulated player says as he is dropped; it comes back within the reply
            // to the kick or ban.
            player.farewell = QStringLiteral("My turkey is begging to be let out, ttfn.");
            Listed listed(Game::CoD, QStringLiteral("cod"), {player, SimPlayer(5, "Eve")});
            ASSERT_TRUE(AdminRig::select(*listed.window, QStringLiteral("3")));
            button(*listed.window, b.button)->click();
            listed.rig.actionEnded();
            listed.rig.world.run(2500);
            // Makes sure the farewell did reach the console under the misleading name. Without it
            // the missing box would prove nothing.
            EXPECT_TRUE(listed.rig.console.text().contains(QString::fromLatin1(name) +
                                                           QStringLiteral("^7\x19: My turkey")));
            ASSERT_EQ(listed.rig.server.players().size(), 1);
            EXPECT_TRUE(listed.rig.world.dialogs.shown().empty());
            // The bans are recorded under the full name, although it reads like an error; the kick
            // records nothing.
            EXPECT_EQ(listed.rig.file(QStringLiteral("Bans.lst")),
                      b.bans ? QString::fromLatin1(name) + QStringLiteral("\r\n") : QString());
        }
    }
}

// Hiding the colours in names is for the console: the ban list keeps the name the server banned,
// and the unban lifts that ban.
TEST(KickCenterActions, ABanWithColoursHiddenIsLiftedAtTheServer) {
    Listed listed(Game::CoD4, QStringLiteral("cod4"),
                  {SimPlayer(3, QStringLiteral("^1Bob")), SimPlayer(5, QStringLiteral("Eve"))});
    frmDialogKickCenter& window = *listed.window;
    listed.rig.world.setPref("Console", "ColorNames", "1");
    listed.rig.world.run(200);
    // Listed has read the players with their colours. They are read again now that the preference
    // is on, so that the ban works from a listing without them.
    AdminRig::listPlayers(listed.rig.world, window);
    // Confirms the starting point: the console text, from which the earlier listing has gone too,
    // no longer shows the colour code.
    ASSERT_FALSE(listed.rig.console.text().contains(QStringLiteral("^1Bob")));
    ASSERT_TRUE(AdminRig::select(window, QStringLiteral("3")));
    window.cmdNameBan->click();
    listed.rig.actionEnded();
    listed.rig.world.run(1500);
    // The server's ban is on the name with its code, although the console showed it without.
    EXPECT_EQ(listed.rig.server.bannedNames(), QStringList{QStringLiteral("^1Bob")});
    EXPECT_EQ(listed.rig.file(QStringLiteral("Bans.lst")), QStringLiteral("^1Bob\r\n"));
    ASSERT_EQ(items(*window.lstLocalBans), QStringList{QStringLiteral("Bob")});
    selectRow(*window.lstLocalBans, 0);
    // Takes out the requests of the ban, so that the check below sees the unban alone.
    listed.rig.received();
    window.cmdLocalUnban->click();
    listed.rig.actionEnded();
    listed.rig.world.run(1500);
    // The list row reads "Bob", but the command carries "^1Bob" as the file had it. The bare name
    // would not be the one the server banned.
    EXPECT_EQ(listed.rig.received(), QStringList{QStringLiteral("unbanuser \"^1Bob\"")});
    EXPECT_TRUE(listed.rig.server.bannedNames().isEmpty());
    // Lifting the last ban leaves the file without a line.
    EXPECT_EQ(listed.rig.file(QStringLiteral("Bans.lst")), QString());
    EXPECT_TRUE(listed.rig.world.dialogs.messages().isEmpty());
}

TEST(KickCenterActions, NoReasonAndAnEmptyReasonAreStillRecorded) {
    Listed listed;
    frmDialogKickCenter& window = *listed.window;
    AdminRig& rig = listed.rig;
    ASSERT_TRUE(AdminRig::select(window, QStringLiteral("5")));

    // The box leaves the reason out of the say line and disables the field, but the text in the
    // field is still recorded.
    window.ckNoReason->setChecked(true);
    window.cbReason->setCurrentText(QStringLiteral("typed anyway"));
    window.cmdClientKick->click();
    rig.actionEnded();
    rig.world.run(1500);
    EXPECT_FALSE(window.cbReason->isEnabled());
    window.ckNoReason->setChecked(false);
    // An empty reason with the box off is another case: the say line keeps its "Reason:" label
    // with nothing behind it.
    window.cbReason->setCurrentText(QString());
    window.cmdClientTempBan->click();
    rig.actionEnded();
    rig.world.run(1500);
    // The same empty reason again, to see whether the history drops repeats. Eve's row is still
    // selected, though the first action has kicked her, so her number goes out each time.
    window.cmdClientTempBan->click();
    rig.actionEnded();
    rig.world.run(1500);

    EXPECT_EQ(rig.received(), (QStringList{QStringLiteral("Say ^4||^7 Eve is kicked by Admin ^4||"),
                                           QStringLiteral("clientkick \"5\""),
                                           QStringLiteral("Say ^4||^7 Eve is temporary banned by "
                                                          "Admin ^4Reason: ^7 ^4||"),
                                           QStringLiteral("tempBanClient \"5\""),
                                           QStringLiteral("Say ^4||^7 Eve is temporary banned by "
                                                          "Admin ^4Reason: ^7 ^4||"),
                                           QStringLiteral("tempBanClient \"5\"")}));
    // One line for each action: the text typed while the field was off, then two empty ones.
    EXPECT_EQ(rig.file(QStringLiteral("Logs/KickCenter/Reason.log")),
              QStringLiteral("typed anyway\r\n\r\n\r\n"));
    // The three actions leave three entries; the two empty reasons are not merged.
    EXPECT_EQ(window.cbReason->count(), 3);
}

TEST(KickCenterActions, ASecondActionInsideTheFirstsWaitKeepsEachTarget) {
    // Call of Duty 4 drops a request that comes within 500 ms of the one before.
    Listed listed(Game::CoD4, QStringLiteral("cod4"));
    frmDialogKickCenter& window = *listed.window;
    AdminRig& rig = listed.rig;
    ASSERT_TRUE(AdminRig::select(window, QStringLiteral("3")));
    window.ckNoReason->setChecked(true);
    // The admin picks another player 300 ms into the ban's 2 s wait and kicks him by name.
    rig.world.clock.schedule(300, [&window] {
        AdminRig::select(window, QStringLiteral("5"));
        window.cmdNameKick->click();
    });
    const std::int64_t start = rig.world.clock.nowMs();
    window.cmdClientBan->click();
    rig.actionEnded();
    rig.world.run(100);

    const auto requests = rig.fresh();
    QStringList commands;
    QList<std::int64_t> at;
    for (const auto& request : requests) {
        commands.append(request.command);
        at.append(request.atMs - start);
        // A request that came too soon would be in the list but unanswered, so the order of the
        // commands alone would not show the loss.
        EXPECT_TRUE(request.answered) << request.command.toStdString();
    }
    // Each action is one unit: the kick's say line waits for the ban's command and its reply.
    EXPECT_EQ(commands, (QStringList{QStringLiteral("Say ^4||^7 Bob is banned by Admin ^4||"),
                                     QStringLiteral("banClient \"3\""),
                                     QStringLiteral("Say ^4||^7 Eve is kicked by Admin ^4||"),
                                     QStringLiteral("kick \"Eve\"")}));
    const int latency = 20;
    // The kick is clicked at 300 ms. Sent at once, its say line would arrive at 320 ms, only 300
    // ms after the ban's at 20 ms, and be dropped. Instead it arrives at 3020 ms, after the ban's
    // command at 2020 ms, and the kick itself follows 1000 ms later.
    EXPECT_EQ(at, (QList<std::int64_t>{latency, 2000 + latency, 3000 + latency, 4000 + latency}));
    EXPECT_TRUE(rig.server.players().isEmpty());
    // The local list gets the player who was selected when the ban was clicked.
    EXPECT_EQ(items(*window.lstLocalBans), QStringList{QStringLiteral("Bob")});
}

TEST(KickCenterActions, WithNoPlayerSelectedEveryActionIsRefused) {
    Listed listed;
    // Goes through the window's own table of actions, so an action added there is clicked here too
    // and changes the number of boxes expected below.
    for (const admin::KickAction& action : admin::KickActions())
        button(*listed.window, action.button)->click();
    listed.rig.actionEnded();
    listed.rig.world.run(3000);
    EXPECT_TRUE(listed.rig.received().isEmpty());
    const QStringList messages = listed.rig.world.dialogs.messages();
    // One box for each of the seven clicks; a refusal does not silence the next.
    EXPECT_EQ(messages, QStringList(7, QStringLiteral("Select a player first.")));
    // The refusal comes before the reason is recorded, so the log stays empty.
    EXPECT_EQ(listed.rig.file(QStringLiteral("Logs/KickCenter/Reason.log")), QString());
}

TEST(KickCenterActions, ANameThatWouldChangeTheCommandGoesOnlyByNumber) {
    // A quote would end the quoted argument early, and a semicolon separates commands. Either
    // would make the server read something other than the name.
    for (const char* name : {"Bad\"Guy", "x;quit"}) {
        SCOPED_TRACE(name);
        Listed listed(Game::CoD, QStringLiteral("cod"), {SimPlayer(4, QString::fromLatin1(name))});
        frmDialogKickCenter& window = *listed.window;
        ASSERT_TRUE(AdminRig::select(window, QStringLiteral("4")));
        window.ckNoReason->setChecked(true);
        // These clicks need no time between them, as each is refused without a request; not even
        // the say line goes out.
        for (QPushButton* byName : {window.cmdNameKick, window.cmdNameBan, window.cmdNameTempBan})
            byName->click();
        listed.rig.actionEnded();
        listed.rig.world.run(3000);
        EXPECT_TRUE(listed.rig.received().isEmpty());
        ASSERT_EQ(listed.rig.world.dialogs.messages().size(), 3);
        EXPECT_TRUE(listed.rig.world.dialogs.messages()[0].startsWith(
            QStringLiteral("The name \"%1\" was not sent").arg(QString::fromLatin1(name))));

        window.cmdClientKick->click();
        listed.rig.actionEnded();
        listed.rig.world.run(1500);
        // The say line still names the player, with both characters taken out: "BadGuy" for the
        // first name and "xquit" for the second. The kick itself carries only the number.
        QString clean = QString::fromLatin1(name);
        clean.remove(u'"').remove(u';');
        EXPECT_EQ(listed.rig.received(),
                  (QStringList{QStringLiteral("Say ^4||^7 %1 is kicked by Admin ^4||").arg(clean),
                               QStringLiteral("clientkick \"4\"")}));
        EXPECT_TRUE(listed.rig.server.players().isEmpty());
    }
}

TEST(KickCenterActions, APlayerNamedAllIsActedOnByClientNumber) {
    Listed listed(Game::CoD2, QStringLiteral("cod2"),
                  {SimPlayer(1, QStringLiteral("Ann")), SimPlayer(2, QStringLiteral("all")),
                   SimPlayer(6, QStringLiteral("Max"))});
    ASSERT_TRUE(AdminRig::select(*listed.window, QStringLiteral("2")));
    listed.window->ckNoReason->setChecked(true);
    // The button that bans by name is pressed, yet the command expected is banClient with the
    // number 2.
    listed.window->cmdNameBan->click();
    listed.rig.actionEnded();
    listed.rig.world.run(2500);
    EXPECT_EQ(listed.rig.received(), (QStringList{QStringLiteral("Say ^4||^7 all is banned by "
                                                                 "Admin ^4||"),
                                                  QStringLiteral("banClient \"2\"")}));
    // Ann and Max are still there: the ban reached the one player called "all".
    ASSERT_EQ(listed.rig.server.players().size(), 2);
    // No unbanuser could lift the ban by this name: the local list does not keep it.
    EXPECT_TRUE(items(*listed.window->lstLocalBans).isEmpty());
    EXPECT_EQ(listed.rig.file(QStringLiteral("Bans.lst")), QString());
    EXPECT_EQ(listed.rig.world.dialogs.messages(),
              QStringList{QStringLiteral("The ban of \"all\" was sent, but the name is not kept in "
                                         "the local ban list: unbanuser cannot lift a ban by this "
                                         "name.")});
}

// The servers read a name of digits as a client number first: slot 2 is another player.
TEST(KickCenterActions, ANameOfDigitsIsActedOnByClientNumber) {
    const struct {
        const char* button;
        const char* command;
    } cases[] = {
        {"cmdNameKick", "clientkick \"5\""},
        {"cmdNameBan", "banClient \"5\""},
        {"cmdNameTempBan", "tempBanClient \"5\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Client 5 is called "2" while Ann holds number 2, so a command with the name would drop
        // Ann.
        Listed listed(Game::CoD2, QStringLiteral("cod2"),
                      {SimPlayer(2, QStringLiteral("Ann")), SimPlayer(5, QStringLiteral("2"))});
        listed.window->ckNoReason->setChecked(true);
        ASSERT_TRUE(AdminRig::select(*listed.window, QStringLiteral("5")));
        button(*listed.window, c.button)->click();
        listed.rig.actionEnded();
        listed.rig.world.run(2500);
        const QStringList sent = listed.rig.received();
        // The say line comes first and the command second; both must be there before sent[1] is
        // read.
        ASSERT_EQ(sent.size(), 2);
        EXPECT_EQ(sent[1], QLatin1String(c.command));
        ASSERT_EQ(listed.rig.server.players().size(), 1);
        // Ann being left is the proof that the number went to the right player.
        EXPECT_EQ(listed.rig.server.players()[0].name, QStringLiteral("Ann"));
    }
}

TEST(KickCenterActions, ANameThatAnotherRowSharesGoesByClientNumber) {
    // The servers match a name without regard to colour codes and letter case: any of the three
    // rows' name would reach whichever of them the server finds first.
    Listed listed(Game::CoD4, QStringLiteral("cod4"),
                  {SimPlayer(1, QStringLiteral("^1Victim")), SimPlayer(4, QStringLiteral("VICTIM")),
                   SimPlayer(7, QStringLiteral("Victim")), SimPlayer(8, QStringLiteral("Other"))});
    frmDialogKickCenter& window = *listed.window;
    window.ckNoReason->setChecked(true);
    // The cases run in order on one window whose list is not read again. When number 1 is banned,
    // the other two of that name have already left the server, but their rows are still listed, so
    // the name still counts as shared.
    const struct {
        QPushButton* button;
        const char* num;
        const char* command;
    } cases[] = {
        {window.cmdNameKick, "7", "clientkick \"7\""},
        {window.cmdNameTempBan, "4", "tempBanClient \"4\""},
        {window.cmdNameBan, "1", "banClient \"1\""},
        // A name no other row has still goes by name.
        {window.cmdNameKick, "8", "kick \"Other\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(AdminRig::select(window, QLatin1String(c.num)));
        c.button->click();
        listed.rig.actionEnded();
        listed.rig.world.run(2500);
        // Taking the requests out in each round leaves exactly two for the next one.
        const QStringList sent = listed.rig.received();
        ASSERT_EQ(sent.size(), 2);
        EXPECT_EQ(sent[1], QLatin1String(c.command));
    }
    // All four are gone, so each command reached a player of its own.
    EXPECT_TRUE(listed.rig.server.players().isEmpty());
    EXPECT_TRUE(listed.rig.world.dialogs.messages().isEmpty());
}

TEST(KickCenterActions, AReasonThatWouldAddACommandIsRefused) {
    Listed listed;
    ASSERT_TRUE(AdminRig::select(*listed.window, QStringLiteral("3")));
    // The say line carries the reason, so the semicolon would end it and "quit" would follow as a
    // command.
    listed.window->cbReason->setCurrentText(QStringLiteral("bye;quit"));
    listed.window->cmdClientKick->click();
    // Kick All puts the same reason into its say line and has to refuse it as well.
    listed.window->cmdKickAll->click();
    listed.rig.actionEnded();
    listed.rig.world.run(3000);
    EXPECT_TRUE(listed.rig.received().isEmpty());
    // One box for each of the two clicks.
    EXPECT_EQ(listed.rig.world.dialogs.messages().size(), 2);
    EXPECT_EQ(listed.rig.file(QStringLiteral("Logs/KickCenter/Reason.log")), QString());
}

TEST(KickCenterActions, KickAllAnsweredNoSendsNothing) {
    Listed listed;
    // The answer is set before the click, because the question is asked while the click is
    // handled.
    listed.rig.world.dialogs.answerMessage(platform::MsgAnswer::No);
    listed.window->cmdKickAll->click();
    listed.rig.actionEnded();
    listed.rig.world.run(5000);
    EXPECT_TRUE(listed.rig.received().isEmpty());
    ASSERT_EQ(listed.rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(listed.rig.world.dialogs.shown()[0].text,
              QStringLiteral("Are you sure you want to kick everybody on the server?"));
    EXPECT_EQ(listed.rig.world.dialogs.shown()[0].title, QStringLiteral("Kick All"));
    // Both players are still on the server, which shows more than the absence of requests.
    EXPECT_EQ(listed.rig.server.players().size(), 2);
}

TEST(KickCenterActions, KickAllKicksEveryPlayerOfAFreshStatusByNumber) {
    Listed listed(Game::CoD4, QStringLiteral("cod4"),
                  {SimPlayer(0, QStringLiteral("Ann")), SimPlayer(3, QStringLiteral("all"))});
    AdminRig& rig = listed.rig;
    // Joined after the list was read.
    QList<simserver::Player> now = rig.server.players();
    // The window's list does not have this player. He can be kicked only if Kick All asks the
    // server anew.
    now.append(SimPlayer(7, QStringLiteral("Late Comer")));
    rig.server.setPlayers(now);
    listed.window->cbReason->setCurrentText(QStringLiteral("restart"));
    rig.world.dialogs.answerMessage(platform::MsgAnswer::Yes);
    listed.window->cmdKickAll->click();
    rig.actionEnded();
    rig.world.run(6000);

    QStringList commands;
    for (const auto& request : rig.fresh()) {
        commands.append(request.command);
        // A kick that the throttle dropped would leave its player on the server, so each request
        // has to have been answered.
        EXPECT_TRUE(request.answered) << request.command.toStdString();
    }
    // One say line serves for everybody, and the status comes after it. The kicks follow the fresh
    // listing, by number: 0 is a valid client, "all" is kicked as 3, and the late player is 7.
    EXPECT_EQ(commands, (QStringList{QStringLiteral("Say ^4||^7 Everybody will be kicked by Admin "
                                                    "^4Reason: ^7restart ^4||"),
                                     QStringLiteral("status"), QStringLiteral("clientkick \"0\""),
                                     QStringLiteral("clientkick \"3\""),
                                     QStringLiteral("clientkick \"7\"")}));
    EXPECT_TRUE(rig.server.players().isEmpty());
    // Kick All uses the reason in its say line but does not enter it in the reason log, unlike the
    // action on a single player.
    EXPECT_EQ(rig.file(QStringLiteral("Logs/KickCenter/Reason.log")), QString());
}

TEST(KickCenterActions, KickAllWhoseListingTheThrottleDroppedAsksAgainOrKicksNobody) {
    // Another client's request reaches the server just before Kick All's status, and before its
    // second try: the throttle drops what comes within its half second.
    struct Case {
        const char* name;
        // Counted from just before the click. Kick All asks for status about 1000 ms after its say
        // line and, if that is lost, about 1000 ms later again, so requests at 990 and 1990 ms
        // come just ahead of them.
        std::vector<std::int64_t> othersAtMs;
        bool kicked;
    };
    const Case cases[] = {
        {"dropped once", {990}, true},
        {"dropped twice", {990, 1990}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listed listed;
        AdminRig& rig = listed.rig;
        // Leaves more than the throttle's half second after the window's own listing, so that Kick
        // All's say line is not the one dropped.
        rig.world.run(600);
        for (const std::int64_t at : c.othersAtMs) {
            rig.world.clock.schedule(at, [&rig] {
                // Handed straight to the server under another password, which is how the count
                // below tells it from the window's own requests.
                rig.server.handle(
                    base::RconRequest(QStringLiteral("other"), QStringLiteral("status")),
                    rig.world.clock.nowMs());
            });
        }
        rig.world.dialogs.answerMessage(platform::MsgAnswer::Yes);
        listed.window->cmdKickAll->click();
        rig.actionEnded();
        rig.world.run(8000);

        QStringList own;
        // The server's full record is read here, including what Listed has already taken out;
        // hence the first entry is skipped below.
        for (const auto& request : rig.server.requests()) {
            if (request.password == QLatin1String("pw") && request.command == "status")
                own.append(request.answered ? "answered" : "dropped");
        }
        // The listing of the window's own Get Player Info, then Kick All's.
        const QStringList listing =
            c.kicked ? QStringList{"dropped", "answered"} : QStringList{"dropped", "dropped"};
        EXPECT_EQ(own.mid(1), listing);
        // Without a listing nobody is kicked; the rows the window already has are not used in its
        // place.
        EXPECT_EQ(rig.server.players().isEmpty(), c.kicked);
        const auto& shown = rig.world.dialogs.shown();
        // The first box is the question whether to kick everybody. The second, after two lost
        // requests, says why nothing happened.
        ASSERT_EQ(shown.size(), c.kicked ? 1u : 2u);
        if (!c.kicked) {
            EXPECT_EQ(shown[1].text,
                      "The server did not answer status, also when it was asked again.\r\n\r\n"
                      "No player list from the server: nobody was kicked.");
            EXPECT_EQ(shown[1].title, "No answer from the server");
        }
        // One datagram lost is no silent server.
        if (c.kicked) {
            EXPECT_FALSE(rig.rcon->silent());
        }
        // The console tells Kick All's listing once.
        EXPECT_EQ(rig.console.text().count("] status"), 1) << rig.console.text().toStdString();
    }
}

TEST(KickCenterActions, SetSendsTheTemporaryBanTimeAsTyped) {
    Listed listed;
    AdminRig& rig = listed.rig;
    // The field is clicked as it stands at first, which sends its starting value of 300.
    listed.window->cmdKickBanTime->click();
    rig.actionEnded();
    rig.world.run(700);
    listed.window->txtKickBanTime->setText(QStringLiteral("600"));
    listed.window->cmdKickBanTime->click();
    rig.actionEnded();
    rig.world.run(700);
    // The semicolon would add a second command, so this value is refused with a box and the 600
    // set before it stays.
    listed.window->txtKickBanTime->setText(QStringLiteral("60;quit"));
    listed.window->cmdKickBanTime->click();
    rig.actionEnded();
    rig.world.run(700);
    EXPECT_EQ(rig.received(), (QStringList{QStringLiteral("sv_kickBanTime 300"),
                                           QStringLiteral("sv_kickBanTime 600")}));
    EXPECT_EQ(rig.server.cvar(QStringLiteral("sv_kickBanTime")), QStringLiteral("600"));
    EXPECT_EQ(rig.world.dialogs.messages().size(), 1);
}

TEST(KickCenterActions, NotConnectedTheActionShowsOneBoxRecordsTheReasonAndBansNothing) {
    Listed listed;
    // Closed only after the list has been read, so that a row can still be selected and the action
    // gets as far as sending.
    listed.rig.channel->close();
    ASSERT_TRUE(AdminRig::select(*listed.window, QStringLiteral("3")));
    listed.window->cmdNameBan->click();
    listed.rig.actionEnded();
    listed.rig.world.run(2500);
    // The action would send a say line and a command, but the lost connection is told only once.
    EXPECT_EQ(listed.rig.world.dialogs.messages(),
              QStringList(1, QStringLiteral("You are not connected to a server!")));
    // No reason was given, so an empty line is recorded. The reason is written although nothing
    // could be sent, whereas a click without a selected player records nothing.
    EXPECT_EQ(listed.rig.file(QStringLiteral("Logs/KickCenter/Reason.log")),
              QStringLiteral("\r\n"));
    // The name enters the local list only when the server has taken the ban, which cannot happen
    // here.
    EXPECT_TRUE(items(*listed.window->lstLocalBans).isEmpty());
}

}  // namespace
