// The settings windows of Call of Duty, United Offensive, Call of Duty 2 and Call of Duty 4, each
// against the simulated server of its own game: what every button sends and what the server
// makes of it, the spellings the servers get, each game's read-back on its own reply format,
// the connection poller and the captions that no language changes.
#include "game_windows_rig.h"
#include "read_back_values.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using settings::FormRow;
using settings::ReadBackRow;
using settings::ReadBackRule;
using settings::RowKind;
using settings::SettingsWindow;

// Takes every expectation from the window's own table, so a new row is covered without touching
// this test. A wrong spelling in a table would pass here, because the same text is both sent and
// expected; the literal cases in the next test catch that. Each game gets its own rig, so no
// server or window state carries over between games.
TEST(GameWindows, EveryButtonSendsItsRowsCommandToItsGamesServer) {
    for (const GameWindow& game : GameWindows()) {
        SCOPED_TRACE(game.window);
        GameRig rig(game);
        SettingsWindow& window = rig.window();
        for (const FormRow& row : rig.table().rows) {
            switch (row.kind) {
                case RowKind::Switch:
                    for (const settings::ButtonSpec& spec : row.buttons) {
                        // A button slot with a null name has no control in the window, and name()
                        // and click() need one.
                        if (!spec.name)
                            continue;
                        SCOPED_TRACE(spec.name);
                        // The wait comes before each click because a command sent within half a
                        // second of the last may be dropped. The fresh() after it discards what
                        // has arrived so far, so the later fresh() holds this click's commands
                        // alone.
                        rig.letTheThrottlePass();
                        rig.fresh();
                        // Taken before the click: for a row without markOnClick this is the
                        // button, or null, that must still be bold afterwards.
                        const QAbstractButton* marked = window.markedOf(name(spec.name));
                        SettingsRig::click(window, name(spec.name));
                        const auto got = rig.fresh();
                        if (spec.announcement) {
                            // Fatal on purpose, since got[0] and got[1] are read next. It leaves
                            // the whole test, so later rows and games are not tried after a
                            // failure here.
                            ASSERT_EQ(got.size(), 2u);
                            EXPECT_EQ(got[0].command, sayLine(name(spec.announcement)));
                            // The announcement goes first and the command follows exactly 2000 ms
                            // later on the simulated clock, which is why equality works here
                            // instead of a tolerance.
                            EXPECT_EQ(got[1].atMs - got[0].atMs, 2000);
                        } else {
                            ASSERT_EQ(got.size(), 1u);
                        }
                        EXPECT_EQ(got.back().command, name(spec.command));
                        // A switch shown only by the read-back keeps what it showed.
                        const QAbstractButton* bold =
                            row.markOnClick ? window.control<QAbstractButton>(name(spec.name))
                                            : marked;
                        // With markOnClick the clicked button must now be the bold one of its
                        // pair. Without it the pointer from before the click must come back,
                        // including null when nothing was bold.
                        EXPECT_EQ(window.markedOf(name(spec.name)), bold);
                    }
                    break;
                case RowKind::Value:
                case RowKind::Slider:
                    rig.letTheThrottlePass();
                    rig.fresh();
                    // No message may be left from an earlier row, otherwise the question checked
                    // below could not be tied to this click.
                    EXPECT_TRUE(rig.world.dialogs.messages().isEmpty());
                    SettingsRig::click(window, name(row.buttons[0].name));
                    // A box shows no design text, which would pass for the server's value; a
                    // slider stands at its design position.
                    EXPECT_EQ(rig.received(),
                              QStringList({name(row.prefix) +
                                           (row.kind == RowKind::Slider ? name(row.design) : "")}))
                        << row.buttons[0].name;
                    // The empty box showed "(not read)": Set asked first (and was told Yes).
                    if (row.kind == RowKind::Value) {
                        EXPECT_EQ(rig.world.dialogs.messages(),
                                  QStringList{"Set " + name(row.prefix).trimmed() +
                                              " to an empty value?"})
                            << row.buttons[0].name;
                    }
                    // The question has to be cleared here, or the next box or slider row fails its
                    // check for no messages, as does the check after the loop.
                    rig.world.dialogs.clearShown();
                    break;
                case RowKind::Weapon:
                    // The first button of a weapon row sends 1 and the second sends 0, so the
                    // index is 1 - digit: digit 1 picks buttons[0] and digit 0 picks buttons[1].
                    for (int digit : {1, 0}) {
                        const char* button = row.buttons[1 - digit].name;
                        rig.letTheThrottlePass();
                        rig.fresh();
                        SettingsRig::click(window, name(button));
                        // A weapon prefix is the bare cvar name, such as scr_allow_bar, so the
                        // space is added here and the same prefix can be used to look up the cvar
                        // on the server.
                        const QString command = name(row.prefix) + ' ' + QString::number(digit);
                        EXPECT_EQ(rig.received(), QStringList({command})) << button;
                        // The server knows the cvar and took the value.
                        EXPECT_EQ(rig.server.cvar(name(row.prefix)), QString::number(digit))
                            << button;
                        // A weapon click is never shown in bold, even though the server has
                        // accepted the value.
                        EXPECT_FALSE(window.control<QPushButton>(name(button))->font().bold());
                    }
                    break;
                default:
                    break;
            }
        }
        // Box rows clear their own question, so a message found here came from a switch or weapon
        // click or from opening the window, none of which may ask anything.
        EXPECT_TRUE(rig.world.dialogs.messages().isEmpty());
    }
}

// The expected commands are written out by hand and not read from the tables, so a changed
// spelling in a table fails here. Button names are no guide to the cvar: cmdPantzer0 sends
// scr_allow_panzerfaust, and cmdGerHTank1 sends scr_allow_elefant.
TEST(GameWindows, SpellingsAsTheServersGetThem) {
    struct Case {
        const char* window;
        const char* button;
        QStringList sent;
    } cases[] = {
        {"frmDialogCoD",
         "cmdFriendlyFireSHARE",
         {sayLine("Friendlyfire set to SHARED"), "setfriendlyfire 3"}},
        {"frmDialogCoD", "cmdKillcamOFF", {sayLine("Killcam set to OFF"), "setkillcam 0"}},
        {"frmDialogCoD", "cmdFreelookON", {sayLine("Free Look set to ON"), "scr_freelook 1"}},
        {"frmDialogCoD",
         "cmdDrawFriendOFF",
         {sayLine("Draw Friend (Team Icons) set to OFF"), "setdrawfriend 0"}},
        {"frmDialogCoD",
         "cmdTeamBalanceON",
         {sayLine("Auto-TeamBalance set to ON"), "scr_teambalance 1"}},
        {"frmDialogCoD", "cmdBar1", {"scr_allow_bar 1"}},
        {"frmDialogCoD", "cmdPantzer0", {"scr_allow_panzerfaust 0"}},
        {"frmDialogCoDUO",
         "cmdRankSymbolsENABLE",
         {sayLine("Draw Friend (Team Icons) set to ON"), "setdrawfriend 1"}},
        {"frmDialogCoDUO",
         "cmdShellshockDISABLE",
         {sayLine("Shellshock DISABLED"), "scr_shellshock 0"}},
        {"frmDialogCoDUO",
         "cmdShowObituariesON",
         {sayLine("Show Obituaries set to ON"), "sv_obituary 1"}},
        {"frmDialogCoDUO", "cmdNightTimeENABLE", {"sv_night 1"}},
        {"frmDialogCoDUO", "cmdIdleSpectatorsKick", {"g_inactivityspectator "}},
        {"frmDialogCoDUO", "cmdWeaponTracersWidth", {"cg_tracerwidthLMG "}},
        {"frmDialogCoDUO", "Grenades0", {"scr_allow_grenades 0"}},
        {"frmDialogCoDUO", "cmd30Cal1", {"scr_allow_MG30cal 1"}},
        {"frmDialogCoDUO", "cmdEnfieldSniper1", {"scr_allow_enfieldsniper 1"}},
        {"frmDialogCoDUO", "cmdSpringfield0", {"scr_allow_springfield 0"}},
        {"frmDialogCoDUO", "cmdGerHTank1", {"scr_allow_elefant 1"}},
        {"frmDialogCoD2", "cmdVoiceChatDISABLE", {sayLine("Voice Chat DISABLE"), "sv_voice 0"}},
        {"frmDialogCoD2", "cmdVoiceChatENABLE", {sayLine("Voice Chat ENABLED"), "sv_voice 1"}},
        {"frmDialogCoD2",
         "cmdFriendlyFireREFLECT",
         {sayLine("Friendlyfire set to REFLECT"), "scr_friendlyfire 2"}},
        {"frmDialogCoD2",
         "cmdFreelookOFF",
         {sayLine("Free Spectate set to OFF"), "scr_spectatefree 0"}},
        // Boxes not read show no value, and send none.
        {"frmDialogCoD2", "cmdTimeOut", {"sv_timeout "}},
        {"frmDialogCoD2", "cmdZombieTime", {"sv_zombietime "}},
        {"frmDialogCoD2", "cmdVoiceChatQuality", {"sv_voicequality 1"}},
        {"frmDialogCoD2", "cmdG431", {"scr_allow_g43 1"}},
        {"frmDialogCoD2", "cmdGarant0", {"scr_allow_m1garand 0"}},
        {"frmDialogCoD2", "cmdFragNade0", {"scr_allow_fraggrenades 0"}},
        {"frmDialogCoD4", "cmdUZION", {"weap_allow_uzi 1"}},
        {"frmDialogCoD4", "cmdConcussionGrenadeOFF", {"weap_allow_concussion_grenade 0"}},
        {"frmDialogCoD4", "cmdDesertEagleGoldON", {"weap_allow_deserteaglegold 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A new rig for each case keeps received() down to the commands of one click and leaves no
        // earlier request for the throttle to count.
        GameRig rig(c.window);
        SettingsWindow& window = rig.window();
        SettingsRig::click(window, name(c.button));
        EXPECT_EQ(rig.received(), c.sent);
    }
}

TEST(GameWindows, TheNightTimePairIsPlainAndBoldOnlyFromTheReadBack) {
    GameRig rig("frmDialogCoDUO");
    SettingsWindow& window = rig.window();
    SettingsRig::click(window, "cmdNightTimeENABLE");
    SettingsRig::click(window, "cmdNightTimeDISABLE");
    rig.world.run(600);
    EXPECT_EQ(rig.received(), QStringList({"sv_night 1", "sv_night 0"}));
    // Null means neither button of the pair is bold after both were clicked.
    EXPECT_EQ(window.markedOf("cmdNightTimeENABLE"), nullptr);

    // The last click left the server at 0. Setting 1 behind the window's back means a bold ENABLE
    // can only come from the reply.
    rig.server.setCvar("sv_night", "1");
    SettingsRig::click(window, "cmdGetServerInfo");
    // This is 11110 ms, and it must outlast the whole read-back. The time grows with the table, as
    // the full read-back test below works out, so added read-back rows can make this wait too
    // short.
    rig.world.run(300 * 37 + 10);
    EXPECT_EQ(MarkedName(window, "cmdNightTimeDISABLE"), "cmdNightTimeENABLE");
    // A click after the read-back leaves what the server reported.
    SettingsRig::click(window, "cmdNightTimeDISABLE");
    // The click does send its command, but the bold stays on ENABLE until another read-back.
    EXPECT_EQ(MarkedName(window, "cmdNightTimeDISABLE"), "cmdNightTimeENABLE");
}

// Both pairs write the same cvar, setdrawfriend, yet each keeps its own bold. A click must not be
// mirrored to the other pair, even when that pair then differs from the server.
TEST(GameWindows, BattleRankSymbolsSetTeamIconsButBoldOnlyTheirOwnPair) {
    GameRig rig("frmDialogCoDUO");
    SettingsWindow& window = rig.window();
    // With this preference at 1 the buttons send no announcement: the same cmdRankSymbolsENABLE
    // sends a say line first in the spellings test, but only its command here. It takes effect
    // although the window is already open.
    rig.world.setPref("Messages", "IngameMess", "1");
    SettingsRig::click(window, "cmdDrawFriendOFF");
    SettingsRig::click(window, "cmdRankSymbolsENABLE");
    rig.world.run(600);
    EXPECT_EQ(rig.received(), QStringList({"setdrawfriend 0", "setdrawfriend 1"}));
    EXPECT_EQ(MarkedName(window, "cmdRankSymbolsDISABLE"), "cmdRankSymbolsENABLE");
    EXPECT_EQ(MarkedName(window, "cmdDrawFriendON"), "cmdDrawFriendOFF");
}

TEST(GameWindows, FullReadBackOnEachGamesOwnReplies) {
    for (const GameWindow& game : GameWindows()) {
        SCOPED_TRACE(game.window);
        GameRig rig(game);
        const auto rows = rig.table().readBack;
        // The read-back takes two steps for each row and one more at the end, 300 ms apart. With
        // 10 rows last would be 21: after 6010 ms the window is still disabled, and after 6310 ms
        // it is enabled again.
        const int last = 2 * static_cast<int>(rows.size()) + 1;
        // Different values for the rows make a reply that lands in the wrong control visible.
        GiveDistinctValues(rig.server, rows);
        SettingsWindow& window = rig.window();
        // Drops anything sent while the window opened, so the list checked below starts with the
        // first query.
        rig.fresh();
        const std::int64_t start = rig.world.clock.nowMs();
        SettingsRig::click(window, "cmdGetServerInfo");
        EXPECT_EQ(window.pbGetServerInfo->maximum(), last);
        // The extra 10 ms puts the check just past a step and not on its edge, where the order of
        // events at the same instant would decide the result.
        rig.world.run(300 * (last - 1) + 10);
        EXPECT_FALSE(window.isEnabled());
        rig.world.run(300);
        EXPECT_TRUE(window.isEnabled());
        // The bar goes back to 0 when the read-back ends; it does not stay full.
        EXPECT_EQ(window.pbGetServerInfo->value(), 0);
        ExpectQueriesThenStatus(rig.fresh(), rows, start);
        ExpectDistinctValuesShown(window, rows);
    }
}

// Each case first gives the control a known state, then reads back one value. A slider at 3 stays
// at 3 for "12", "-1" and "5^7" but moves to 9 for "9": a bad number is ignored, not clamped.
// Friendly fire keeps its bold for "5" and "abc". Kill cam and voice chat differ: "1^7" and "abc"
// put the bold on the off button.
TEST(GameWindows, ReadBackKeepsWhatItCannotReadOnEachReplyForm) {
    struct Case {
        const char* window;
        const char* cvar;
        const char* value;  // null: the server does not know the cvar
        const char* control;
        const char* shown;  // the bold button, or the text or position shown
    } cases[] = {
        // The servers end every value with "^7"; one more is part of the value.
        {"frmDialogCoD", "scr_killcam", "1", "cmdKillcamON", "cmdKillcamON"},
        {"frmDialogCoD", "scr_killcam", "1^7", "cmdKillcamON", "cmdKillcamOFF"},
        {"frmDialogCoD", "scr_friendlyfire", "5", "cmdFriendlyFireON", "cmdFriendlyFireON"},
        {"frmDialogCoD", "scr_friendlyfire", "abc", "cmdFriendlyFireON", "cmdFriendlyFireON"},
        {"frmDialogCoD", "scr_friendlyfire", "3", "cmdFriendlyFireON", "cmdFriendlyFireSHARE"},
        {"frmDialogCoDUO", "cg_tracerlengthLMG", "240^7", "txtWeaponTracersLength", "240^7"},
        // Not read at all: no state shown (no bold, an empty box), whatever was shown before.
        {"frmDialogCoDUO", "scr_drophealth", nullptr, "cmdDropHealthENABLE", ""},
        {"frmDialogCoD2", "sv_voicequality", "12", "slrVoiceChatQuality", "3"},
        {"frmDialogCoD2", "sv_voicequality", "-1", "slrVoiceChatQuality", "3"},
        {"frmDialogCoD2", "sv_voicequality", "5^7", "slrVoiceChatQuality", "3"},
        {"frmDialogCoD2", "sv_voicequality", "9", "slrVoiceChatQuality", "9"},
        {"frmDialogCoD2", "sv_timeout", nullptr, "txtTimeOut", ""},
        {"frmDialogCoD2", "sv_voice", "abc", "cmdVoiceChatENABLE", "cmdVoiceChatDISABLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.cvar + " " + (c.value ? c.value : "none"));
        GameRig rig(c.window);
        // Announcements must be off. With them the setup click would send its command two seconds
        // later, after the 600 ms wait below, and could overwrite the value under test.
        rig.world.setPref("Messages", "IngameMess", "1");
        SettingsWindow& window = rig.window();
        // What the window shows before: the first button pressed, or a value of its own.
        if (auto* slider = window.control<QSlider>(name(c.control)))
            slider->setValue(3);
        else if (auto* box = window.control<QLineEdit>(name(c.control)))
            box->setText("241");
        else
            SettingsRig::click(window, name(c.control));
        // The click's own command reaches the server first.
        rig.world.run(600);
        // A null value silences the server as a whole, so the other queries of that read-back get
        // no answer either.
        if (c.value)
            rig.server.setCvar(name(c.cvar), name(c.value));
        else
            rig.server.setSilent(true);
        SettingsRig::click(window, "cmdGetServerInfo");
        // Waits for the end of the read-back, not for a computed time, because unanswered queries
        // change how long it takes. The limit of 120000 ms turns a read-back that never ends into
        // a failure.
        EXPECT_TRUE(rig.world.clock.runUntil([&] { return !window.retrieving(); }, 120000));
        QAbstractButton* marked = nullptr;
        // The control's type decides what is compared, in the same order as in the setup above.
        // For a switch with no bold button the last branch requires the expected text to be empty,
        // as in the scr_drophealth case.
        if (auto* slider = window.control<QSlider>(name(c.control)))
            EXPECT_EQ(QString::number(slider->value()), name(c.shown));
        else if (auto* box = window.control<QLineEdit>(name(c.control)))
            EXPECT_EQ(box->text(), name(c.shown));
        else if ((marked = window.markedOf(name(c.control))))
            EXPECT_EQ(marked->objectName(), name(c.shown));
        else
            EXPECT_EQ(QString(), name(c.shown));
    }
}

TEST(GameWindows, PollerCoversRetrieveAndTheBatchesButNeverTheSwitches) {
    for (const GameWindow& game : GameWindows()) {
        SCOPED_TRACE(game.window);
        GameRig rig(game);
        SettingsWindow& window = rig.window();
        // Reads the live state at each call, in table order, so one comparison covers all the
        // buttons the poller looks after.
        const auto enabled = [&window, &rig] {
            QList<bool> states;
            for (const char* button : rig.table().pollerButtons)
                states << window.control(name(button))->isEnabled();
            return states;
        };
        // The parentheses matter: they ask for a list of that many true values, while braces would
        // be taken as the elements themselves.
        const QList<bool> all(static_cast<qsizetype>(rig.table().pollerButtons.size()), true);
        const QList<bool> none(all.size(), false);
        rig.world.run(200);
        EXPECT_EQ(enabled(), all);
        // Only the channel is closed. The window gets no call, so the buttons can change only once
        // the poller notices during the next 200 ms.
        rig.channel->close();
        rig.world.run(200);
        EXPECT_EQ(enabled(), none);
        // This has to run while the channel is still closed; after the reopening below, enabled
        // buttons would prove nothing.
        for (const FormRow& row : rig.table().rows) {
            if (row.kind == RowKind::Weapon || row.kind == RowKind::Switch) {
                EXPECT_TRUE(window.control(name(row.buttons[0].name))->isEnabled());
            }
        }
        // Reopening must bring the buttons back without the window being opened again.
        rig.channel->open("127.0.0.1", 28960);
        rig.world.run(200);
        EXPECT_EQ(enabled(), all);
    }
}

// Whether a label is fixed depends on the window: lblCarbine stays "M1Carbine" in the first game
// but takes the translation in United Offensive, although both language files hold the same entry.
TEST(GameWindows, WeaponLabelsAndSubTabsKeepTheirCaptionsInEveryLanguage) {
    struct Case {
        const char* window;
        const char* label;
        const char* button;
        const char* labelShown;  // with the language file's "Translated" for label
    } cases[] = {
        {"frmDialogCoD", "lblCarbine", "cmdCarbine1", "M1Carbine"},
        {"frmDialogCoDUO", "lblCarbine", "cmdCarbine1", "Translated"},
        {"frmDialogCoD2", "lblGewehr", "cmdG431", "Gewehr43"},
        {"frmDialogCoD4", "lblUzi", "cmdUZION", "Uzi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        GameRig rig(c.window);
        QDir(rig.world.home.root()).mkpath("Lang");
        const QString file = rig.world.services.folder.languageFile("Deutsch");
        platform::WriteINI(file, name(c.window), name(c.label), "Translated");
        // The button is the control sample. Its "Erlauben" shows that the language file was found
        // and applied, so a label that kept its caption was really left alone.
        platform::WriteINI(file, name(c.window), name(c.button), "Erlauben");
        rig.world.setPref("Settings", "Lang", "Deutsch");
        // The file and the preference are in place before this call opens the window.
        SettingsWindow& window = rig.window();
        EXPECT_EQ(window.control<QLabel>(name(c.label))->text(), name(c.labelShown));
        EXPECT_EQ(window.control<QPushButton>(name(c.button))->text(), "Erlauben");
        for (const settings::SubTabRow& sub : rig.table().subTabs) {
            const auto* tabs = window.control<QTabWidget>(name(sub.control));
            // If the page is not in this tab widget, indexOf gives -1 and tabText an empty string,
            // so a misplaced page fails here too.
            EXPECT_EQ(tabs->tabText(tabs->indexOf(window.control(name(sub.page)))),
                      name(sub.caption));
        }
    }
}

TEST(GameWindows, EachOpeningShowsItsFirstSubTab) {
    for (const GameWindow& game : GameWindows()) {
        SCOPED_TRACE(game.window);
        GameRig rig(game);
        // Each table needs a sub-tab with shownFirst set, because the result of the search is
        // dereferenced at once.
        const settings::SubTabRow& first =
            *std::find_if(rig.table().subTabs.begin(), rig.table().subTabs.end(),
                          [](const settings::SubTabRow& sub) { return sub.shownFirst; });
        auto* tabs = rig.window().control<QTabWidget>(name(first.control));
        EXPECT_EQ(tabs->currentWidget()->objectName(), name(first.page));
        // Mirrors the index to leave the first page: with two tabs 0 becomes 1 and 1 becomes 0.
        // The exact middle of an odd number of tabs would map to itself.
        tabs->setCurrentIndex(tabs->count() - 1 - tabs->currentIndex());
        rig.window().cmdOK->click();
        // Lets the events of the closing run before the window is asked for again.
        rig.world.clock.flushEvents();
        // The tab widget is looked up anew, since the earlier pointer belongs to the opening that
        // was just closed.
        tabs = rig.window().control<QTabWidget>(name(first.control));
        EXPECT_EQ(tabs->currentWidget()->objectName(), name(first.page));
    }
}

}  // namespace
