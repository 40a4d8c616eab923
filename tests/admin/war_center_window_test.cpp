// The War Center on the simulated servers: its load, the checks before a run, each sequence as
// the server receives it per game, fields read at their step, both sequences at once, Close, and
// a server that is not connected.
#include "admin_model/war_expectations.h"
#include "admin_rig.h"

#include "admin/frm_dialog_war_center.h"
#include "base/transport/rcon_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>

#include <vector>

namespace {

using admin::frmDialogWarCenter;
using admin::WarMatch;
using simserver::Game;

// Spacing between two commands of a run, taken from the window itself so that the times worked out
// below follow it.
constexpr int kStep = frmDialogWarCenter::kStepMs;

// findText gives -1 for a map that is not in the list, and setCurrentIndex(-1) clears the
// selection. A missing name therefore returns false and leaves the box with nothing picked, which
// Set then refuses.
bool pick(QComboBox& maps, const QString& map) {
    const int index = maps.findText(map);
    maps.setCurrentIndex(index);
    return index >= 0;
}

// True when sent is a and b interleaved, each in its own order.
bool interleaves(const QStringList& sent, const QStringList& a, const QStringList& b) {
    // Besides ruling out lost or extra commands, equal totals keep sent[i + j - 1] in range below,
    // since i + j is at most sent.size().
    if (sent.size() != a.size() + b.size())
        return false;
    // can[i][j]: the first i + j sent are the first i of a and the first j of b.
    std::vector<std::vector<bool>> can(a.size() + 1, std::vector<bool>(b.size() + 1, false));
    // Nothing sent matches nothing taken from either list; the other entries grow from this one.
    can[0][0] = true;
    // Ascending order matters: can[i][j] is built from the entry above it and the one to its left,
    // so both must be settled first.
    for (qsizetype i = 0; i <= a.size(); ++i) {
        for (qsizetype j = 0; j <= b.size(); ++j) {
            // The last command sent may have come from a or from b, and both are tried because the
            // same command can stand in both lists. With a = x y, b = x z and sent = x z x y,
            // giving the first x to a leads nowhere, as b still needs its own x before z. The
            // table also keeps can[0][1], goes on to can[0][2] and can[1][2], and reaches
            // can[2][2].
            if (i > 0 && can[i - 1][j] && sent[i + j - 1] == a[i - 1])
                can[i][j] = true;
            if (j > 0 && can[i][j - 1] && sent[i + j - 1] == b[j - 1])
                can[i][j] = true;
        }
    }
    return can[a.size()][b.size()];
}

// One simulated server with the War Center open on it. The window pointer is not owned here and
// can be null if the form did not open, so a test asserts on it before use.
struct War {
    explicit War(Game game = Game::CoD, const QString& tag = QStringLiteral("cod"))
        : rig(game, tag) {
        window = rig.open<frmDialogWarCenter>();
    }
    // The page's map and password: all Set asks for, the rest being the loaded values.
    void fill(WarMatch match, const QString& map = QStringLiteral("mp_toujane")) {
        // Each page has its own map box and password field: cbMap1 and txtSDPassword for Search
        // and Destroy, cbMap2 and txtTDMPassword for Team Deathmatch. The result of pick is
        // dropped, so a misspelt map shows up later as a run that does not start.
        const bool sd = match == WarMatch::SearchAndDestroy;
        pick(sd ? *window->cbMap1 : *window->cbMap2, map);
        (sd ? window->txtSDPassword : window->txtTDMPassword)->setText(QStringLiteral("secret"));
    }

    AdminRig rig;
    frmDialogWarCenter* window = nullptr;
};

TEST(WarCenterWindow, LoadsWithItsValuesTheMapListAndNothingPicked) {
    War war;
    frmDialogWarCenter* window = war.window;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("War Configuration"));
    // The title bar offers no close button; the Close test leaves through cmdCancel instead.
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    ASSERT_EQ(window->ts1->count(), 2);
    EXPECT_EQ(window->ts1->tabText(0), QStringLiteral("Search and Destroy [All SD]"));
    EXPECT_EQ(window->ts1->tabText(1), QStringLiteral("Team Deathmatch [All TDM and DM 1on1]"));
    EXPECT_TRUE(window->frameSD->isVisible());
    EXPECT_FALSE(window->frameTDM->isVisible());

    // Friendly fire is the one setting ticked at load, on both pages. The object name is printed
    // on a mismatch, since the row alone would not tell which box failed.
    const struct {
        QCheckBox* box;
        bool checked;
    } boxes[] = {
        {window->ckSDKillcam, false},
        {window->ckSDFreelook, false},
        {window->ckSDEnemySpectate, false},
        {window->ckSDFriendlyFire, true},
        {window->ckSDDrawFriend, false},
        {window->ckSDFG42, false},
        {window->ckSDPF, false},
        {window->ckTDMKillcam, false},
        {window->ckTDMFreelook, false},
        {window->ckTDMEnemySpectate, false},
        {window->ckTDMFriendlyFire, true},
        {window->ckTDMDrawFriend, false},
        {window->ckTDMForceRespawn, false},
        {window->ckTDMFG42, false},
        {window->ckTDMPF, false},
    };
    for (const auto& row : boxes) {
        // A null pointer has to end the test here, before the next line dereferences it.
        ASSERT_NE(row.box, nullptr);
        EXPECT_EQ(row.box->isChecked(), row.checked) << row.box->objectName().toStdString();
    }
    const struct {
        QLineEdit* box;
        const char* text;
    } texts[] = {
        {window->txtSDPassword, ""},     {window->txtSDScoreLimit, "10"},
        {window->txtSDTimeLimit, "0"},   {window->txtSDRoundLimit, "10"},
        {window->txtSDRoundLength, "4"}, {window->txtSDGracePeriod, "15"},
        {window->txtTDMPassword, ""},    {window->txtTDMScoreLimit, "0"},
        {window->txtTDMTimeLimit, "15"},
    };
    for (const auto& row : texts) {
        ASSERT_NE(row.box, nullptr);
        EXPECT_EQ(row.box->text(), QLatin1String(row.text)) << row.box->objectName().toStdString();
    }
    // Both lists come filled but with no map chosen, so a run cannot start on a map nobody picked.
    for (QComboBox* maps : {window->cbMap1, window->cbMap2}) {
        ASSERT_NE(maps, nullptr);
        EXPECT_EQ(maps->count(), 50);
        EXPECT_EQ(maps->currentIndex(), -1);
        EXPECT_FALSE(maps->isEditable());
    }
    // The maximum of a bar is the number of commands in its sequence, 23 for Search and Destroy
    // and 21 for Team Deathmatch, so one command moves it by one.
    EXPECT_EQ(window->pb1->maximum(), 23);
    EXPECT_EQ(window->pbTDM->maximum(), 21);
    EXPECT_EQ(window->pb1->value(), 0);
    for (const char* label : {"lblSDMinPing", "lblSDAllowVote", "lblTDMTeambalance"})
        EXPECT_NE(window->findChild<QLabel*>(QLatin1String(label)), nullptr) << label;
    EXPECT_EQ(window->frameSD->findChild<QLabel*>(QStringLiteral("lblSDPure"))->text(),
              QStringLiteral("Pure: Yes"));
    // Opening the window must not send anything by itself: two seconds of virtual time would have
    // let a started run deliver its first commands.
    war.rig.world.run(2000);
    EXPECT_TRUE(war.rig.received().isEmpty());
}

TEST(WarCenterWindow, TabsShowTheirPageAndGetMapsAddsTheListAgain) {
    War war;
    frmDialogWarCenter* window = war.window;
    ASSERT_NE(window, nullptr);
    window->ts1->setCurrentIndex(1);
    EXPECT_FALSE(window->frameSD->isVisible());
    EXPECT_TRUE(window->frameTDM->isVisible());
    // An index past the two tabs leaves the current page showing rather than hiding both.
    window->ts1_Click(3);
    EXPECT_TRUE(window->frameTDM->isVisible());
    window->ts1->setCurrentIndex(0);
    EXPECT_TRUE(window->frameSD->isVisible());

    ASSERT_TRUE(pick(*window->cbMap1, QStringLiteral("mp_foy")));
    // Get Maps appends instead of replacing: 50 loaded and twice 50 more make 150, and index 50 is
    // the first map of the second copy. The map picked before stays picked, and the other page's
    // list is untouched.
    window->cmdGetMapsSD->click();
    window->cmdGetMapsSD->click();
    EXPECT_EQ(window->cbMap1->count(), 150);
    EXPECT_EQ(window->cbMap1->currentText(), QStringLiteral("mp_foy"));
    EXPECT_EQ(window->cbMap1->itemText(50), QStringLiteral("mp_bocage"));
    EXPECT_EQ(window->cbMap2->count(), 50);
    window->cmdGetMapsTDM->click();
    EXPECT_EQ(window->cbMap2->count(), 100);
    EXPECT_EQ(window->cbMap2->currentIndex(), -1);
}

TEST(WarCenterWindow, EachSequenceReachesTheServerOneCommandEvery700ms) {
    const struct {
        Game game;
        const char* tag;
        const QStringList& names;
    } rows[] = {
        {Game::CoD, "cod", kCoDNames},
        {Game::CoDUO, "coduo", kCoDNames},
        {Game::CoD2, "cod2", kCoD2Names},
    };
    for (const auto& row : rows) {
        for (WarMatch match : {WarMatch::SearchAndDestroy, WarMatch::TeamDeathmatch}) {
            const bool sd = match == WarMatch::SearchAndDestroy;
            // A fresh server and window for each game and match keep cvars, requests and field
            // values of one case out of the next.
            War war(row.game, QLatin1String(row.tag));
            ASSERT_NE(war.window, nullptr);
            war.fill(match);
            QPushButton* set = sd ? war.window->cmdSetSD : war.window->cmdSetTDM;
            QProgressBar* bar = sd ? war.window->pb1 : war.window->pbTDM;
            const std::int64_t clicked = war.rig.world.clock.nowMs();
            set->click();
            EXPECT_FALSE(set->isEnabled());
            // The click only starts the run; the first command waits a full step.
            EXPECT_TRUE(war.rig.received().isEmpty());
            // The extra 10 ms lands after the third tick but before its command arrives, which
            // takes 20 ms. The bar and step() therefore count commands handed over, not commands
            // received.
            war.rig.world.run(3 * kStep + 10);
            EXPECT_EQ(bar->value(), 3);
            EXPECT_EQ(war.window->step(match), 3);

            const QStringList expected =
                sd ? searchAndDestroy(row.names) : teamDeathmatch(row.names);
            // With the time already run this goes about three steps beyond the last command, so
            // one sent too many would show in the size check.
            war.rig.world.run(int(expected.size()) * kStep);
            const auto sent = war.rig.fresh();
            ASSERT_EQ(sent.size(), std::size_t(expected.size())) << row.tag;
            for (std::size_t i = 0; i < sent.size(); ++i) {
                EXPECT_EQ(sent[i].command, expected[qsizetype(i)]) << row.tag << " step " << i + 1;
                // Command i leaves at tick i + 1 and arrives 20 ms later: the first at kStep + 20,
                // the third at 3 * kStep + 20. Measuring from the click shows that delays do not
                // add up over the run.
                EXPECT_EQ(sent[i].atMs - clicked, std::int64_t(i + 1) * kStep + 20) << row.tag;
                EXPECT_TRUE(sent[i].answered) << row.tag;
            }
            EXPECT_TRUE(set->isEnabled());
            EXPECT_EQ(bar->value(), 0);
            EXPECT_EQ(war.window->step(match), 0);
            // The server still holds the typed password after the whole sequence, so no later
            // command has undone it.
            EXPECT_EQ(war.rig.server.cvar(QStringLiteral("g_password")), QStringLiteral("secret"));
            EXPECT_TRUE(war.rig.world.dialogs.shown().empty());
        }
    }
}

TEST(WarCenterWindow, ARunNamesWhatTheServerDidNotAnswerInOneLineAtItsEnd) {
    War war(Game::CoD2, QStringLiteral("cod2"));
    ASSERT_NE(war.window, nullptr);
    war.fill(WarMatch::TeamDeathmatch);
    war.window->cmdSetTDM->click();
    // Another admin's request comes just before the first step, the say line: the throttle
    // drops it, and a say line is never said twice.
    war.rig.world.run(kStep - 10);
    // Handed straight to the server 10 ms before the tick, this comes about 30 ms ahead of the say
    // line, close enough for the throttle to drop the latter.
    war.rig.server.handle(base::RconRequest(QStringLiteral("other"), QStringLiteral("status")),
                          war.rig.world.clock.nowMs());
    // The button is enabled again when the run ends; the limit of 60 s of virtual time keeps a run
    // that hangs from blocking the test.
    war.rig.world.clock.runUntil([&] { return war.window->cmdSetTDM->isEnabled(); }, 60000);
    war.rig.world.run(3000);
    QStringList own;
    for (const auto& request : war.rig.server.requests()) {
        // The other admin's request carries a different password, which is how it is left out.
        // Dropped requests are still recorded, so the unanswered say line must be in this list
        // exactly once.
        if (request.password == QLatin1String("pw"))
            own.append(request.command);
    }
    const QStringList expected = teamDeathmatch(kCoD2Names);
    EXPECT_EQ(own, expected);
    const QString console = war.rig.console.text();
    EXPECT_EQ(console.count("The server did not answer: "), 1) << console.toStdString();
    // The line gives the number unanswered, the length of the sequence and the command itself;
    // here only the first of 21 is missing.
    EXPECT_TRUE(console.contains("The server did not answer: 1 of 21, " + expected.first()))
        << console.toStdString();
}

TEST(WarCenterWindow, SetChecksTheFieldsInOrderAndSendsNothingWhenOneIsEmpty) {
    War war;
    frmDialogWarCenter* window = war.window;
    ASSERT_NE(window, nullptr);
    // Emptied at the start so that the first two clicks find several fields missing at once. The
    // first click lacks map, password and score limit yet reports the map alone, and the second
    // reports the password.
    window->txtSDScoreLimit->clear();
    window->cmdSetSD->click();
    window->cbMap1->setCurrentIndex(0);
    window->cmdSetSD->click();
    window->txtSDPassword->setText(QStringLiteral("pw"));
    window->cmdSetSD->click();
    window->txtSDScoreLimit->setText(QStringLiteral("10"));
    window->txtSDGracePeriod->clear();
    window->cmdSetSD->click();
    window->txtTDMTimeLimit->clear();
    pick(*window->cbMap2, QStringLiteral("mp_foy"));
    window->txtTDMPassword->setText(QStringLiteral("pw"));
    window->cmdSetTDM->click();
    war.rig.world.run(5000);

    EXPECT_EQ(war.rig.world.dialogs.messages(),
              QStringList({"Select a map!", "Set password!", "Set score limit!",
                           "Set grace period!", "Set time limit!"}));
    for (const auto& box : war.rig.world.dialogs.shown())
        EXPECT_EQ(box.title, QStringLiteral("ReZ Uvelvane"));
    EXPECT_TRUE(war.rig.received().isEmpty());
    EXPECT_TRUE(window->cmdSetSD->isEnabled());
    EXPECT_TRUE(window->cmdSetTDM->isEnabled());
    EXPECT_EQ(window->pb1->value(), 0);
}

TEST(WarCenterWindow, EachFieldIsReadAtItsStep) {
    War war;
    frmDialogWarCenter* window = war.window;
    ASSERT_NE(window, nullptr);
    war.fill(WarMatch::SearchAndDestroy);
    // Text that is not a number goes out as typed: Set checks that the field is filled, not that
    // it holds a number.
    window->txtSDTimeLimit->setText(QStringLiteral("abc"));
    window->cmdSetSD->click();
    // Four ticks have passed, so steps 1 to 4 have read their fields and the changes below can
    // reach only later steps.
    war.rig.world.run(4 * kStep + 10);
    // Killcam has gone; the score limit, the map and Panzerfaust have not.
    window->ckSDKillcam->setChecked(true);
    window->txtSDScoreLimit->setText(QStringLiteral("25"));
    window->ckSDPF->setChecked(true);
    pick(*window->cbMap1, QStringLiteral("mp_rhine"));
    // 4 and 20 steps cover the 23 of the sequence with one to spare.
    war.rig.world.run(20 * kStep);
    const QStringList sent = war.rig.received();
    ASSERT_EQ(sent.size(), 23);
    // An index here is the step less one: killcam was step 2 and keeps its old value, while the
    // score limit at step 9 takes the new one. The map comes last, at step 23, so it follows a
    // change made almost up to the end.
    EXPECT_EQ(sent[1], QStringLiteral("setkillcam 0"));
    EXPECT_EQ(sent[8], QStringLiteral("scr_sd_scorelimit 25"));
    EXPECT_EQ(sent[9], QStringLiteral("scr_sd_timelimit abc"));
    EXPECT_EQ(sent[14], QStringLiteral("scr_allow_panzerfaust 1"));
    EXPECT_EQ(sent[22], QStringLiteral("map mp_rhine"));
}

TEST(WarCenterWindow, BothSequencesRunAtOnceAndNoCommandIsLost) {
    for (Game game : {Game::CoD, Game::CoD2}) {
        const QString tag = game == Game::CoD2 ? QStringLiteral("cod2") : QStringLiteral("cod");
        const QStringList& names = game == Game::CoD2 ? kCoD2Names : kCoDNames;
        War war(game, tag);
        frmDialogWarCenter* window = war.window;
        ASSERT_NE(window, nullptr);
        war.fill(WarMatch::SearchAndDestroy, QStringLiteral("mp_toujane"));
        war.fill(WarMatch::TeamDeathmatch, QStringLiteral("mp_burgundy"));
        // This makes the Panzerfaust command differ between the two runs, so a value read from the
        // wrong page would fail the interleaving check.
        window->ckTDMPF->setChecked(true);
        window->cmdSetSD->click();
        // The second run starts 300 ms after the first, so that the two sets of ticks fall at
        // different times.
        war.rig.world.run(300);
        window->cmdSetTDM->click();
        EXPECT_FALSE(window->cmdSetSD->isEnabled());
        EXPECT_FALSE(window->cmdSetTDM->isEnabled());

        // Team Deathmatch, two steps shorter, ends first and re-enables only its own button.
        war.rig.world.clock.runUntil([window] { return window->cmdSetTDM->isEnabled(); }, 60000);
        EXPECT_FALSE(window->cmdSetSD->isEnabled());
        war.rig.world.clock.runUntil([window] { return window->cmdSetSD->isEnabled(); }, 60000);
        // A run ends when its last command has gone: nothing is left behind.
        war.rig.world.run(1000);

        QStringList tdm = teamDeathmatch(names, QStringLiteral("mp_burgundy"));
        tdm[12] = QStringLiteral("scr_allow_panzerfaust 1");
        const auto requests = war.rig.fresh();
        QStringList sent;
        for (const auto& request : requests) {
            sent.append(request.command);
            // The throttle of Call of Duty 2 dropped none of them.
            EXPECT_TRUE(request.answered)
                << tag.toStdString() << " " << request.command.toStdString();
        }
        // Only the order within each run is fixed; how the two mix depends on timing, so any mix
        // that keeps both orders passes.
        EXPECT_TRUE(interleaves(sent, searchAndDestroy(names, QStringLiteral("mp_toujane")), tdm))
            << tag.toStdString() << "\n"
            << sent.join(u'\n').toStdString();
        // Two runs ticking 300 ms apart would put commands closer than this if they went straight
        // out. The gap has to hold across both runs together, for either game.
        for (std::size_t i = 1; i < requests.size(); ++i)
            EXPECT_GE(requests[i].atMs - requests[i - 1].atMs, 500)
                << tag.toStdString() << " " << i;
        EXPECT_EQ(window->step(WarMatch::SearchAndDestroy), 0);
        EXPECT_EQ(window->step(WarMatch::TeamDeathmatch), 0);
    }
}

TEST(WarCenterWindow, CloseEndsBothRunsAtOnce) {
    War war(Game::CoD2, QStringLiteral("cod2"));
    frmDialogWarCenter* window = war.window;
    ASSERT_NE(window, nullptr);
    war.fill(WarMatch::SearchAndDestroy);
    war.fill(WarMatch::TeamDeathmatch);
    window->cmdSetSD->click();
    war.rig.world.run(100);
    window->cmdSetTDM->click();
    war.rig.world.run(5 * kStep);
    // Having more than four commands through proves that work was under way when Close came;
    // otherwise an unchanged count afterwards would mean little.
    const qsizetype before = war.rig.server.commands().size();
    EXPECT_GT(before, 4);
    window->cmdCancel->click();
    // Thirty seconds is longer than both sequences need, so a surviving timer or a waiting command
    // would raise the count. The checks after the click go through the rig, not through the window
    // that was closed.
    war.rig.world.run(30000);
    EXPECT_EQ(war.rig.server.commands().size(), before);
    EXPECT_EQ(war.rig.forms.find(QLatin1String(frmDialogWarCenter::kName)), nullptr);
}

TEST(WarCenterWindow, ATypedValueThatWouldAddACommandIsNotSent) {
    War war;
    frmDialogWarCenter* window = war.window;
    ASSERT_NE(window, nullptr);
    war.fill(WarMatch::TeamDeathmatch);
    window->txtTDMPassword->setText(QStringLiteral("pw;quit"));
    window->cmdSetTDM->click();
    // Refused at the click: the run does not start, so its button stays enabled.
    EXPECT_TRUE(window->cmdSetTDM->isEnabled());
    war.rig.world.run(2000);
    EXPECT_TRUE(war.rig.received().isEmpty());

    // Changed during the run: the run stops at that step.
    window->txtTDMPassword->setText(QStringLiteral("pw"));
    window->cmdSetTDM->click();
    war.rig.world.run(5 * kStep + 10);
    // The time limit is read at step 10, well after Set checked it, so the value has to be checked
    // again when its command is built.
    window->txtTDMTimeLimit->setText(QStringLiteral("15\nquit"));
    war.rig.world.run(10 * kStep);
    // Steps 1 to 9 had gone before the bad value was met; step 10 and those after it are not sent,
    // although the clock ran 15 steps.
    EXPECT_EQ(war.rig.received().size(), 9);
    EXPECT_TRUE(window->cmdSetTDM->isEnabled());
    EXPECT_EQ(window->step(WarMatch::TeamDeathmatch), 0);
    EXPECT_EQ(war.rig.world.dialogs.messages(),
              QStringList({"Nothing was sent: a double quote, \";\" or a line break in \"pw;quit\" "
                           "would end its command and make the server run the rest.",
                           "The set-up stopped at step 10: a double quote, \";\" or a line break "
                           "in \"15\nquit\" would end its command and make the server run the "
                           "rest."}));
    EXPECT_FALSE(war.rig.server.executed().contains(QStringLiteral("quit")));
}

TEST(WarCenterWindow, AValueTheServerWouldCutIsAskedOfAtSet) {
    for (const platform::MsgAnswer answer : {platform::MsgAnswer::No, platform::MsgAnswer::Yes}) {
        War war;
        frmDialogWarCenter* window = war.window;
        ASSERT_NE(window, nullptr);
        war.fill(WarMatch::TeamDeathmatch);
        // 1100 characters exceed the 1023 bytes named in the question, so Set has to ask before it
        // starts.
        window->txtTDMPassword->setText(QString(1100, u'p'));
        war.rig.world.dialogs.answerMessage(answer);
        window->cmdSetTDM->click();
        // 25 steps outlast the 21 commands, so No must show none and Yes the full sequence. The
        // single box also shows that the question is not repeated when the password's own step
        // comes.
        war.rig.world.run(kStep * 25);
        ASSERT_EQ(war.rig.world.dialogs.shown().size(), 1u);
        EXPECT_TRUE(war.rig.world.dialogs.shown()[0].text.contains("only the first 1023 bytes"));
        EXPECT_EQ(war.rig.received().size(), answer == platform::MsgAnswer::Yes ? 21 : 0);
        EXPECT_TRUE(window->cmdSetTDM->isEnabled());
    }
}

TEST(WarCenterWindow, NotConnectedTheRunEndsAtItsFirstStepWithOneBox) {
    War war;
    frmDialogWarCenter* window = war.window;
    ASSERT_NE(window, nullptr);
    war.fill(WarMatch::TeamDeathmatch);
    // Closed after the fields are filled, so the checks at Set pass and the missing connection is
    // met only when the first command is due.
    war.rig.channel->close();
    // The box stays open 2 s; no tick meanwhile piles another on it.
    war.rig.world.dialogs.setHoldMs(2000);
    window->cmdSetTDM->click();
    // Time enough for all 21 steps to show a box of 2 s each, so a single message proves that the
    // run ended at the first.
    war.rig.world.run(21 * (kStep + 2000) + 100);
    EXPECT_EQ(war.rig.world.dialogs.messages(),
              QStringList(1, QStringLiteral("You are not connected to a server!")));
    EXPECT_TRUE(window->cmdSetTDM->isEnabled());
    EXPECT_EQ(window->step(WarMatch::TeamDeathmatch), 0);
    EXPECT_TRUE(war.rig.received().isEmpty());
}

}  // namespace
