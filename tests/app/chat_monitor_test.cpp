// The chat monitor in the assembled program on the simulated world: connecting to a PunkBuster
// server registers and starts our UCON client, the server's chat reaches the chat box through
// it, bad words and advertising draw the profile's actions, joins and leaves their notes, and
// Disconnect ends the client and leaves nothing of it behind.
#include "chat_rig.h"

#include "admin/chat/chat_log_pass.h"
#include "admin/model/chat/ucon_setup.h"
#include "catalogue/prefs.h"
#include "core/services/chat_monitor.h"
#include "platform/appended_file.h"
#include "platform/fake_stop_signals.h"
#include "ucon/ucon_ini.h"
#include "ucon/ucon_stream.h"

#include <QFile>
#include <QPushButton>

#include <csignal>
#include <functional>

#include <gtest/gtest.h>

namespace {

using simserver::Game;

const QString M(QChar(0x00FA));
const QString kSay = QStringLiteral("say ^7ReZ UV 9.1 ^4|| ");

simserver::Player player(int slot, const QString& name) {
    simserver::Player row;
    row.slot = slot;
    row.name = name;
    row.address = QStringLiteral("10.0.0.%1:28960").arg(slot + 1);
    return row;
}

catalogue::Prefs profilePrefs(ChatRig& rig) {
    return catalogue::Prefs(rig.world.services.folder, ChatRig::kProfile,
                            rig.world.services.secrets);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The commands of requests after the first one that is command, with each one's time after it.
std::vector<std::pair<QString, std::int64_t>> after(
    const std::vector<simserver::SimGameServer::Request>& requests, const QString& command) {
    std::vector<std::pair<QString, std::int64_t>> rest;
    std::int64_t start = -1;
    for (const auto& request : requests) {
        if (start < 0 && request.command == command)
            start = request.atMs;
        if (start >= 0)
            rest.emplace_back(request.command, request.atMs - start);
    }
    return rest;
}

TEST(ChatMonitor, ConnectingRegistersOurClientAndStartsItWithItsSettings) {
    ChatRig rig;
    ASSERT_TRUE(rig.startChat());
    core::frmMain& main = *rig.main();

    ASSERT_EQ(rig.http.requests().size(), 1u);
    EXPECT_EQ(rig.http.requests()[0].url, QUrl("http://lookup.test/remoteip.php"));
    // The profile had no login and password: it has its own now, the password sealed.
    const QString login = profilePrefs(rig).read(catalogue::keys::UconLogin);
    const QString password = profilePrefs(rig).read(catalogue::keys::UconPassword);
    EXPECT_TRUE(admin::chat::IsUconWord(login));
    EXPECT_TRUE(admin::chat::IsUconWord(password));
    EXPECT_FALSE(bytesOf(rig.profileFile()).contains(password.toLatin1()));
    EXPECT_TRUE(bytesOf(rig.profileFile()).contains("UconPassword=enc1:"));

    const QString uconAdd = "pb_sv_uconadd 3 203.0.113.7:28970 " + login + " " + password;
    const std::vector<std::pair<QString, std::int64_t>> expected = {
        {"pb_sv_uconempty", 0}, {uconAdd, 1000}, {"pb_sv_usessionlimit 16", 2000}};
    EXPECT_EQ(after(rig.fresh(), "pb_sv_uconempty"), expected);
    const QString console = main.txtConsole->toPlainText();
    EXPECT_TRUE(console.contains("pb_sv_uconadd 3 203.0.113.7:28970 " + login + " ********"));
    EXPECT_FALSE(console.contains(password));

    ASSERT_EQ(rig.children.starts().size(), 1u);
    const auto& start = rig.children.starts()[0];
    EXPECT_EQ(start.program, rig.world.services.uconClient);
    EXPECT_EQ(start.args, QStringList{"ini=rurovaz.ini"});
    EXPECT_EQ(start.workingDir, rig.world.services.folder.path("Chat"));
    const QString ini = rig.chatFile("rurovaz.ini");
    EXPECT_EQ(QFile::permissions(ini) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(bytesOf(ini), ("server=127.0.0.1:28960\r\nmyaddr=203.0.113.7:28970\r\nlogin=" +
                             login + "\r\npassword=" + password + "\r\n")
                                .toLatin1());
    EXPECT_EQ(rig.uconClients.running(), 1u);

    // Running already: a check looks nothing up, sends nothing and starts no second client.
    main.IngameChatCheck();
    rig.world.run(4000);
    EXPECT_EQ(rig.http.requests().size(), 1u);
    EXPECT_EQ(rig.received(), QStringList{});
    EXPECT_EQ(rig.children.starts().size(), 1u);
}

TEST(ChatMonitor, ListedWordsDrawTheWarningAndTwoSecondsLaterTheKickOrTheBan) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> settings;  // section, key set to "1"
        QString said;
        std::vector<std::pair<QString, std::int64_t>> sent;  // after the first, with its time
        QString notes;
    } cases[] = {
        // The warning names the player a fresh status settles the line on; the kick or the ban
        // goes by that player's client number, after a status of its own.
        {"warn and kick",
         {{"IngameChatBadWords Settings", "WarnPlayer"},
          {"IngameChatBadWords Settings", "KickPlayer"}},
         "you NOOB",
         {{"status", 0},
          {kSay + "^7Watch your language (using: noob) Player2!", 1000},
          {"status", 1600},
          {"clientkick \"1\"", 3000}},
         "\n WARNED: Player2 for using noob\n KICKED: Player2 for using noob"},
        {"warn and ban",
         {{"IngameChatBadWords Settings", "WarnPlayer"},
          {"IngameChatBadWords Settings", "BanPlayer"}},
         "noob",
         {{"status", 0},
          {kSay + "^7Watch your language (using: noob) Player2!", 1000},
          {"status", 1600},
          {"tempBanClient \"1\"", 3000}},
         "\n WARNED: Player2 for using noob\n BANNED: Player2 for using noob"},
        // Kicked first, the player is gone when the ban would follow.
        {"kick and ban",
         {{"IngameChatBadWords Settings", "KickPlayer"},
          {"IngameChatBadWords Settings", "BanPlayer"}},
         "noob",
         {{"status", 0}, {"clientkick \"1\"", 2000}, {"status", 2600}},
         "\n KICKED: Player2 for using noob\n BANNED: Player2 for using noob (not sent: no single "
         "player of that name)"},
        // The second warning's status, asked as the first warning went, goes at the gap after it
        // and keeps its whole second for the reply.
        {"bad word before advertising",
         {{"IngameChatBadWords Settings", "WarnPlayer"},
          {"IngameChatAdvertising Settings", "WarnPlayer"}},
         "noob, see www.example.org",
         {{"status", 0},
          {kSay + "^7Watch your language (using: noob) Player2!", 1000},
          {"status", 1600},
          {kSay + "^7Do not advertise Player2!", 2600}},
         "\n WARNED: Player2 for using noob\n WARNED: Player2 for advertising: www."},
        {"nothing set", {}, "noob", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatRig rig;
        rig.writeList("Badwords.lst", "noob\r\n");
        rig.writeList("Advertising.lst", "www.\r\n");
        for (const auto& [section, key] : c.settings)
            rig.setProfile(QLatin1String(section), QLatin1String(key), "1");
        ASSERT_TRUE(rig.startChat());
        rig.fresh();

        ASSERT_TRUE(rig.server.say(1, c.said));
        rig.world.run(12000);
        const auto requests = rig.fresh();
        const QString first = requests.empty() ? QString() : requests.front().command;
        EXPECT_EQ(after(requests, first), c.sent);
        EXPECT_TRUE(rig.chatBox().endsWith("Player2: " + c.said + c.notes))
            << rig.chatBox().toStdString();
    }
}

// The pass is a chain: the tick that starts it returns at once, while its status, the warning, the
// kick's status and the kick follow at their times; the ticks that come meanwhile do nothing.
TEST(ChatMonitor, ThePassGoesOnFromItsAnswersAndItsTickReturnsAtOnce) {
    ChatRig rig;
    rig.writeList("Badwords.lst", "noob\r\n");
    rig.setProfile("IngameChatBadWords Settings", "WarnPlayer", "1");
    rig.setProfile("IngameChatBadWords Settings", "KickPlayer", "1");
    ASSERT_TRUE(rig.startChat());
    rig.fresh();
    core::frmMain& main = *rig.main();
    std::vector<std::int64_t> tickTook;
    main.tmrIngameChat.setOnTick([&] {
        const std::int64_t start = rig.world.clock.nowMs();
        main.chatMonitor().tmrIngameChat_Timer();
        tickTook.push_back(rig.world.clock.nowMs() - start);
    });
    ASSERT_TRUE(rig.server.say(1, "noob"));
    rig.world.run(8000);
    EXPECT_EQ(after(rig.fresh(), "status"),
              (std::vector<std::pair<QString, std::int64_t>>{
                  {"status", 0},
                  {kSay + "^7Watch your language (using: noob) Player2!", 1000},
                  {"status", 1600},
                  {"clientkick \"1\"", 3000}}));
    ASSERT_GE(tickTook.size(), 3u);
    EXPECT_EQ(std::count(tickTook.begin(), tickTook.end(), 0), std::ptrdiff_t(tickTook.size()));
}

// A status the server refuses is no empty server: the console names the refusal, and with no
// list to settle the line on nobody is warned or kicked by a guess.
TEST(ChatMonitor, ARefusedStatusIsNamedAndTakenForNoList) {
    ChatRig rig;
    rig.writeList("Badwords.lst", "noob\r\n");
    rig.setProfile("IngameChatBadWords Settings", "WarnPlayer", "1");
    rig.setProfile("IngameChatBadWords Settings", "KickPlayer", "1");
    ASSERT_TRUE(rig.startChat());
    rig.fresh();
    rig.server.setRconPassword(QStringLiteral("changed"));
    ASSERT_TRUE(rig.server.say(1, "noob"));
    rig.world.run(8000);
    const QString console = rig.main()->console().text();
    EXPECT_TRUE(console.contains("no longer takes the rcon password")) << console.toStdString();
    for (const auto& request : rig.fresh())
        EXPECT_FALSE(request.command.startsWith("clientkick")) << request.command.toStdString();
}

TEST(ChatMonitor, EachGamesLinesShowAndNameTheirPlayer) {
    struct Case {
        Game game;
        QByteArray record;
        QString shown;
    } cases[] = {
        {Game::CoD,
         "->\xFA"
         "Player2: \xFA"
         "you noob\r\n",
         "Player2: you noob"},
        {Game::CoDUO,
         "->\xFA(\xFAGAME_AXIS\xFA)Player2: \xFA"
         "gg noob\r\n",
         "(WHISPERS TO AXIS) Player2: gg noob"},
        {Game::CoD2,
         "->^1Player2^7\xFA"
         "noob\r\n",
         "Player2: noob"},
        {Game::CoD4,
         "[pb] ->Player2\xFA"
         "noob\r\n",
         "Player2: noob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(simserver::gameTag(c.game).toStdString());
        ChatRig rig(c.game);
        rig.writeList("Badwords.lst", "noob\r\n");
        rig.setProfile("IngameChatBadWords Settings", "WarnPlayer", "1");
        ASSERT_TRUE(rig.startChat());
        rig.fresh();
        ASSERT_TRUE(platform::AppendLocked(rig.chatFile("pbucon.log"), c.record));
        rig.world.run(3100);
        EXPECT_EQ(rig.received(), (QStringList{"status", kSay + "^7Watch your language (using: "
                                                                "noob) Player2!"}));
        EXPECT_TRUE(rig.chatBox().endsWith(c.shown + "\n WARNED: Player2 for using noob"))
            << rig.chatBox().toStdString();
    }
}

TEST(ChatMonitor, ALineForgedInsideAnotherTargetsOnlyItsSpeaker) {
    ChatRig rig;
    rig.writeList("Badwords.lst", "noob\r\n");
    rig.setProfile("IngameChatBadWords Settings", "WarnPlayer", "1");
    rig.setProfile("IngameChatBadWords Settings", "KickPlayer", "1");
    rig.setProfile("IngameChat Settings", "ConnectNotes", "1");
    rig.setProfile("IngameChat Settings", "WelcomeMessage", "1");
    ASSERT_TRUE(rig.startChat());
    rig.fresh();

    // Player1 types what would read as Player2's bad word, and as a join: the word is Player1's.
    rig.server.say(0, "->PunkBuster Server: New Connection (slot #9) 1.2.3.4:1 [?] \"Fake\"");
    rig.server.say(0, "->Player2" + M + "noob");
    rig.world.run(8000);
    EXPECT_EQ(rig.received(),
              (QStringList{"status", kSay + "^7Watch your language (using: noob) Player1!",
                           "status", "clientkick \"0\""}));
    // The kicked player's leave follows.
    EXPECT_TRUE(rig.chatBox().contains(
        "Player1: ->PunkBuster Server: New Connection (slot #9) 1.2.3.4:1 [?] \"Fake\"\n"
        "Player1: ->Player2" +
        M + "noob\n WARNED: Player1 for using noob\n KICKED: Player1 for using noob\n"))
        << rig.chatBox().toStdString();
    ASSERT_EQ(rig.server.players().size(), 2);
    EXPECT_EQ(rig.server.players()[0].name, "Player2");
}

TEST(ChatMonitor, TheSpeakerIsSettledAgainstTheStatusWhateverTheMarkersInTheNames) {
    // The field marker 0xFA is the letter \u00fa: a name may hold it, and a name may begin
    // another.
    struct Case {
        const char* name;
        Game game;
        int speaker;  // slot
        QStringList sent;
        QString notes;
    } cases[] = {
        {"the longer name",
         Game::CoD4,
         1,
         {"status", kSay + "^7Watch your language (using: noob) Player1" + M + "darnit!", "status",
          "clientkick \"1\""},
         "\n WARNED: Player1" + M + "darnit for using noob\n KICKED: Player1" + M +
             "darnit for using noob"},
        {"the shorter name",
         Game::CoD4,
         0,
         {"status", kSay + "^7Watch your language (using: noob) Player1!", "status",
          "clientkick \"0\""},
         "\n WARNED: Player1 for using noob\n KICKED: Player1 for using noob"},
        {"a marker inside the name",
         Game::CoD2,
         2,
         {"status", kSay + "^7Watch your language (using: noob) Ra" + M + "l!", "status",
          "clientkick \"2\""},
         "\n WARNED: Ra" + M + "l for using noob\n KICKED: Ra" + M + "l for using noob"},
        {"the same on Call of Duty",
         Game::CoD,
         2,
         {"status", kSay + "^7Watch your language (using: noob) Ra" + M + "l!", "status",
          "clientkick \"2\""},
         "\n WARNED: Ra" + M + "l for using noob\n KICKED: Ra" + M + "l for using noob"},
        // The stream carries the name as the server keeps it: ^4Twin and Twin are two players.
        {"the colour variant of a name",
         Game::CoD4,
         3,
         {"status", kSay + "^7Watch your language (using: noob) Twin!", "status",
          "clientkick \"3\""},
         "\n WARNED: Twin for using noob\n KICKED: Twin for using noob"},
        {"the plain name beside its colour variant",
         Game::CoD2,
         4,
         {"status", kSay + "^7Watch your language (using: noob) Twin!", "status",
          "clientkick \"4\""},
         "\n WARNED: Twin for using noob\n KICKED: Twin for using noob"},
        // Two rows of the very name: a note, no action.
        {"two rows of the name",
         Game::CoD4,
         5,
         {"status", "status"},
         "\n WARNED: Same for using noob (not sent: no single player of that name)\n KICKED: "
         "Same for using noob (not sent: no single player of that name)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatRig rig(c.game);
        rig.server.setPlayers({player(0, "Player1"), player(1, "Player1" + M + "darnit"),
                               player(2, "Ra" + M + "l"), player(3, "^4Twin"), player(4, "Twin"),
                               player(5, "Same"), player(6, "Same")});
        rig.writeList("Badwords.lst", "noob\r\n");
        rig.setProfile("IngameChatBadWords Settings", "WarnPlayer", "1");
        rig.setProfile("IngameChatBadWords Settings", "KickPlayer", "1");
        ASSERT_TRUE(rig.startChat());
        rig.fresh();
        ASSERT_TRUE(rig.server.say(c.speaker, "you noob"));
        rig.world.run(8000);
        EXPECT_EQ(rig.received(), c.sent);
        EXPECT_TRUE(rig.chatBox().contains("you noob" + c.notes)) << rig.chatBox().toStdString();
        EXPECT_EQ(rig.server.players().size(), c.sent.size() == 4 ? 6 : 7);
    }
}

// A player list the server did not give settles nobody: the action's note says why, not that no
// single player has the name.
TEST(ChatMonitor, AnActionWithoutThePlayersListSaysWhy) {
    const struct {
        const char* name;
        std::function<void(ChatRig&)> refuse;
        QString why;
    } cases[] = {
        {"status unknown to the server",
         [](ChatRig& rig) { rig.server.setLackingCvars({QStringLiteral("status")}); },
         " (not sent: the server refused its player list: unknown command: status)"},
        {"the password changed",
         [](ChatRig& rig) { rig.server.setRconPassword(QStringLiteral("changed")); },
         " (not sent: the server refused its player list: Invalid password.)"},
        {"no answer", [](ChatRig& rig) { rig.server.setSilent(true); },
         " (not sent: the server did not answer status)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChatRig rig;
        rig.writeList("Badwords.lst", "noob\r\n");
        rig.setProfile("IngameChatBadWords Settings", "WarnPlayer", "1");
        ASSERT_TRUE(rig.startChat());
        rig.fresh();
        c.refuse(rig);
        ASSERT_TRUE(rig.server.say(0, "you noob"));
        rig.world.run(12000);
        EXPECT_TRUE(
            rig.chatBox().contains("Player1: you noob\n WARNED: Player1 for using noob" + c.why))
            << rig.chatBox().toStdString();
        for (const QString& command : rig.received())
            EXPECT_FALSE(command.startsWith(u"say")) << command.toStdString();
    }
}

// The field marker is also the letter \u00fa: the chat box shows the name a status settles and
// what the player said whole, and the notes of a join and a leave the whole name.
TEST(ChatMonitor, TheChatBoxShowsThePlayersOwnWords) {
    const QString u = M;
    struct Case {
        Game game;
        int speaker;  // slot
        QString said;
        QString shown;
    } cases[] = {
        {Game::CoD4, 1, "hello there", "Carl" + u + "darnit: hello there"},
        {Game::CoD4, 0, "hi", "Carl: hi"},
        {Game::CoD2, 3, "un caf\u00e9, men" + u, "Bob: un caf\u00e9, men" + u},
        {Game::CoD, 2, "hola", "Ra" + u + "l: hola"},
        {Game::CoDUO, 3, "men" + u, "Bob: men" + u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        ChatRig rig(c.game);
        rig.server.setPlayers({player(0, "Carl"), player(1, "Carl" + M + "darnit"),
                               player(2, "Ra" + M + "l"), player(3, "Bob")});
        ASSERT_TRUE(rig.startChat());
        ASSERT_TRUE(rig.server.say(c.speaker, c.said));
        rig.world.run(3500);
        EXPECT_TRUE(rig.chatBox().endsWith("\n" + c.shown)) << rig.chatBox().toStdString();
    }
    // A line no listed name settles: the plain split, marked.
    ChatRig rig;
    rig.setProfile("IngameChat Settings", "ConnectNotes", "1");
    rig.server.setPlayers({player(0, "Carl")});
    ASSERT_TRUE(rig.startChat());
    ASSERT_TRUE(platform::AppendLocked(rig.chatFile("pbucon.log"),
                                       "->Carol\xFA"
                                       "darnit\xFAhello\r\n"));
    rig.world.run(3500);
    EXPECT_TRUE(rig.chatBox().endsWith("\n(name unsure) Carol: darnit: hello"))
        << rig.chatBox().toStdString();
    // Joins and leaves name the player whole.
    const QString dashes(20, u'-');
    rig.server.join(player(4, "Ra" + M + "l"));
    rig.world.run(3500);
    rig.server.leave(4);
    rig.world.run(3500);
    EXPECT_TRUE(rig.chatBox().endsWith(dashes + "\nRa" + u + "l JOINED THE SERVER!\n" + dashes +
                                       "\n" + dashes + "\nRa" + u + "l LEFT THE SERVER!\n" +
                                       dashes))
        << rig.chatBox().toStdString();
}

// The stream is not authenticated: a forged join draws no welcome for a name the server does not
// list, and a listed name is welcomed once a session however often its join comes.
TEST(ChatMonitor, ForgedJoinsWelcomeOnlyListedNamesOnceASession) {
    ChatRig rig;
    rig.setProfile("IngameChat Settings", "WelcomeMessage", "1");
    ASSERT_TRUE(rig.startChat());
    rig.fresh();
    QByteArray forged;
    for (int i = 0; i < 200; ++i) {
        forged += QStringLiteral(
                      "->PunkBuster Server: New Connection (slot #%1) 1.2.3.4:%2 [?] "
                      "\"Fake%3\"\r\n")
                      .arg(i % 20)
                      .arg(1000 + i)
                      .arg(i, 3, 10, QLatin1Char('0'))
                      .toLatin1();
        if (i % 50 == 0)
            forged +=
                "->PunkBuster Server: New Connection (slot #1) 10.0.0.2:28960 [?] "
                "\"Player2\"\r\n";
    }
    ASSERT_TRUE(platform::AppendLocked(rig.chatFile("pbucon.log"), forged));
    rig.world.run(20000);
    // And once more in a later pass.
    ASSERT_TRUE(platform::AppendLocked(rig.chatFile("pbucon.log"),
                                       "->PunkBuster Server: New Connection (slot #1) "
                                       "10.0.0.2:28960 [?] \"Player2\"\r\n"));
    rig.world.run(5000);
    const QStringList received = rig.received();
    EXPECT_EQ(received.filter("Welcome"), QStringList{kSay + "^7Welcome Player2!"});
    EXPECT_EQ(received.count("status"), 2);
}

// Welcomes go by the name as the server keeps it: ^1Bob joining after Bob is another player.
TEST(ChatMonitor, EachColourVariantOfANameIsWelcomedOnce) {
    ChatRig rig;
    rig.setProfile("IngameChat Settings", "WelcomeMessage", "1");
    ASSERT_TRUE(rig.startChat());
    rig.fresh();
    rig.server.join(player(1, "Bob"));
    rig.world.run(3500);
    rig.server.join(player(2, "^1Bob"));
    rig.world.run(3500);
    // Bob's join again, in a later pass: welcomed before.
    rig.server.join(player(3, "Bob"));
    rig.world.run(3500);
    EXPECT_EQ(rig.received().filter("Welcome"),
              (QStringList{kSay + "^7Welcome Bob!", kSay + "^7Welcome ^1Bob!"}));
}

// Kick on bad words with a forged stream: a few kicks a minute overall and one of a player in ten
// minutes, each held back named in the console.
TEST(ChatMonitor, AutomaticKicksAreBoundedAndTheHeldBackNamedInTheConsole) {
    ChatRig rig;
    rig.server.setPlayers(
        {player(0, "Player1"), player(1, "Player2"), player(2, "Player3"), player(3, "Player4")});
    rig.writeList("Badwords.lst", "noob\r\n");
    rig.setProfile("IngameChatBadWords Settings", "KickPlayer", "1");
    ASSERT_TRUE(rig.startChat());
    rig.fresh();
    ASSERT_TRUE(platform::AppendLocked(rig.chatFile("pbucon.log"),
                                       "->Player1\xFAnoob\r\n->Player2\xFAnoob\r\n"
                                       "->Player3\xFAnoob\r\n->Player4\xFAnoob\r\n"));
    rig.world.run(15000);
    EXPECT_EQ(rig.received().filter("clientkick"),
              (QStringList{"clientkick \"0\"", "clientkick \"1\"", "clientkick \"2\""}));
    EXPECT_TRUE(rig.main()->console().text().contains(
        "Chat monitor: the kick of Player4 for using noob was held back (at most 3 automatic "
        "kicks and bans a minute)"));
    EXPECT_TRUE(rig.chatBox().contains(" KICKED: Player4 for using noob (not sent: held back)"));

    // Back on the server within ten minutes, the same player is not kicked again by the stream.
    rig.server.join(player(0, "Player1"));
    rig.world.run(60000);
    ASSERT_TRUE(platform::AppendLocked(rig.chatFile("pbucon.log"), "->Player1\xFAnoob\r\n"));
    rig.world.run(8000);
    EXPECT_EQ(rig.received().filter("clientkick"), QStringList{});
    EXPECT_TRUE(rig.main()->console().text().contains(
        "Chat monitor: the kick of Player1 for using noob was held back (one automatic kick or "
        "ban of a player in 10 minutes)"));
}

// The limits count each player as the server lists him: ^1Bob kicked after Bob is another player.
TEST(ChatMonitor, TheLimitOfAPlayerCountsEachColourVariantOfANameApart) {
    ChatRig rig;
    rig.server.setPlayers({player(0, "^1Bob"), player(1, "Bob")});
    rig.writeList("Badwords.lst", "noob\r\n");
    rig.setProfile("IngameChatBadWords Settings", "KickPlayer", "1");
    ASSERT_TRUE(rig.startChat());
    rig.fresh();
    ASSERT_TRUE(rig.server.say(1, "noob"));
    rig.world.run(8000);
    ASSERT_TRUE(rig.server.say(0, "noob"));
    rig.world.run(8000);
    EXPECT_EQ(rig.received().filter("clientkick"),
              (QStringList{"clientkick \"1\"", "clientkick \"0\""}));
    EXPECT_FALSE(rig.main()->console().text().contains("held back"));
}

TEST(ChatMonitor, AFloodIsReadInBoundedSharesEachLineOnceAndInOrder) {
    ChatRig rig;
    ASSERT_TRUE(rig.startChat());
    const int before = rig.main()->txtIngameChat->blockCount();
    // 20,000 lines a second for three quarters of a second, in slices of 10 ms: fewer than the
    // chat box keeps.
    constexpr int kSlices = 75;
    constexpr int kPerSlice = 200;
    for (int slice = 0; slice < kSlices; ++slice) {
        rig.world.clock.schedule(slice * 10, [&rig, slice] {
            for (int i = 0; i < kPerSlice; ++i)
                rig.server.say(i % 3, QString::number(slice * kPerSlice + i));
        });
    }
    // Each pass of the reader shows what it took, in one insert: never more than its share.
    QPlainTextEdit* box = rig.main()->txtIngameChat;
    int shown = before;
    int passes = 0;
    QObject::connect(box, &QPlainTextEdit::blockCountChanged, box, [&](int now) {
        EXPECT_LE(now - shown, admin::chat::ChatLogPass::kLinesPerTick)
            << "at " << rig.world.clock.nowMs() << " ms";
        ++passes;
        shown = now;
    });
    rig.world.clock.runUntil([&] { return shown - before >= kSlices * kPerSlice; }, 40000);
    EXPECT_GE(passes, kSlices * kPerSlice / admin::chat::ChatLogPass::kLinesPerTick);
    const QStringList lines = rig.chatBox().split(u'\n').mid(before);
    ASSERT_EQ(lines.size(), kSlices * kPerSlice);
    for (int i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i], QStringLiteral("Player%1: %2").arg(i % kPerSlice % 3 + 1).arg(i)) << i;
    }
    EXPECT_FALSE(QFile::exists(rig.chatFile("pbucon.log.taken")));
}

TEST(ChatMonitor, ABacklogDrainsInPassesBackToBackAndActionsFireOnTheLinesOfNow) {
    ChatRig rig;
    rig.writeList("Badwords.lst", "noob\r\n");
    rig.setProfile("IngameChatBadWords Settings", "WarnPlayer", "1");
    ASSERT_TRUE(rig.startChat());
    // What a quiet log costs in wake-ups, to hold the drained one against.
    auto wakeUpsOver = [&rig](std::int64_t ms) {
        const std::uint64_t before = rig.world.clock.tasksRun();
        rig.world.run(ms);
        return rig.world.clock.tasksRun() - before;
    };
    wakeUpsOver(10000);
    const std::uint64_t quiet = wakeUpsOver(10000);
    rig.fresh();

    // Twenty-five shares of lines the client wrote while nobody read them (below the log's limit,
    // past which the client writes nothing), then a line said now.
    constexpr int kBacklog = 25 * admin::chat::ChatLogPass::kLinesPerTick;
    QByteArray backlog;
    for (int i = 0; i < kBacklog; ++i)
        backlog += "[pb] ->Player1\xFAold line " + QByteArray::number(i) + "\r\n";
    ASSERT_LT(backlog.size() + 1024, ucon::kLogLimit);
    ASSERT_TRUE(platform::AppendLocked(rig.chatFile("pbucon.log"), backlog));
    const std::int64_t saidAt = rig.world.clock.nowMs();
    ASSERT_TRUE(rig.server.say(1, "you noob"));

    // One tick to the first share, the rest of the backlog back to back, and the line of now on
    // the tick after at the latest: its warning follows it by the wait for the status.
    rig.world.run(6000);
    const auto requests = rig.fresh();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().command, "status");
    EXPECT_LE(requests.front().atMs - saidAt, 4000);
    EXPECT_EQ(after(requests, "status"),
              (std::vector<std::pair<QString, std::int64_t>>{
                  {"status", 0}, {kSay + "^7Watch your language (using: noob) Player2!", 1000}}));
    const QString box = rig.chatBox();
    EXPECT_TRUE(box.endsWith(QStringLiteral("Player1: old line %1\nPlayer2: you noob\n WARNED: "
                                            "Player2 for using noob")
                                 .arg(kBacklog - 1)))
        << box.right(200).toStdString();
    EXPECT_EQ(box.count(QStringLiteral("Player1: old line %1\n").arg(kBacklog - 1)), 1);

    // Drained, the log is quiet again and asks for no pass of its own.
    wakeUpsOver(10000);
    EXPECT_EQ(wakeUpsOver(10000), quiet);
}

TEST(ChatMonitor, JoinsAndLeavesGetTheirNotesAndNewPlayersTheWelcome) {
    const QString dashes(20, u'-');
    simserver::Player guy;
    guy.slot = 5;
    guy.name = "^1New^7Guy";
    {
        ChatRig rig;
        rig.setProfile("IngameChat Settings", "ConnectNotes", "1");
        rig.setProfile("IngameChat Settings", "WelcomeMessage", "1");
        ASSERT_TRUE(rig.startChat());
        rig.fresh();
        rig.server.join(guy);
        rig.world.run(3500);
        // Welcomed once the server lists the name.
        EXPECT_EQ(rig.received(), (QStringList{"status", kSay + "^7Welcome NewGuy!"}));
        // The leave comes during the second after the welcome: the pass after it reads it.
        rig.server.leave(5);
        rig.world.run(2500);
        EXPECT_TRUE(rig.chatBox().endsWith(dashes + "\nNewGuy JOINED THE SERVER!\n" + dashes +
                                           "\n" + dashes + "\nNewGuy LEFT THE SERVER!\n" + dashes))
            << rig.chatBox().toStdString();
    }
    {
        // No notes: the welcome alone, the name as the line had it.
        ChatRig rig;
        rig.setProfile("IngameChat Settings", "WelcomeMessage", "1");
        ASSERT_TRUE(rig.startChat());
        rig.fresh();
        const QString before = rig.chatBox();
        rig.server.join(guy);
        rig.world.run(3500);
        rig.server.leave(5);
        rig.world.run(2100);
        EXPECT_EQ(rig.received(), (QStringList{"status", kSay + "^7Welcome ^1New^7Guy!"}));
        EXPECT_EQ(rig.chatBox(), before);
    }
}

TEST(ChatMonitor, LinesWrittenWhileAPassActsAreReadByTheNextOnce) {
    ChatRig rig;
    rig.writeList("Badwords.lst", "noob\r\n");
    rig.setProfile("IngameChatBadWords Settings", "KickPlayer", "1");
    ASSERT_TRUE(rig.startChat());
    rig.fresh();

    rig.server.say(1, "noob");
    // Said while the pass waits to kick.
    bool saidDuring = false;
    rig.world.clock.schedule(2500, [&] {
        saidDuring = rig.server.say(0, "hello");
        rig.server.say(2, "bye");
    });
    rig.world.run(10000);
    ASSERT_TRUE(saidDuring);
    EXPECT_EQ(rig.received().count("clientkick \"1\""), 1);
    EXPECT_EQ(rig.chatBox().count("Player1: hello"), 1);
    EXPECT_TRUE(rig.chatBox().endsWith(
        "Player2: noob\n KICKED: Player2 for using noob\nPlayer1: hello\nPlayer3: bye"))
        << rig.chatBox().toStdString();
}

TEST(ChatMonitor, DisconnectEndsOurClientAndLeavesNothingOfItBehind) {
    ChatRig rig;
    ASSERT_TRUE(rig.startChat());
    core::frmMain& main = *rig.main();
    const qint64 pid = rig.children.starts().at(0).pid;
    ASSERT_TRUE(platform::AppendLocked(rig.chatFile("pbucon.log"), "->unread\r\n"));

    main.cmdDisconnect->click();
    rig.world.run(100);
    EXPECT_EQ(rig.children.terminated(), std::vector<qint64>{pid});
    EXPECT_EQ(rig.uconClients.running(), 0u);
    EXPECT_FALSE(main.tmrIngameChat.enabled());
    EXPECT_FALSE(QFile::exists(rig.chatFile("rurovaz.ini")));
    EXPECT_FALSE(QFile::exists(rig.chatFile("pbucon.log")));

    // A chat line said now reaches nobody.
    rig.server.say(0, "anyone?");
    rig.world.run(4000);
    EXPECT_FALSE(QFile::exists(rig.chatFile("pbucon.log")));
    EXPECT_FALSE(rig.chatBox().contains("anyone?"));
}

TEST(ChatMonitor, ADisconnectDuringTheSetUpStartsNothing) {
    // The set-up begins at the sequence's PunkBuster step, 4.8 s after Connect; the window takes
    // clicks again at its end, 5.6 s.
    struct Case {
        const char* name;
        std::int64_t answerMs;
        std::int64_t disconnectMs;
        QStringList sent;
    } cases[] = {
        {"while the address is looked up", 3000, 6000, {}},
        {"between the commands", 50, 5700, {"pb_sv_uconempty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatRig rig;
        rig.http.answer({true, ChatRig::kPublicAddress.toLatin1(), c.answerMs});
        core::frmMain* main = rig.startWithProfile();
        ASSERT_NE(main, nullptr);
        rig.fill();
        main->cmdConnect->click();
        rig.world.clock.schedule(c.disconnectMs, [&] { main->cmdDisconnect->click(); });
        rig.world.run(20000);
        EXPECT_FALSE(rig.channelOpen());
        QStringList sent = rig.server.commands();
        sent.removeIf([](const QString& command) { return !command.startsWith("pb_sv_"); });
        EXPECT_EQ(sent, c.sent);
        EXPECT_TRUE(rig.children.starts().empty());
        EXPECT_FALSE(main->tmrIngameChat.enabled());
        EXPECT_FALSE(QFile::exists(rig.chatFile("rurovaz.ini")));
        EXPECT_TRUE(rig.world.dialogs.messages().isEmpty());
    }
}

TEST(ChatMonitor, EndingTheProgramEndsOurClient) {
    ChatRig rig;
    rig.setPref("Settings", "MainCloseButtonFunction", "0");
    ASSERT_TRUE(rig.startChat());
    rig.main()->close();
    EXPECT_EQ(rig.quits, 1);
    EXPECT_EQ(rig.children.terminated().size(), 1u);
    EXPECT_EQ(rig.uconClients.running(), 0u);
    EXPECT_FALSE(QFile::exists(rig.chatFile("rurovaz.ini")));
}

TEST(ChatMonitor, ALogoutOrAServiceStopEndsTheProgramAsExitDoesAndLeavesNoPassword) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        ChatRig rig;
        platform::FakeStopSignals stop;
        rig.world.services.stopSignals = &stop;
        // The close box would only hide the window: a stop ends the program all the same.
        rig.setPref("Settings", "MainCloseButtonFunction", "1");
        ASSERT_TRUE(rig.startChat());
        ASSERT_TRUE(QFile::exists(rig.chatFile("rurovaz.ini")));

        ASSERT_TRUE(stop.deliver(signal));
        EXPECT_EQ(rig.quits, 1);
        EXPECT_EQ(rig.children.terminated().size(), 1u);
        EXPECT_EQ(rig.uconClients.running(), 0u);
        EXPECT_FALSE(QFile::exists(rig.chatFile("rurovaz.ini")));
        EXPECT_FALSE(QFile::exists(rig.chatFile("pbucon.log")));
        // No question and no farewell: nothing waits on the admin or the server.
        EXPECT_TRUE(rig.world.dialogs.messages().isEmpty());
        EXPECT_FALSE(rig.main()->isVisible());

        // A second request while the first is carried out changes nothing.
        ASSERT_TRUE(stop.deliver(SIGTERM));
        EXPECT_EQ(rig.quits, 1);
    }
}

TEST(ChatMonitor, AStopBeforeTheMainWindowEndsTheProgramAndClearsWhatAKilledRunLeft) {
    ChatRig rig;
    platform::FakeStopSignals stop;
    rig.world.services.stopSignals = &stop;
    rig.setPref("Settings", "DontShowProfilesOnStartup", "0");
    ASSERT_TRUE(rig.program.start());
    ASSERT_EQ(rig.main(), nullptr);
    rig.writeFile("Chat/rurovaz.ini", "password=left\r\n");
    ASSERT_TRUE(stop.deliver(SIGTERM));
    EXPECT_EQ(rig.quits, 1);
    EXPECT_FALSE(QFile::exists(rig.chatFile("rurovaz.ini")));
}

TEST(ChatMonitor, SwitchedOffInThePreferencesItStopsAtTheNextCheck) {
    ChatRig rig;
    ASSERT_TRUE(rig.startChat());
    rig.setProfile("IngameChat Settings", "Enabled", "0");
    rig.main()->IngameChatCheck();
    rig.world.run(100);
    EXPECT_EQ(rig.children.terminated().size(), 1u);
    EXPECT_FALSE(rig.main()->tmrIngameChat.enabled());
    EXPECT_FALSE(QFile::exists(rig.chatFile("rurovaz.ini")));
}

TEST(ChatMonitor, WhatItCannotUseStartsNothingAndSaysWhy) {
    struct Case {
        const char* name;
        const char* port;
        QByteArray answer;
        const char* login;
        const char* says;
        std::size_t lookUps;
    } cases[] = {
        {"port 0", "0", "203.0.113.7", "", "the Ingame Chat port \"0\"", 0},
        {"port too high", "65536", "203.0.113.7", "", "the Ingame Chat port \"65536\"", 0},
        {"no address in the answer", "28970", "<html>busy</html>", "",
         "no public address came from http://lookup.test/remoteip.php", 3},
        {"a login of two words", "28970", "203.0.113.7", "two words", "in the UCON login", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatRig rig;
        rig.setPref("IngameChat", "Port", QLatin1String(c.port));
        if (*c.login)
            rig.setProfile("IngameChat Settings", "UconLogin", QLatin1String(c.login));
        for (int i = 0; i < 3; ++i)
            rig.http.answer({true, c.answer});
        ASSERT_NE(rig.startWithProfile(), nullptr);
        ASSERT_TRUE(rig.fillAndConnect());
        rig.world.run(40000);
        EXPECT_EQ(rig.http.requests().size(), c.lookUps);
        const QStringList boxes = rig.world.dialogs.messages();
        ASSERT_EQ(boxes.size(), 1) << boxes.join(" | ").toStdString();
        EXPECT_TRUE(boxes[0].startsWith("The chat monitor was not started: "))
            << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].contains(QLatin1String(c.says))) << boxes[0].toStdString();
        EXPECT_FALSE(rig.server.commands().join(";").contains("pb_sv_ucon"));
        EXPECT_TRUE(rig.children.starts().empty());
        EXPECT_FALSE(rig.main()->tmrIngameChat.enabled());
    }
}

TEST(ChatMonitor, AClientThatCannotStartIsNotReportedAndLeavesNoSettings) {
    ChatRig rig;
    rig.children.startsSucceed = false;
    ASSERT_TRUE(rig.startChat());
    EXPECT_TRUE(rig.world.dialogs.messages().isEmpty());
    EXPECT_EQ(rig.children.starts().size(), 1u);
    EXPECT_FALSE(QFile::exists(rig.chatFile("rurovaz.ini")));
}

}  // namespace
