// The gametype windows of United Offensive, Call of Duty 2 and Call of Duty 4, each on a
// simulated server of its game: every gametype button and every limit row's Set button against
// what the server receives and takes, the tabs, the title, and where each window stands.
#include "maps_rig.h"

#include "maps/gametype_window.h"
#include "maps/model/catalogues.h"
#include "ui/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>

namespace {

using maps::GametypeWindow;
using maps::LimitKind;
using maps::LimitRow;
using simserver::Game;

// What one game's window is held against. The lists are written out by hand instead of being taken
// from the catalogue, so a slip in the catalogue shows up as a difference.
struct GameCase {
    const char* name;
    Game game;
    // Goes to the rig together with the game and has to belong to it.
    const char* tag;
    // Points at the catalogue itself, so copying a case is cheap and the limits and tabs are read
    // straight from there.
    const maps::GametypeCatalogue* catalogue;
    // The tab captions from left to right. The Gametype tab comes first and one tab for each
    // gametype follows, so the list is one longer than the switches: ten and nine for United
    // Offensive.
    QStringList tabs;
    // The gametype command of each button, top to bottom.
    QStringList switches;
    // Set buttons whose first press sends what the game's admins know as its default.
    std::vector<std::pair<const char*, const char*>> defaults;
};

// The caption and the code of a gametype can differ: the TDM tab of Call of Duty 4 belongs to the
// code war and its FFA tab to dm. Cvar names do not follow one pattern either, as
// scr_teamscorepenalty and koth_spawnDelay show, so the expected commands are given in full.
std::vector<GameCase> games() {
    return {
        {"CoDUO",
         Game::CoDUO,
         "coduo",
         &maps::kCoDUOGametypes,
         {"Gametype", "DM", "TDM", "SD", "RE", "BEL", "HQ", "BAS", "CTF", "DOM"},
         {"dm", "tdm", "sd", "re", "bel", "hq", "bas", "ctf", "dom"},
         {{"cmdDOMClearScoreEachRound", "scr_dom_clearscoreeachround 0"},
          {"cmdBASClearScoreEachRound", "scr_bas_clearscoreeachround 0"},
          {"cmdCTFShowCarrier", "scr_ctf_showoncompass 1"},
          {"cmdREShowCarrier", "scr_re_showcarrier 1"},
          {"cmdBASRespawnWaveTime", "scr_bas_respawn_wave_time 25"},
          {"cmdCTFRoundLength", "scr_ctf_roundlength 4"},
          {"cmdDOMRoundLength", "scr_dom_roundlength 5"},
          {"cmdTDMTeamScorePenalty", "scr_teamscorepenalty 0"}}},
        {"CoD2",
         Game::CoD2,
         "cod2",
         &maps::kCoD2Gametypes,
         {"Gametype", "DM", "TDM", "SD", "CTF", "HQ"},
         {"dm", "tdm", "sd", "ctf", "hq"},
         {{"cmdSDTimeLimit", "scr_sd_timelimit 0"},
          {"cmdSDRoundLimit", "scr_sd_roundlimit 0"},
          {"cmdSDBombTimer", "scr_sd_bombtimer 60"},
          {"cmdTDMTimeLimit", "scr_tdm_timelimit 30"}}},
        {"CoD4",
         Game::CoD4,
         "cod4",
         &maps::kCoD4Gametypes,
         {"Gametype", "FFA", "TDM", "SD", "DOM", "SAB", "KOTH"},
         {"dm", "war", "sd", "dom", "sab", "koth"},
         {{"cmdSDTimeLimit", "scr_sd_timelimit 2.5"},
          {"cmdSABPlantTime", "scr_sab_planttime 2.5"},
          {"cmdSABPlayerRespawnDelay", "scr_sab_playerrespawndelay 7.5"},
          {"cmdSDMultiBomb", "scr_sd_multibomb 0"},
          {"cmdSABHotPotato", "scr_sab_hotpotato 0"},
          {"cmdWARScoreLimit", "scr_war_scorelimit 750"},
          {"cmdKOTHDelayPlayer", "koth_delayPlayer 0"},
          {"cmdKOTHSpawnDelay", "koth_spawnDelay 60"}}},
    };
}

// Runs every test below once for each game. A test has its own rig and window, so cvars set on the
// server and values typed into the boxes end with it.
class GameGametype : public ::testing::TestWithParam<GameCase> {
protected:
    void SetUp() override {
        // The catalogue's own name is also the name the window is shown by, so the fixture needs
        // no window name in its cases.
        window = rig.show<GametypeWindow>(QLatin1String(catalogue().name));
        ASSERT_NE(window, nullptr);
    }

    const maps::GametypeCatalogue& catalogue() const { return *GetParam().catalogue; }

    // The Call of Duty 2 and 4 servers drop a request that follows the last one within 500 ms.
    void pressSpaced(const char* name) {
        // The pause comes before the press, so it also separates the first press from whatever the
        // test did earlier.
        rig.world.run(500);
        rig.press(*window, QLatin1String(name));
    }

    // The parameter is set before the fixture is built, so the initialiser can already read it;
    // SetUp then finds a server of the right game.
    MapsRig rig{GetParam().game, QLatin1String(GetParam().tag)};
    GametypeWindow* window = nullptr;
};

TEST_P(GameGametype, OpeningSendsNothingAndShowsTheGametypeTabAlone) {
    EXPECT_TRUE(rig.received().isEmpty());
    EXPECT_EQ(window->windowTitle(), QLatin1String(catalogue().caption));
    EXPECT_EQ(window->lblWindowTitle->text(), QLatin1String(catalogue().gameTitle) + " - Gametype");
    // Whole: its last letter inside the window, whatever font the desktop gives for Verdana.
    const QLabel* title = window->lblWindowTitle;
    // The label must be at least as wide as its text in the font really in use, and the next check
    // keeps that width within the window.
    EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance(title->text()));
    EXPECT_LE(title->x() + title->width(), window->width());
    QStringList tabs;
    for (int i = 0; i < window->ts1->count(); ++i)
        tabs << window->ts1->tabText(i);
    EXPECT_EQ(tabs, GetParam().tabs);
    // The pages stand in the order of the tabs, so page 0 is the Gametype page and the only one
    // not hidden.
    for (qsizetype i = 0; i < window->pages().size(); ++i)
        EXPECT_EQ(window->pages()[i]->isHidden(), i != 0) << i;
}

TEST_P(GameGametype, EveryGametypeButtonSwitchesTheServerAnnounced) {
    // Fatal, because the loop below uses one index for both lists and would read past the end of
    // the shorter one.
    ASSERT_EQ(catalogue().gametypes.size(), static_cast<std::size_t>(GetParam().switches.size()));
    for (std::size_t i = 0; i < catalogue().gametypes.size(); ++i) {
        const maps::Gametype& gametype = catalogue().gametypes[i];
        SCOPED_TRACE(gametype.button);
        const QString command = "g_gametype " + GetParam().switches[static_cast<qsizetype>(i)];
        pressSpaced(gametype.button);
        // The restart at the end of each pass is carried out on the server itself, so it does not
        // turn up among the commands received in the next pass.
        EXPECT_EQ(rig.received(), QStringList({rig.say(gametype.announcement), command}));
        const auto& requests = rig.server.requests();
        // The announcement and the command are the last two requests, and exactly two seconds lie
        // between their arrivals.
        EXPECT_EQ(requests.back().atMs - requests[requests.size() - 2].atMs, 2000);
        // The server takes a new gametype at its next map start.
        rig.server.execute("map_restart");
        EXPECT_EQ(rig.server.cvar("g_gametype"), GetParam().switches[static_cast<qsizetype>(i)]);
    }
}

TEST_P(GameGametype, EverySetButtonSetsItsCvarToTheRowsValue) {
    for (const LimitRow& row : catalogue().limits) {
        SCOPED_TRACE(row.setButton);
        // The prefix is the cvar's name with the blank before the value, so trimming
        // "scr_sd_timelimit " gives the name to look up.
        const QString name = QLatin1String(row.prefix).trimmed();
        // A gametype's script makes the cvars the stock server.cfg leaves out when it runs.
        if (!rig.server.hasCvar(name))
            rig.server.setCvar(name, QString());
        pressSpaced(row.setButton);
        EXPECT_EQ(rig.received(), QStringList({QLatin1String(row.prefix) + row.design}));
        // Beyond the text that was sent, this checks that the server took the command and stored
        // the value.
        EXPECT_EQ(rig.server.cvar(name), QLatin1String(row.design));
    }
}

// The commands here are literals from the table. The test before builds its expectation from the
// catalogue's own prefix and design, so it would follow a wrong value there; this one would not.
TEST_P(GameGametype, TheGamesKnownDefaultsGoOutBeforeAnyChange) {
    for (const auto& [button, command] : GetParam().defaults) {
        SCOPED_TRACE(button);
        pressSpaced(button);
        EXPECT_EQ(rig.received(), QStringList({command}));
    }
}

TEST_P(GameGametype, CheckRowsSendOneOrZeroAndTextRowsWhatIsTyped) {
    for (const LimitRow& row : catalogue().limits) {
        SCOPED_TRACE(row.setButton);
        // The list is both what is put in and what is expected. Either branch has to leave exactly
        // two entries, because the comparison at the end reads the first and the second.
        QStringList values = {"1", "0"};
        if (row.kind == LimitKind::Text) {
            // A decimal and an empty box: the first goes out as typed, the second as the prefix
            // with nothing after it.
            values = {"2.5", ""};
            for (const QString& typed : values) {
                window->findChild<QLineEdit*>(row.input)->setText(typed);
                rig.press(*window, row.setButton);
            }
        } else {
            for (const QString& ticked : values) {
                window->findChild<QCheckBox*>(row.input)->setChecked(ticked == u"1");
                rig.press(*window, row.setButton);
            }
        }
        // Both presses are read together, so their order is checked along with their text.
        EXPECT_EQ(rig.received(), QStringList({QLatin1String(row.prefix) + values[0],
                                               QLatin1String(row.prefix) + values[1]}));
    }
}

TEST_P(GameGametype, ExactlyOneFrameShowsAfterAnyTabChange) {
    const int tabs = window->ts1->count();
    for (int from = 0; from < tabs; ++from) {
        // Pairs of equal tabs are included. The second call then changes nothing, and the page
        // already shown must stay.
        for (int to = 0; to < tabs; ++to) {
            window->ts1->setCurrentIndex(from);
            window->ts1->setCurrentIndex(to);
            for (int i = 0; i < tabs; ++i) {
                const QWidget* frame = window->findChild<QWidget*>(catalogue().tabs[i].frame);
                ASSERT_NE(frame, nullptr);
                // Looks at each frame by itself, so a failure tells whether the wrong page is
                // showing or the right one is missing.
                EXPECT_EQ(frame->isHidden(), i != to) << from << " -> " << to;
            }
        }
    }
}

// The names are plain letters and digits and differ from each other, so they serve as test names
// without any change.
INSTANTIATE_TEST_SUITE_P(Games, GameGametype, ::testing::ValuesIn(games()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GametypeAnnouncements, KeepTheWordsPlayersKnow) {
    struct Case {
        Game game;
        const char* tag;
        // Spelled as the window is named, for Call of Duty 4 with a small c in the middle.
        const char* window;
        const char* button;
        const char* announcement;
    };
    // The wording differs between games and is kept as it is: Call of Duty 2 writes TeamDeathmatch
    // as one word, Call of Duty 4 as two.
    const Case cases[] = {
        {Game::CoDUO, "coduo", "frmDialogCoDUOGametype", "cmdBEL",
         "Gametype changed to Behind Enemey Lines"},
        {Game::CoDUO, "coduo", "frmDialogCoDUOGametype", "cmdDOM",
         "Gametype changed to Domination"},
        {Game::CoD2, "cod2", "frmDialogCoD2Gametype", "cmdTDM",
         "Gametype changed to TeamDeathmatch"},
        {Game::CoD4, "cod4", "frmDialogcoD4Gametype", "cmdWAR",
         "Gametype changed to Team Deathmatch"},
        {Game::CoD4, "cod4", "frmDialogcoD4Gametype", "cmdSAB", "Gametype changed to Sabotage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        MapsRig rig(c.game, QLatin1String(c.tag));
        auto* window = rig.show<GametypeWindow>(QLatin1String(c.window));
        ASSERT_NE(window, nullptr);
        rig.press(*window, c.button);
        // The announcement is the first command to arrive. If nothing came, value(0) gives an
        // empty string and the comparison fails instead of reading past the list.
        EXPECT_EQ(rig.received().value(0), rig.say(c.announcement));
    }
}

TEST(GametypeLayout, UnitedOffensiveIsWiderAndKingOfTheHillsOwnCvarsStandApart) {
    MapsRig uo(Game::CoDUO, QStringLiteral("coduo"));
    auto* wide = uo.show<GametypeWindow>(QStringLiteral("frmDialogCoDUOGametype"));
    ASSERT_NE(wide, nullptr);
    // Positions and sizes are given in twips, 1440 to the inch, and go through the same conversion
    // as the expected values, so no pixel number is fixed here.
    EXPECT_EQ(wide->width(), ui::TwipsToPixels(8055));
    EXPECT_EQ(wide->findChild<QLineEdit*>("txtDOMScoreLimit")->x(), ui::TwipsToPixels(4080));
    EXPECT_EQ(wide->findChild<QPushButton*>("cmdDOMScoreLimit")->x(), ui::TwipsToPixels(5880));
    EXPECT_EQ(wide->findChild<QCheckBox*>("ckDOMClearScoreEachRound")->width(),
              ui::TwipsToPixels(5655));
    EXPECT_EQ(wide->cmdOK->x(), ui::TwipsToPixels(6600));

    // A rig simulates one game, so the second window needs a rig of its own.
    MapsRig cod4(Game::CoD4, QStringLiteral("cod4"));
    auto* window = cod4.show<GametypeWindow>(QStringLiteral("frmDialogcoD4Gametype"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), ui::TwipsToPixels(7335));
    // y() counts from the parent widget, so the heights can be compared although the page is not
    // the one showing.
    auto top = [&](const char* name) { return window->findChild<QLineEdit*>(name)->y(); };
    EXPECT_EQ(top("txtKOTHTimeLimit") - top("txtKOTHScoreLimit"), ui::TwipsToPixels(360));
    // Row n, counted from 0, starts at 120 + n * 360 twips, and the rows with the game mode's own
    // cvars stand another 480 lower. Row 6 is therefore at 120 + 2160 + 480 = 2760 and row 12 at
    // 120 + 4320 + 480 = 4920.
    EXPECT_EQ(top("txtKOTHAutoDestroyTime"), ui::TwipsToPixels(120 + 6 * 360 + 480));
    EXPECT_EQ(top("txtKOTHSpawnDelay"), ui::TwipsToPixels(120 + 12 * 360 + 480));
}

TEST(GametypePlacement, CallOfDuty4CentresOnTheScreenTheOthersOnTheirOwner) {
    struct Case {
        Game game;
        const char* tag;
        const char* window;
        // True when the window must stand in the middle of the screen, false when it must stand
        // over the active window.
        bool onScreen;
    };
    const Case cases[] = {
        {Game::CoD2, "cod2", "frmDialogCoD2Gametype", false},
        {Game::CoD4, "cod4", "frmDialogcoD4Gametype", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        MapsRig rig(c.game, QLatin1String(c.tag));
        QWidget owner;
        // Small and near the top left corner, with its centre at about (160, 110), so that
        // centring on it can be told from centring on a larger screen.
        owner.setGeometry(10, 10, 300, 200);
        owner.show();
        // The owner has to be shown and active before the window opens, because the place is
        // checked as it is right after the show.
        QApplication::setActiveWindow(&owner);
        auto* window = rig.show<GametypeWindow>(QLatin1String(c.window));
        ASSERT_NE(window, nullptr);
        // The distance below adds the horizontal and the vertical offset, so the 10 pixels are
        // shared: 6 across and 4 down still pass, 6 and 6 do not.
        const QPoint centre = window->geometry().center();
        const QPoint expected = c.onScreen ? window->screen()->availableGeometry().center()
                                           : owner.frameGeometry().center();
        // Within the few pixels a window frame adds.
        EXPECT_LE((centre - expected).manhattanLength(), 10)
            << centre.x() << "," << centre.y() << " for " << expected.x() << "," << expected.y();
    }
}

}  // namespace
