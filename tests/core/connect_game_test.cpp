// What the game and PunkBuster steps switch: the game table's controls for each gamename, the
// PunkBuster rule, and a reconnect to a server of another game.
#include "connect_rig.h"

#include "core/connect/game_table.h"
#include "core/main/line_control.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>

namespace {

using simserver::Game;
using Item = core::TrayMenu::Item;

// Renders the icon at a fixed 13 by 13, because QImage equality needs the same size as well as the
// same pixels. The result is compared both with a picture from menuPics and with an icon taken
// earlier by this same function.
QImage iconImage(const QAction* item) {
    return item->icon().pixmap(QSize(13, 13)).toImage();
}

// What the window must look like once the game step is done. picture has two uses: it is the index
// handed to imgMain and menuPics, and the 1-based place of the game in the menu arrays of
// expectGame. Its 0 goes with an empty label, where no picture is fetched and no menu is singled
// out.
struct Expected {
    QString gameTag;
    QString label;  // empty: no game shown
    int picture;
    QString caption;
    bool fastRestart;
    bool warCenter;
};

// The game's name is as wide as its text, and the line under it shows only beside it.
void expectNameShownWhole(core::frmMain& main) {
    const QLabel& label = *main.lblGame;
    // Room for the full text advance, so the name is not clipped at its right end.
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()));
    const QImage shot = main.grab().toImage();
    const QPoint lineAt = main.lineSubGame->mapTo(&main, QPoint(0, 0));
    const QPoint labelAt = label.mapTo(&main, QPoint(0, 0));
    // The line's own colour, read two pixels from its right end, serves as the reference for the
    // comparison below.
    const QRgb line = shot.pixel(lineAt.x() + main.lineSubGame->width() - 2, lineAt.y());
    int covered = 0;
    // Starts at the later of the two left edges. Pixels left of the line's start differ from its
    // colour anyway and would let the check pass without proving that the label covers the line.
    // With the label at 10 and the line at 14, counting starts at 14.
    for (int x = std::max(labelAt.x(), lineAt.x()); x < labelAt.x() + label.width(); ++x)
        covered += shot.pixel(x, lineAt.y()) != line;
    EXPECT_GT(covered, 0) << "the line runs through the name";
}

// Every control the game step sets, as the table says for that game (or for none).
void expectGame(ConnectRig& rig, const Expected& e, const QImage& joinIconBefore) {
    core::frmMain& main = *rig.main();
    // An empty label stands for "no game" in the whole function, so a row for an unknown game must
    // leave it empty.
    const bool known = !e.label.isEmpty();
    EXPECT_EQ(main.GameTag(), e.gameTag);
    EXPECT_EQ(main.windowTitle(), e.caption);
    EXPECT_EQ(main.cmdOptionsSettings->isHidden(), !known);
    EXPECT_EQ(main.cmdOptionsMaps->isHidden(), !known);
    EXPECT_EQ(main.cmdOptionsGametype->isHidden(), !known);
    EXPECT_EQ(main.lblGame->isHidden(), !known);
    EXPECT_EQ(main.imgGame->isHidden(), !known);
    EXPECT_EQ(main.lineSubGame->x1(), known ? 10500 : 10200);
    const QAction* menus[] = {main.mnuOptionsCoD, main.mnuOptionsCoDUO, main.mnuOptionsCoD2,
                              main.mnuOptionsCoD4};
    const Item trayGames[] = {Item::mnuTrayCoD, Item::mnuTrayCoDUO, Item::mnuTrayCoD2,
                              Item::mnuTrayCoD4};
    for (int game = 1; game <= 4; ++game) {
        // A known game leaves just its own menu enabled, while no game leaves the four enabled.
        // For CoD2, whose picture is 3, entries 1, 2 and 4 must be off.
        const bool enabled = !known || game == e.picture;
        EXPECT_EQ(menus[game - 1]->isEnabled(), enabled) << "menu " << game;
        EXPECT_EQ(rig.trayItem(trayGames[game - 1]), enabled) << "tray " << game;
    }
    EXPECT_EQ(main.cmdFastRestartMap->isEnabled(), e.fastRestart);
    // Restart and next map do not depend on the game; of the tray's map items checked here, fast
    // restart alone does.
    EXPECT_TRUE(rig.trayItem(Item::mnuTrayMapOptionsRestart));
    EXPECT_EQ(rig.trayItem(Item::mnuTrayMapOptionsFastRestart), e.fastRestart);
    EXPECT_TRUE(rig.trayItem(Item::mnuTrayMapOptionsNext));
    EXPECT_EQ(main.mnuOptionsWarCenter->isEnabled(), e.warCenter);
    EXPECT_EQ(rig.trayItem(Item::mnuTrayWarCenter), e.warCenter);
    if (known) {
        EXPECT_EQ(main.lblGame->text(), e.label);
        expectNameShownWhole(main);
        EXPECT_EQ(main.imgGame->pixmap().toImage(), main.imgMain.picture(e.picture).toImage());
        EXPECT_EQ(iconImage(main.mnuJoinGameJoinServer),
                  main.menuPics.picture(e.picture).toImage());
    } else {
        // Without a known game the join icon must stay untouched, so callers take joinIconBefore
        // before they connect. For a known game the argument is not read, and a null image will
        // do.
        EXPECT_EQ(iconImage(main.mnuJoinGameJoinServer), joinIconBefore);
    }
}

// One server reply and its outcome. name becomes part of the test's name, so it may hold letters,
// digits and underscores but no blanks.
struct GameCase {
    const char* name;
    const char* gamename;
    Expected expected;
};

// This caption, kUnknown and kGames must stay in this order. Objects of one source file are
// initialised from top to bottom, and each of the later two copies strings from the one before it.
const QString kNotConnectedCaption =
    QStringLiteral("ReZ Uvelvane 9.1 - Not Connected to a server!");
const Expected kUnknown{"noco", "", 0, kNotConnectedCaption, true, true};

// The gamename must match exactly: another letter case or one trailing blank already makes it an
// unknown game. The labels carry a trailing blank of their own, which is part of the compared
// text.
const GameCase kGames[] = {
    {"CoD",
     "Call of Duty",
     {"cod", "Call of Duty ", 1, "ReZ Uvelvane 9.1 - Call of Duty", false, true}},
    {"CoDUO",
     "CoD:United Offensive",
     {"coduo", "Call of Duty: UO ", 2, "ReZ Uvelvane 9.1 - Call of Duty United Offensive", false,
      true}},
    {"CoD2",
     "Call of Duty 2",
     {"cod2", "Call of Duty 2 ", 3, "ReZ Uvelvane 9.1 - Call of Duty 2", true, true}},
    {"CoD4",
     "Call of Duty 4",
     {"cod4", "Call of Duty 4 ", 4, "ReZ Uvelvane 9.1 - Call of Duty 4", true, false}},
    {"OtherCase", "call of duty 4", kUnknown},
    {"TrailingBlank", "Call of Duty 4 ", kUnknown},
    {"Empty", "", kUnknown},
    {"OtherGame", "baseoa", kUnknown},
};

class ConnectGame : public ::testing::TestWithParam<GameCase> {};

TEST_P(ConnectGame, SwitchesTheGamesControls) {
    const GameCase& c = GetParam();
    ConnectRig rig;
    core::frmMain& main = *rig.main();
    // The simulated server is CoD4 in each case and just the cvar's value changes, so the outcome
    // rests on the gamename text alone.
    rig.addServer(Game::CoD4).setCvar("gamename", c.gamename);
    // Gives the last step a timer to start, so that its state at the end shows whether the game
    // was recognised.
    rig.world.setPref("Console", "ConsoleClear", "1");
    rig.world.setPref("Console", "ConsoleClearTime", "30");
    // Settings that an unknown game must undo, and a game that a failure must not.
    main.cmdFastRestartMap->setEnabled(false);
    main.mnuOptionsCoD->setEnabled(false);
    main.trayMenu().setItemEnabled(Item::mnuTrayCoD2, false);
    // Must be taken before connecting, since a known game replaces the icon.
    const QImage joinIconBefore = iconImage(main.mnuJoinGameJoinServer);

    rig.connect();

    expectGame(rig, c.expected, joinIconBefore);
    const bool known = c.expected.gameTag != "noco";
    // Still connected either way; the console timers run only for a known game.
    EXPECT_TRUE(rig.channelOpen());
    EXPECT_TRUE(main.cmdDisconnect->isEnabled());
    EXPECT_EQ(main.sb1->panelText(1), "Connected with: 127.0.0.1:28960");
    EXPECT_EQ(main.tmrConsoleClear.enabled(), known);
}

INSTANTIATE_TEST_SUITE_P(Gamenames, ConnectGame, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConnectGame, NoGamenameReplyIsAnUnknownGame) {
    ConnectRig rig;
    core::frmMain& main = *rig.main();
    // Answers g_password as a public server would and leaves the other commands without a reply,
    // so the login succeeds and the game query stays unanswered.
    rig.addScripted([](const QString& command) {
        return command == "g_password" ? QStringList{"\"g_password\" is:\"^7\" default:\"^7\"\n"}
                                       : QStringList{};
    });
    const QImage joinIconBefore = iconImage(main.mnuJoinGameJoinServer);
    // The same 5600 ms as with a full set of replies: a missing answer neither shortens nor
    // prolongs the sequence.
    EXPECT_EQ(rig.connect(), 5600);
    expectGame(rig, kUnknown, joinIconBefore);
    EXPECT_TRUE(rig.channelOpen());
}

TEST(ConnectGame, TheTableNamesFourGamesAndTheirMenus) {
    ConnectRig rig;
    QStringList tags;
    // Iterates by reference, because the address of row is compared with the pointer FindGame
    // returns; a copy would have another address.
    for (const core::GameRow& row : core::GameTable()) {
        tags << row.tag;
        EXPECT_NE(rig.main()->*row.optionsMenu, nullptr) << row.tag;
        EXPECT_EQ(core::FindGame(QString::fromLatin1(row.gamename)), &row);
    }
    EXPECT_EQ(tags, QStringList({"cod", "coduo", "cod2", "cod4"}));
}

// Just a plain "0" switches the controls off. The chat check is a separate outcome: "1", an empty
// value, text and silence ask for it once, while "2" enables the controls without it.
TEST(ConnectPunkBuster, FollowsTheServersAnswer) {
    struct Case {
        const char* name;
        std::optional<QString> value;  // none: the server does not answer sv_punkbuster
        bool enabled;
        int chatChecks;
    };
    const Case cases[] = {
        {"Off", "0", false, 0}, {"On", "1", true, 1},           {"OtherNumber", "2", true, 0},
        {"Empty", "", true, 1}, {"NotANumber", "yes", true, 1}, {"NoAnswer", std::nullopt, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectRig rig;
        core::frmMain& main = *rig.main();
        simserver::SimGameServer& server = rig.addServer(Game::CoD2);
        if (c.value)
            server.setCvar("sv_punkbuster", *c.value);
        main.cmdConnect->click();
        // A server that falls silent after the game step.
        if (!c.value) {
            // The gamename query leaves at 2400 ms and is judged at 3200, and sv_punkbuster is
            // asked at 4000. Silence from 3300 on therefore keeps the game known and loses just
            // the PunkBuster answer.
            rig.world.run(3300);
            server.setSilent(true);
        }
        rig.runToEnd();
        EXPECT_EQ(main.cmdOptionsPB->isEnabled(), c.enabled);
        EXPECT_EQ(main.mnuOptionsPunkbuster->isEnabled(), c.enabled);
        EXPECT_EQ(rig.trayItem(Item::mnuTrayPunkbuster), c.enabled);
        EXPECT_EQ(rig.chatChecks, c.chatChecks);
        EXPECT_EQ(main.GameTag(), "cod2");
    }
}

TEST(ConnectPunkBuster, ConnectEnablesWhatAnEarlierServerSwitchedOff) {
    ConnectRig rig;
    core::frmMain& main = *rig.main();
    rig.addServer(Game::CoD4).setCvar("sv_punkbuster", "0");
    // The value "2" enables the controls without a chat check, as the table in the test above
    // shows.
    rig.addServer(Game::CoD4, "pw", 28961).setCvar("sv_punkbuster", "2");
    rig.connect();
    // Stops here if the first server did not switch the control off, as the checks at the end
    // would then prove nothing.
    ASSERT_FALSE(main.cmdOptionsPB->isEnabled());
    rig.fill("127.0.0.1", "28961");
    // Goes through the menu because cmdConnect is disabled while a connection stands.
    main.mnuFileConnect->trigger();
    rig.runToEnd();
    EXPECT_TRUE(main.cmdOptionsPB->isEnabled());
    EXPECT_TRUE(main.mnuOptionsPunkbuster->isEnabled());
    EXPECT_TRUE(rig.trayItem(Item::mnuTrayPunkbuster));
}

TEST(ConnectAgain, AnotherGamesServerSwitchesEveryGameControl) {
    ConnectRig rig;
    core::frmMain& main = *rig.main();
    simserver::SimGameServer& cod2 = rig.addServer(Game::CoD2);
    simserver::SimGameServer& cod4 = rig.addServer(Game::CoD4, "pw4", 28961);
    // Makes the first server private, so that its password sits in the Tag of panel 2 and the
    // second connect has something to clear.
    cod2.setCvar("g_password", "joinme");
    rig.connect();
    ASSERT_EQ(main.GameTag(), "cod2");
    ASSERT_EQ(main.sb1->panelTag(2), "joinme");
    // The chat monitor's client of the first server runs.
    rig.processes.entries = {{"rezuv-ucon", 4711}};

    rig.fill("127.0.0.1", "28961", "pw4");
    main.mnuFileConnect->trigger();
    // The first server's client ends with the old connection.
    rig.world.run(10);
    EXPECT_EQ(rig.processes.terminated, std::vector<qint64>{4711});
    // Ten milliseconds have already passed since the trigger, so the remainder to 5600 is 5590.
    EXPECT_EQ(rig.runToEnd(), 5600 - 10);

    expectGame(rig,
               {"cod4", "Call of Duty 4 ", 4, "ReZ Uvelvane 9.1 - Call of Duty 4", true, false},
               QImage());
    EXPECT_EQ(main.sb1->panelText(1), "Connected with: 127.0.0.1:28961");
    EXPECT_EQ(main.sb1->panelText(2), "Details: public ");
    // The second server is public, so the first server's password must be gone from the Tag.
    EXPECT_EQ(main.sb1->panelTag(2), "");
    EXPECT_EQ(cod4.commands(), QStringList({"g_password", "gamename", "sv_punkbuster"}));
    // Still the three queries of the first connect: none of the second sequence's queries reached
    // the old server.
    EXPECT_EQ(cod2.commands().size(), 3);
}

}  // namespace
