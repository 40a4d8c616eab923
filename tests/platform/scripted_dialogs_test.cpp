// The dialogs' test double: scripted answers, defaults, the record, and boxes held open on
// virtual time.
#include "platform/scripted_dialogs.h"

#include "platform/clock.h"
#include "platform/sim_clock.h"

#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::ScriptedDialogs;

// The default is the first button, not the way out: an unscripted yes/no box answers Yes, where a
// real one that is closed answers No. A test that needs a refusal has to script it.
TEST(ScriptedDialogs, UnscriptedMessageBoxAnswersItsFirstButton) {
    const std::pair<MsgButtons, MsgAnswer> cases[] = {
        {MsgButtons::Ok, MsgAnswer::Ok},
        {MsgButtons::OkCancel, MsgAnswer::Ok},
        {MsgButtons::YesNo, MsgAnswer::Yes},
        {MsgButtons::YesNoCancel, MsgAnswer::Yes},
        {MsgButtons::RetryCancel, MsgAnswer::Retry},
        {MsgButtons::AbortRetryIgnore, MsgAnswer::Abort},
    };
    ScriptedDialogs dialogs;
    for (const auto& [buttons, answer] : cases) {
        SCOPED_TRACE(static_cast<int>(buttons));
        EXPECT_EQ(dialogs.messageBox("t", "T", MsgIcon::None, buttons), answer);
    }
}

TEST(ScriptedDialogs, UnscriptedDialogsAreCancelled) {
    ScriptedDialogs dialogs;
    // The default text is not returned, just as the red passed to chooseColor below is not. An
    // unscripted dialog acts like one the user cancelled.
    EXPECT_EQ(dialogs.inputBox("p", "T", "default"), std::nullopt);
    EXPECT_EQ(dialogs.openFile("T", "/tmp", "*"), std::nullopt);
    EXPECT_EQ(dialogs.saveFile("T", "/tmp", "*"), std::nullopt);
    EXPECT_EQ(dialogs.chooseColor(Qt::red), std::nullopt);
}

TEST(ScriptedDialogs, AnswersAreTakenInOrderPerKind) {
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgAnswer::No);
    dialogs.answerMessage(MsgAnswer::Cancel);
    dialogs.answerInput(QString("first"));
    // An empty answer is a scripted cancel and takes its own place in the queue, so it is used up
    // by the second input box.
    dialogs.answerInput(std::nullopt);
    dialogs.answerFile(QString("/a.cfg"));
    dialogs.answerFile(QString("/b.cfg"));
    dialogs.answerColor(QColor(Qt::blue));

    // Interleaved kinds: each takes from its own queue; open and save share the file queue.
    EXPECT_EQ(dialogs.inputBox("p", "T", ""), QString("first"));
    EXPECT_EQ(dialogs.messageBox("m", "T", MsgIcon::Question, MsgButtons::YesNo), MsgAnswer::No);
    // The order of the calls decides, not the kind of file dialog: this save comes first and gets
    // "/a.cfg", and the later open gets "/b.cfg".
    EXPECT_EQ(dialogs.saveFile("T", "", ""), QString("/a.cfg"));
    EXPECT_EQ(dialogs.chooseColor(Qt::red), QColor(Qt::blue));
    EXPECT_EQ(dialogs.messageBox("m", "T", MsgIcon::Question, MsgButtons::YesNoCancel),
              MsgAnswer::Cancel);
    EXPECT_EQ(dialogs.openFile("T", "", ""), QString("/b.cfg"));
    EXPECT_EQ(dialogs.inputBox("p", "T", ""), std::nullopt);
    // Scripts used up: back to the defaults.
    EXPECT_EQ(dialogs.messageBox("m", "T", MsgIcon::Question, MsgButtons::YesNo), MsgAnswer::Yes);
    EXPECT_EQ(dialogs.openFile("T", "", ""), std::nullopt);
}

TEST(ScriptedDialogs, RecordsEveryBox) {
    using Kind = ScriptedDialogs::Kind;
    ScriptedDialogs dialogs;
    dialogs.messageBox("Not connected", "ReZ", MsgIcon::Exclamation, MsgButtons::OkCancel);
    dialogs.inputBox("Name?", "New profile", "Server 1");
    dialogs.openFile("Choose", "/games", "Programs (*.exe)");
    dialogs.saveFile("Save", "/logs", "Text (*.txt)");
    dialogs.chooseColor(Qt::green);
    dialogs.messageBox("Done", "ReZ", MsgIcon::Information, MsgButtons::Ok);

    const auto& shown = dialogs.shown();
    // Stops the test here if a box is missing, as the indexes below run up to 5.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0].kind, Kind::Message);
    EXPECT_EQ(shown[0].text, "Not connected");
    EXPECT_EQ(shown[0].title, "ReZ");
    EXPECT_EQ(shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(shown[1].kind, Kind::Input);
    EXPECT_EQ(shown[1].text, "Name?");
    EXPECT_EQ(shown[1].defaultText, "Server 1");
    EXPECT_EQ(shown[2].kind, Kind::OpenFile);
    EXPECT_EQ(shown[2].startFolder, "/games");
    EXPECT_EQ(shown[2].filter, "Programs (*.exe)");
    EXPECT_EQ(shown[3].kind, Kind::SaveFile);
    EXPECT_EQ(shown[3].title, "Save");
    EXPECT_EQ(shown[4].kind, Kind::Color);
    EXPECT_EQ(shown[4].initialColor, QColor(Qt::green));
    // Only message boxes count here, by their text and in the order shown: of the six records the
    // first and the last remain, and the input box's "Name?" is left out.
    EXPECT_EQ(dialogs.messages(), (QStringList{"Not connected", "Done"}));

    dialogs.clearShown();
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(ScriptedDialogs, HeldBoxLetsTimersTickBehindIt) {
    // Declared before the dialogs and the timer that use it, so it is destroyed after both.
    platform::SimClock clock;
    ScriptedDialogs dialogs(&clock);
    // Each box stays open for 500 ms of virtual time, so the front one, opened at 0, would be due
    // to close at 500.
    dialogs.setHoldMs(500);
    dialogs.answerMessage(MsgAnswer::Retry);
    dialogs.answerMessage(MsgAnswer::Cancel);

    platform::Timer timer(clock, 100, true);
    int ticks = 0;
    int ticksWhileOpen = 0;
    MsgAnswer behind = MsgAnswer::Ok;
    timer.setOnTick([&] {
        // Counted before the nested box opens. The timer goes on ticking inside that call, so this
        // handler is entered again with 3 to 7, and the test for 2 opens just one box.
        ++ticks;
        ticksWhileOpen += dialogs.open() ? 1 : 0;
        if (ticks == 2) {
            // A box opened behind the first one takes the next answer.
            behind = dialogs.messageBox("behind", "T", MsgIcon::None, MsgButtons::RetryCancel);
        }
    });

    EXPECT_FALSE(dialogs.open());
    const MsgAnswer front =
        dialogs.messageBox("front", "T", MsgIcon::None, MsgButtons::RetryCancel);
    EXPECT_FALSE(dialogs.open());
    // The front box closes last but has the first answer, so answers are taken when a box opens.
    // Taken on closing, Retry would have gone to the box behind.
    EXPECT_EQ(front, MsgAnswer::Retry);
    EXPECT_EQ(behind, MsgAnswer::Cancel);
    // The second box, opened at 200, stayed open until 700 and kept the first open that long.
    EXPECT_EQ(clock.nowMs(), 700);
    // One tick every 100 ms from 100 to 700 makes seven, five of them while the second box is
    // held.
    EXPECT_EQ(ticks, 7);
    // The tick at 700 falls on the very moment the hold ends and still finds a box open.
    EXPECT_EQ(ticksWhileOpen, 7);
    // Boxes are recorded as they open, so "front" comes first although "behind" is finished before
    // it.
    EXPECT_EQ(dialogs.messages(), (QStringList{"front", "behind"}));
}

TEST(ScriptedDialogs, WithoutAClockOrHoldNoTimePasses) {
    platform::SimClock clock;
    int ran = 0;
    // Due after a single millisecond, so it would run if either box let the clock move at all.
    clock.schedule(1, [&] { ++ran; });
    // Each of the two lacks one half of what a hold needs: this one has a hold time but no clock,
    // the other has the clock but no hold time. Both must return at once.
    ScriptedDialogs unclocked;
    unclocked.setHoldMs(500);
    unclocked.messageBox("m", "T", MsgIcon::None, MsgButtons::Ok);
    ScriptedDialogs unheld(&clock);
    unheld.inputBox("p", "T", "");
    EXPECT_EQ(clock.nowMs(), 0);
    EXPECT_EQ(ran, 0);
}

}  // namespace
