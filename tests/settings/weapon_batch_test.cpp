// The timed weapon batches of the Call of Duty, United Offensive and Call of Duty 2 windows on the
// simulated servers of their games: one command an interval counted on the bar, a second click,
// two batches on one bar, a closed channel, closing the window and a read-back meanwhile.
#include "game_windows_rig.h"

#include "settings/model/weapon_batches.h"

#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using settings::SettingsWindow;
using settings::WeaponBatches;
using settings::WeaponBatchRow;

// Steps are numbered from 1 and the last one is included, so the result is the batch's full
// command list in sending order. A start past the step count gives an empty list.
QStringList stepsOf(const WeaponBatchRow& batch, int from = 1) {
    QStringList commands;
    for (int step = from; step <= WeaponBatches::StepCount(batch); ++step)
        commands << WeaponBatches::Command(batch, step);
    return commands;
}

// Finds a batch by its button's object name, comparing the text and not the pointers. A missing
// name fails the test but does not stop it. The first batch is then returned because a reference
// has to refer to something, so the table needs at least one.
const WeaponBatchRow& batchOf(const settings::WindowTable& table, const char* button) {
    for (const WeaponBatchRow& batch : table.batches) {
        if (qstrcmp(batch.button, button) == 0)
            return batch;
    }
    ADD_FAILURE() << button;
    return table.batches.front();
}

// The bar is dereferenced unchecked, so the batch has to belong to the table this window was built
// from.
int barOf(const SettingsWindow& window, const WeaponBatchRow& batch) {
    return window.control<QProgressBar>(name(batch.bar))->value();
}

// Runs the batches of a window one after the other on the same rig. Each must therefore leave its
// bar at 0, its timer stopped and nothing on the wire before the next one is clicked.
TEST(WeaponBatch, EachSendsItsStepsOneIntervalApartCountedOnItsBar) {
    for (const GameWindow& game : BatchWindows()) {
        SCOPED_TRACE(game.window);
        GameRig rig(game);
        SettingsWindow& window = rig.window();
        for (const WeaponBatchRow& batch : rig.table().batches) {
            SCOPED_TRACE(batch.button);
            const int steps = WeaponBatches::StepCount(batch);
            // Takes away what earlier batches sent, so that the requests read after the run belong
            // to this batch alone.
            rig.fresh();
            const std::int64_t start = rig.world.clock.nowMs();
            SettingsRig::click(window, name(batch.button));
            EXPECT_TRUE(rig.received().isEmpty());
            // Stops one short of the last step, because the tick that reaches it puts the bar back
            // to 0 and is checked separately below.
            for (int step = 1; step < steps; ++step) {
                // Advances to a moment counted from the click, not by one interval from now, so
                // that time spent elsewhere cannot add up over the steps.
                rig.world.clock.advance(start + step * batch.intervalMs - rig.world.clock.nowMs());
                EXPECT_EQ(barOf(window, batch), step);
                // A second click neither starts the run again nor delays it.
                if (step == 2)
                    SettingsRig::click(window, name(batch.button));
            }
            // A request arrives 20 ms after its tick, so 100 ms past the last tick is enough for
            // the last command to be in.
            rig.world.clock.advance(start + steps * batch.intervalMs + 100 -
                                    rig.world.clock.nowMs());
            EXPECT_EQ(barOf(window, batch), 0);
            EXPECT_FALSE(window.batches().running(name(batch.button)));

            const auto got = rig.fresh();
            QStringList commands;
            for (const auto& request : got)
                commands << request.command;
            EXPECT_EQ(commands, stepsOf(batch));
            // Bounded by what arrived, not by the step count: the comparison above does not end
            // the test, and a short list must not be read past its end.
            for (int step = 1; step <= static_cast<int>(got.size()); ++step) {
                // At an interval of 1000 ms, step 3 has to arrive 3020 ms after the click. A run
                // restarted or delayed by the second click would miss these times.
                EXPECT_EQ(got[step - 1].atMs - start, step * batch.intervalMs + 20);
                // The first word is the cvar and the rest its value: "scr_allow_bren 0" must leave
                // scr_allow_bren at "0" on the server.
                const QString& command = got[step - 1].command;
                EXPECT_EQ(rig.server.cvar(command.section(u' ', 0, 0)), command.section(u' ', 1))
                    << command.toStdString();
            }
            rig.world.run(2000);
            EXPECT_TRUE(rig.received().isEmpty());
        }
        EXPECT_TRUE(rig.world.dialogs.messages().isEmpty());
    }
}

// Both batches of a case share a bar, and the bar's count decides which step a tick sends. The
// expected commands are worked out here by following that count from tick to tick.
TEST(WeaponBatch, TwoOnOneBarCountTogetherAndTheOneLeftRunsItsWholeList) {
    struct Case {
        const char* window;
        const char* first;
        const char* second;
    } cases[] = {
        {"frmDialogCoD", "cmdAllWeapons", "cmdSniperOnly"},
        {"frmDialogCoD2", "cmdAllWeapons", "cmdNoWeapons"},
        {"frmDialogCoDUO", "cmdRusEnableAll", "cmdRusDisableAll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        GameRig rig(c.window);
        SettingsWindow& window = rig.window();
        const WeaponBatchRow& first = batchOf(rig.table(), c.first);
        const WeaponBatchRow& second = batchOf(rig.table(), c.second);
        const int steps = WeaponBatches::StepCount(first);
        const int interval = first.intervalMs;
        SettingsRig::click(window, name(c.first));
        // One and a half intervals let the first batch send step 1 and put the second batch's
        // ticks midway between those of the first.
        rig.world.run(interval + interval / 2);
        SettingsRig::click(window, name(c.second));

        // Each tick of either raises the one count and sends that batch's own step of it.
        QStringList expected = {WeaponBatches::Command(first, 1)};
        // From here the ticks alternate. With 4 steps, counts 2, 3 and 4 fall at 2, 2.5 and 3
        // intervals and belong to the first, second and first batch.
        const WeaponBatchRow* turn = &first;
        for (int count = 2; count <= steps; ++count) {
            expected << WeaponBatches::Command(*turn, count);
            // No change of turn after the last count, so that turn still names the batch that
            // reached it. With 4 steps that is the first batch, with 5 the second.
            if (count < steps)
                turn = turn == &first ? &second : &first;
        }
        // The tick that reached the last step stopped its batch; the other starts again at 1.
        const WeaponBatchRow& left = turn == &first ? second : first;
        expected << stepsOf(left);
        // Sharing the count takes about half as many intervals as there are steps, and the batch
        // left over then needs one interval for each step. Twice the steps and two more covers
        // both.
        rig.world.run(interval * (2 * steps + 2));
        EXPECT_EQ(rig.received(), expected);
        EXPECT_EQ(barOf(window, first), 0);
        EXPECT_FALSE(window.batches().running(name(c.first)));
        EXPECT_FALSE(window.batches().running(name(c.second)));
        // The server holds the whole list of the batch that ended last.
        for (const QString& command : stepsOf(left))
            EXPECT_EQ(rig.server.cvar(command.section(u' ', 0, 0)), command.section(u' ', 1));
    }
}

// The second click comes half a second after the first, so the commands of the two batches
// alternate. Both lists hold scr_allow_enfieldsniper, which is why it is expected twice.
TEST(WeaponBatch, BatchesOnTwoBarsRunSideBySide) {
    GameRig rig("frmDialogCoD");
    SettingsWindow& window = rig.window();
    SettingsRig::click(window, "cmdBritDisableAll");
    rig.world.run(500);
    SettingsRig::click(window, "cmdSnipersOff");
    rig.world.run(5000);
    EXPECT_EQ(rig.received(), QStringList({"scr_allow_enfield 0", "scr_allow_springfield 0",
                                           "scr_allow_enfieldsniper 0", "scr_allow_kar98ksniper 0",
                                           "scr_allow_sten 0", "scr_allow_enfieldsniper 0",
                                           "scr_allow_bren 0", "scr_allow_nagantsniper 0"}));
    EXPECT_EQ(window.control<QProgressBar>("pbBrit")->value(), 0);
    EXPECT_EQ(window.control<QProgressBar>("pbSniperRifles")->value(), 0);
}

TEST(WeaponBatch, ClosingTheWindowStopsEveryBatch) {
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "OK");
        GameRig rig("frmDialogCoD2");
        SettingsWindow& window = rig.window();
        SettingsRig::click(window, "cmdAllWeapons");
        SettingsRig::click(window, "cmdRusEnableAll");
        rig.world.run(2500);
        // The two batches' steps share the wire at the server's gap (800, 1400, 2000 ms), and
        // the step asked for at 2400 waits for its turn.
        EXPECT_EQ(rig.received().size(), 3);
        if (closeBox)
            window.close();
        else
            window.cmdOK->click();
        // Long enough for the remaining steps of both batches to show up if a timer outlived the
        // window. The step still waiting for its turn must not go out either.
        rig.world.run(30000);
        EXPECT_TRUE(rig.received().isEmpty());
        EXPECT_EQ(rig.forms.find("frmDialogCoD2"), nullptr);

        // The closed form is gone from the rig's forms, so the window is asked for again. It must
        // open with no count or run carried over.
        SettingsWindow& again = rig.window();
        for (const WeaponBatchRow& batch : rig.table().batches) {
            EXPECT_EQ(barOf(again, batch), 0);
            EXPECT_FALSE(again.batches().running(name(batch.button)));
        }
    }
}

TEST(WeaponBatch, AClosedChannelStopsABatchAtItsFirstRefusedStepWithOneBox) {
    GameRig rig("frmDialogCoD");
    SettingsWindow& window = rig.window();
    SettingsRig::click(window, "cmdAllWeapons");
    rig.world.run(3500);
    EXPECT_EQ(rig.received().size(), 3);
    rig.channel->close();
    // Many intervals pass here, so a batch that kept ticking after the refusal would add more
    // boxes to the single one expected.
    rig.world.run(20000);
    EXPECT_EQ(rig.world.dialogs.messages(), QStringList({"You are not connected to a server!"}));
    EXPECT_TRUE(rig.received().isEmpty());
    EXPECT_EQ(window.control<QProgressBar>("pbWeaponType")->value(), 0);
    EXPECT_FALSE(window.batches().running("cmdAllWeapons"));
}

// Uses three batches on three bars, so that each has to stop itself and clear its own bar although
// only one of them gets to show the box.
TEST(WeaponBatch, BatchesThatMeetTheClosedChannelWhileItsBoxIsOpenStopWithoutAnother) {
    GameRig rig("frmDialogCoDUO");
    SettingsWindow& window = rig.window();
    SettingsRig::click(window, "cmdNoWeapons");
    rig.world.run(300);
    SettingsRig::click(window, "cmdUSDisableAll");
    rig.world.run(300);
    SettingsRig::click(window, "cmdAssaultsOff");
    rig.world.run(1500);
    // The first ticks at 1000, 1300 and 1600 ms share the wire at the server's gap: two are out.
    EXPECT_EQ(rig.received().size(), 2);
    rig.channel->close();
    // The admin takes five seconds to close the box.
    rig.world.dialogs.setHoldMs(5000);
    // The batches tick once a second, so the other two meet the closed channel while the first
    // one's box is still open.
    rig.world.run(20000);
    EXPECT_EQ(rig.world.dialogs.messages().size(), 1);
    for (const char* button : {"cmdNoWeapons", "cmdUSDisableAll", "cmdAssaultsOff"})
        EXPECT_FALSE(window.batches().running(name(button))) << button;
    for (const char* bar : {"pbWeaponType", "pbUS", "pbAssaults"})
        EXPECT_EQ(window.control<QProgressBar>(name(bar))->value(), 0) << bar;
    EXPECT_TRUE(rig.received().isEmpty());
}

// The retrieve run disables the window until it ends, but the batch must keep ticking meanwhile
// and lose no step.
TEST(WeaponBatch, ARunningBatchGoesOnThroughARetrieveRun) {
    GameRig rig("frmDialogCoD");
    SettingsWindow& window = rig.window();
    const WeaponBatchRow& batch = batchOf(rig.table(), "cmdAssaultOnly");
    SettingsRig::click(window, "cmdAssaultOnly");
    rig.world.run(1500);
    SettingsRig::click(window, "cmdGetServerInfo");
    EXPECT_FALSE(window.isEnabled());
    // A step that waited for its turn behind a query keeps the batch's interval to the next.
    rig.world.run(20000);
    QStringList batchCommands;
    QStringList queries;
    // Batch commands and queries arrive mixed. The prefix parts them, so each list is checked for
    // its own order and not for how the two interleave.
    for (const QString& command : rig.received())
        (command.startsWith("scr_allow_") ? batchCommands : queries) << command;
    EXPECT_EQ(batchCommands, stepsOf(batch));
    // Seven read-back steps and the closing "status".
    EXPECT_EQ(queries.size(), 8);
    EXPECT_EQ(queries.back(), "status");
    EXPECT_TRUE(window.isEnabled());
}

}  // namespace
