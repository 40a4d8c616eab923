// The Messaging Center on the simulated server: its load, Add and its limits, the rotation's
// order and pauses on virtual time (with the signature on and off, hidden, stopped and not
// connected), the list files, Hide me and Close.
#include "admin_rig.h"

#include "admin/frm_dialog_messaging_center.h"
#include "admin/model/admin_texts.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

using admin::frmDialogMessagingCenter;
using admin::TimedMessage;
using simserver::Game;

// The start of a say line with the signature on. It ends before the opening quote, which said()
// adds, so said("A") gives this text followed by "A" in double quotes.
constexpr char kSigned[] = "Say ReZ UV 9.1 ^4|| ^7";
// Milliseconds between the sending of a command and its arrival on the simulated server. The
// rotation test subtracts it from the arrival time: a message that arrives 1020 ms after Start
// counts as sent at 1000 ms.
constexpr std::int64_t kLatency = 20;

// Builds the complete command the server should receive for a signed message, so tests can compare
// it for equality and catch a stray blank or a lost quote as well.
QString said(const char* message) {
    return QLatin1String(kSigned) + u'"' + QLatin1String(message) + u'"';
}

// Makes the first item with exactly this text the current one. Without a match it returns false
// and leaves the selection as it was, so callers assert the result before they press a button that
// acts on the selection.
bool select(QListWidget& list, const QString& text) {
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    list.setCurrentItem(found.first());
    return true;
}

// One simulated server with at most one Messaging Center window. The window pointer is null until
// open() has run, and add() and start() use it unchecked, so open() comes first. List files that
// the window should show from the beginning must be written before open().
struct Center {
    explicit Center(Game game = Game::CoD4, const QString& tag = QStringLiteral("cod4"))
        : rig(game, tag) {}

    frmDialogMessagingCenter* open() {
        window = rig.open<frmDialogMessagingCenter>();
        return window;
    }
    // Fills both boxes and presses Add. setText raises no key events, so the key filters are
    // passed by and texts that could not be typed, such as a letter in the time box, still reach
    // the checks behind Add.
    void add(const QString& message, const QString& seconds) {
        window->txtMessage->setText(message);
        window->txtTime->setText(seconds);
        window->cmdAdd->click();
    }
    // Start, and the moment it was pressed.
    std::int64_t start() {
        // The short run lets the buttons catch up with the list. Start is disabled while the list
        // is empty, and click() on a disabled button does nothing, so without this the rotation
        // might silently not begin.
        rig.world.run(20);
        // Throws away what the server got before Start, since received() hands over each command
        // once. What a test reads afterwards belongs to the rotation alone.
        rig.received();
        window->cmdStart->click();
        return rig.world.clock.nowMs();
    }
    // Writes a list file byte for byte, without passing through the window. Each line is the
    // message, the separator ]spt[ and the seconds, ended by CR LF; tests also use it for files
    // the window itself would not have written.
    void writeList(const char* name, const QByteArray& bytes) {
        rig.writeFile(QStringLiteral("Logs/MessagingCenter/%1.log").arg(QLatin1String(name)),
                      bytes);
    }

    AdminRig rig;
    frmDialogMessagingCenter* window = nullptr;
};

// Looks at a window nobody has touched yet. The files are written before it opens because the file
// list is read from the folder at load.
TEST(MessagingCenterWindow, LoadsStoppedWithEmptyListsAndTheSavedListsAndSendsNothing) {
    Center center;
    center.writeList("war", "a]spt[10\r\n");
    // A list file with nothing in it still counts as a list and has to show up by name.
    center.writeList("Basic", "");
    // Only .log files are lists: this one lies in the same folder and must not appear.
    center.rig.writeFile(QStringLiteral("Logs/MessagingCenter/notes.txt"), "x");
    frmDialogMessagingCenter* window = center.open();
    ASSERT_NE(window, nullptr);
    center.rig.world.run(100);

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Messaging Center"));
    // The names come sorted and without their extension, although "war" was written first.
    EXPECT_EQ(items(*window->lstFiles), QStringList({"Basic", "war"}));
    EXPECT_EQ(window->lstMessage->count(), 0);
    EXPECT_EQ(window->lstTime->count(), 0);
    // The time list is never operated by hand; it follows the row chosen in the message list, as
    // the lock test checks.
    EXPECT_FALSE(window->lstTime->isEnabled());
    EXPECT_FALSE(window->running());
    EXPECT_FALSE(window->cmdStop->isEnabled());
    EXPECT_FALSE(window->cmdStart->isEnabled());
    EXPECT_FALSE(window->cmdSave->isEnabled());
    EXPECT_FALSE(window->cmdRemoveRule->isEnabled());
    EXPECT_EQ(window->pb1->minimum(), 0);
    // The idle bar runs from 0 to 1. With 0 as both minimum and maximum, a QProgressBar would show
    // its moving busy indicator instead of an empty bar.
    EXPECT_EQ(window->pb1->maximum(), 1);
    EXPECT_EQ(window->pb1->value(), 0);
    EXPECT_FALSE(window->tmrMessageSend.enabled());
    EXPECT_TRUE(center.rig.received().isEmpty());
    EXPECT_TRUE(center.rig.world.dialogs.shown().empty());
}

// Each row is a pair that Add must refuse with exactly one box, leaving both lists empty. The
// limits are 1 and 65 seconds: 65.5 is refused here, while 65 itself is accepted further down. A
// lone "." consists of a character the time box lets through, so only the check at Add can stop
// it. A quote or semicolon in the message would end the say line early.
TEST(MessagingCenterWindow, AddTellsWhatKeepsAPairOutAndAddsNothing) {
    const struct {
        const char* message;
        const char* seconds;
        QString text;
        QString title;
    } rows[] = {
        {"", "", "You forgot to fill in this field(s):\r\n -Message\r\n -Time",
         "Forgotten fields..."},
        {"", "10", "You forgot to fill in this field(s):\r\n -Message", "Forgotten fields..."},
        {"hi", "", "You forgot to fill in this field(s):\r\n -Time", "Forgotten fields..."},
        {"hi", "65.5", "Don't add a time higher as 65!", "ReZ Uvelvane"},
        {"hi", "0", admin::texts::kTimeBelowOneSecond.english, "Not kept"},
        {"hi", ".", "The time \".\" is not a number of seconds. Nothing was added.", "Not kept"},
        {"one; quit", "10", admin::texts::kMessageBreaksSayLine.english, "Not kept"},
        {"say \"this\"", "10", admin::texts::kMessageBreaksSayLine.english, "Not kept"},
    };
    for (const auto& row : rows) {
        // A new rig for each row keeps the boxes apart: the first box shown is then this row's,
        // and one refusal cannot hide behind another.
        Center center;
        ASSERT_NE(center.open(), nullptr);
        center.add(QString::fromLatin1(row.message), QString::fromLatin1(row.seconds));
        EXPECT_EQ(center.window->lstMessage->count(), 0) << row.message << row.seconds;
        EXPECT_EQ(center.window->lstTime->count(), 0);
        ASSERT_EQ(center.rig.world.dialogs.shown().size(), 1u) << row.message << row.seconds;
        EXPECT_EQ(center.rig.world.dialogs.shown()[0].text, row.text);
        EXPECT_EQ(center.rig.world.dialogs.shown()[0].title, row.title);
    }

    Center center;
    ASSERT_NE(center.open(), nullptr);
    // The colour code and the comma must come through unchanged, and 65 is the highest time
    // allowed.
    center.add(QStringLiteral("^1Welcome, friend"), QStringLiteral("65"));
    center.add(QStringLiteral("Second"), QStringLiteral("2.5"));
    EXPECT_TRUE(center.rig.world.dialogs.shown().empty());
    // Both lists grow together. Row n of one belongs to row n of the other, and the rotation and
    // Remove rely on that pairing.
    EXPECT_EQ(items(*center.window->lstMessage), QStringList({"^1Welcome, friend", "Second"}));
    EXPECT_EQ(items(*center.window->lstTime), QStringList({"65", "2.5"}));
    // Both boxes keep their text.
    EXPECT_EQ(center.window->txtMessage->text(), QStringLiteral("Second"));
    EXPECT_EQ(center.window->txtTime->text(), QStringLiteral("2.5"));
}

// Covers messages that can be sent but would arrive damaged. These are not refused outright: the
// admin gets a Yes/No question, and only Yes adds the pair. The message of 1100 letters is over
// the limit of 1023 bytes even before the signature and quotes are counted.
TEST(MessagingCenterWindow, WhatTheServerCannotTakeIsAskedBeforeItJoinsTheRotation) {
    const struct {
        const char* name;
        QString message;
        const char* asks;
    } rows[] = {
        {"a message whose say line passes 1,023 bytes", QString(1100, u'a'),
         "only the first 1023 bytes"},
        {"a message in Japanese", QStringLiteral("\u65E5\u672C\u8A9E"),
         "These characters reach the players as ?: \u65E5 \u672C \u8A9E"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Center center;
        ASSERT_NE(center.open(), nullptr);
        // With No the pair stays out. The same pair is then offered again with Yes, so the two
        // outcomes differ by the answer alone.
        center.rig.world.dialogs.answerMessage(platform::MsgAnswer::No);
        center.add(row.message, QStringLiteral("10"));
        EXPECT_EQ(center.window->lstMessage->count(), 0);
        center.rig.world.dialogs.answerMessage(platform::MsgAnswer::Yes);
        center.add(row.message, QStringLiteral("10"));
        // After Yes the message joins the list in full. It is neither shortened nor are its
        // characters replaced in the window.
        EXPECT_EQ(items(*center.window->lstMessage), QStringList{row.message});
        ASSERT_EQ(center.rig.world.dialogs.shown().size(), 2u);
        EXPECT_TRUE(center.rig.world.dialogs.shown()[0].text.contains(QString::fromUtf8(row.asks)));
        EXPECT_EQ(center.rig.world.dialogs.shown()[0].buttons, platform::MsgButtons::YesNo);
    }

    // A list file edited by hand is asked of at Start, once.
    Center center;
    // Two messages that are both too long, so that one question for the whole list can be told
    // from one question for each message.
    center.writeList("long",
                     QByteArray(1100, 'a') + "]spt[10\r\n" + QByteArray(1100, 'b') + "]spt[10\r\n");
    ASSERT_NE(center.open(), nullptr);
    ASSERT_TRUE(select(*center.window->lstFiles, QStringLiteral("long")));
    center.window->cmdLoad->click();
    ASSERT_EQ(center.window->lstMessage->count(), 2);
    center.rig.world.dialogs.answerMessage(platform::MsgAnswer::No);
    center.start();
    // Runs well past the first second, when the first message would have gone out had No not kept
    // the rotation from starting.
    center.rig.world.run(3000);
    EXPECT_TRUE(center.rig.received().isEmpty());
    EXPECT_TRUE(center.window->cmdStart->isEnabled());
    // Exactly one box in the whole test: loading the file asked nothing, and Start asked once for
    // both messages.
    ASSERT_EQ(center.rig.world.dialogs.shown().size(), 1u);
    EXPECT_TRUE(center.rig.world.dialogs.shown()[0].text.contains("only the first 1023 bytes"));
}

// Types real keys, because the filters work on key events and setText would go around them.
TEST(MessagingCenterWindow, KeyFiltersDropWhatTheFieldsDoNotTake) {
    Center center;
    frmDialogMessagingCenter* window = center.open();
    ASSERT_NE(window, nullptr);
    QTest::keyClicks(window->txtTime, QStringLiteral("1a2.-5 "));
    // Of "1a2.-5 " the digits and the point remain; the letter, the minus sign and the blank are
    // dropped.
    EXPECT_EQ(window->txtTime->text(), QStringLiteral("12.5"));
    // Editing keys must get through the filter, or a typing mistake could not be corrected.
    QTest::keyClick(window->txtTime, Qt::Key_Backspace);
    EXPECT_EQ(window->txtTime->text(), QStringLiteral("12."));
    QTest::keyClicks(window->txtFileName, QStringLiteral("Clan-War/2 .x_y"));
    // The file name keeps letters, digits, blanks and points and loses "-", "/" and "_". Since
    // points are allowed, ".." can be typed, which is why Save checks the name once more.
    EXPECT_EQ(window->txtFileName->text(), QStringLiteral("ClanWar2 .xy"));
}

TEST(MessagingCenterWindow, ColourButtonsAppendTheirCodeInTheirRowOrder) {
    Center center;
    frmDialogMessagingCenter* window = center.open();
    ASSERT_NE(window, nullptr);
    window->txtMessage->setText(QStringLiteral("Hi "));
    window->cmdMessagesPMColor[1]->click();
    // Moves the cursor to the front to show that the code is added at the end of the text and not
    // at the cursor.
    window->txtMessage->setCursorPosition(0);
    window->cmdMessagesPMColor[0]->click();
    EXPECT_EQ(window->txtMessage->text(), QStringLiteral("Hi ^1^0"));
    // "Hi " has three characters and each code two, so the end is at 7. The cursor lands there,
    // ready for more typing.
    EXPECT_EQ(window->txtMessage->cursorPosition(), 7);
    // From left to right: ^1 to ^9, then ^0.
    int left = -1;
    // The button's index is the digit of its code, but the row on screen puts 0 last. The
    // positions are therefore compared in screen order, with each x larger than the one before.
    for (int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        QPushButton* colour = window->cmdMessagesPMColor[digit];
        ASSERT_NE(colour, nullptr);
        EXPECT_EQ(colour->objectName(), QStringLiteral("cmdMessagesPMColor%1").arg(digit));
        EXPECT_GT(colour->x(), left);
        left = colour->x();
    }
}

// The first message goes one second after Start, and each later one waits for the pause of the
// message before it. For 30, 60 and 45 seconds that gives 1, 31, 91 and 136 s, and then A again 45
// s after C would be wrong to expect at 136 s: C goes at 91 s, A at 136 s and B at 166 s.
TEST(MessagingCenterWindow, RotationSaysEachMessageAfterTheFirstSecondThenAfterItsOwnPause) {
    const struct {
        const char* name;
        QList<TimedMessage> list;
        std::vector<std::int64_t> arrivals;  // after Start
        QStringList lines;
    } rows[] = {
        {"three messages",
         {{"A", "30"}, {"B", "60"}, {"C", "45"}},
         {1000, 31000, 91000, 136000, 166000},
         {said("A"), said("B"), said("C"), said("A"), said("B")}},
        {"one message",
         {{"Only", "10"}},
         {1000, 11000, 21000},
         {said("Only"), said("Only"), said("Only")}},
        {"a pause with a point",
         {{"A", "2.5"}, {"B", "1"}},
         {1000, 3500, 4500, 7000},
         {said("A"), said("B"), said("A"), said("B")}},
    };
    for (const auto& row : rows) {
        Center center;
        ASSERT_NE(center.open(), nullptr);
        for (const TimedMessage& pair : row.list)
            center.add(pair.message, pair.seconds);
        const std::int64_t started = center.start();
        EXPECT_TRUE(center.window->running()) << row.name;
        // Half a second beyond the last expected arrival is enough to catch it and less than the
        // shortest pause of one second, so no further message can slip into the count.
        center.rig.world.run(int(row.arrivals.back() + 500));
        const auto sent = center.rig.fresh();
        // The counts must match before the loop, which uses the same index for the sent commands
        // and the expected ones.
        ASSERT_EQ(sent.size(), row.arrivals.size()) << row.name;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            // The times are compared exactly. Virtual time has no jitter, so even a small drift
            // that adds up from one message to the next would fail here.
            EXPECT_EQ(sent[i].atMs - started - kLatency, row.arrivals[i]) << row.name << " " << i;
            EXPECT_EQ(sent[i].command, row.lines[i]) << row.name << " " << i;
        }
    }
}

TEST(MessagingCenterWindow, BarCountsTheSecondsSinceTheLastMessageUpToItsPause) {
    Center center;
    ASSERT_NE(center.open(), nullptr);
    center.add(QStringLiteral("A"), QStringLiteral("3.5"));
    center.add(QStringLiteral("B"), QStringLiteral("10"));
    center.start();
    // A at 1 s: its pause's whole seconds are the maximum, where the count stops.
    center.rig.world.run(4010);
    // The pause of 3.5 seconds gives a maximum of 3, as the bar knows whole seconds only. At 4.01
    // s the value has reached it.
    EXPECT_EQ(center.window->pb1->maximum(), 3);
    EXPECT_EQ(center.window->pb1->value(), 3);
    // B at 4.5 s.
    center.rig.world.run(2000);
    EXPECT_EQ(center.window->pb1->maximum(), 10);
    // This is 6.01 s after Start and 1.51 s after B, yet the bar shows 2. The value is therefore
    // not the elapsed time cut down to whole seconds, which would give 1.
    EXPECT_EQ(center.window->pb1->value(), 2);
    // A again at 14.5 s.
    center.rig.world.run(10000);
    EXPECT_EQ(center.window->pb1->maximum(), 3);
    EXPECT_EQ(center.window->pb1->value(), 2);
}

// The preference is changed between messages while the rotation runs. A goes at 1, 6, 11 and 16 s,
// and each change is made 100 ms after a message, so it can only affect the next one.
TEST(MessagingCenterWindow, SignatureFollowsIngameMessOnAutoAtEveryMessage) {
    Center center;
    ASSERT_NE(center.open(), nullptr);
    center.add(QStringLiteral("A"), QStringLiteral("5"));
    center.start();
    center.rig.world.run(1100);
    center.rig.world.setPref(QStringLiteral("Messages"), QStringLiteral("IngameMessOnAuto"),
                             QStringLiteral("1"));
    center.rig.world.run(5000);
    center.rig.world.setPref(QStringLiteral("Messages"), QStringLiteral("IngameMessOnAuto"),
                             QStringLiteral("0"));
    center.rig.world.run(5000);
    center.rig.world.setPref(QStringLiteral("Messages"), QStringLiteral("IngameMessOnAuto"),
                             QStringLiteral("2"));
    center.rig.world.run(5000);
    // Of the values tried, only "1" takes the signature off. It stays on with the preference
    // untouched, with "0" and with "2".
    EXPECT_EQ(center.rig.received(), QStringList({said("A"), "Say \"A\"", said("A"), said("A")}));
}

// Hide me must not unload the window, because the rotation lives in it. Messages at 1, 11, 21 and
// 31 s show that it goes on unseen.
TEST(MessagingCenterWindow, HiddenWindowKeepsSayingAndShowsAgainAsItWas) {
    Center center;
    frmDialogMessagingCenter* window = center.open();
    ASSERT_NE(window, nullptr);
    center.add(QStringLiteral("A"), QStringLiteral("10"));
    center.add(QStringLiteral("B"), QStringLiteral("10"));
    center.start();
    center.rig.world.run(1100);
    window->cmdHide->click();
    EXPECT_FALSE(window->isVisible());
    // Hiding sets the mark in the main window, which tells the admin that a Messaging Center is
    // still there.
    EXPECT_TRUE(center.rig.messagingCenterChecked);
    center.rig.world.run(30000);
    EXPECT_EQ(center.rig.received(), QStringList({said("A"), said("B"), said("A"), said("B")}));

    // Showing the form by name must give back the same object. A new one would have empty lists
    // and no rotation.
    EXPECT_EQ(center.rig.forms.show(QLatin1String(frmDialogMessagingCenter::kName)), window);
    center.rig.world.run(50);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->running());
    EXPECT_TRUE(window->cmdStop->isEnabled());
    // Showing the window again must not reset the buttons to their state at load: the locks of the
    // running rotation still hold.
    EXPECT_FALSE(window->cmdStart->isEnabled());
    EXPECT_FALSE(window->cmdRemoveRule->isEnabled());
    EXPECT_EQ(items(*window->lstMessage), QStringList({"A", "B"}));
}

// The selected row is the rotation's place in the list, so the list and the buttons that would
// change it are locked while it runs.
TEST(MessagingCenterWindow, RunLocksTheListUntilStopAndTheNextStartBeginsAtTheTop) {
    Center center;
    frmDialogMessagingCenter* window = center.open();
    ASSERT_NE(window, nullptr);
    center.add(QStringLiteral("A"), QStringLiteral("5"));
    center.add(QStringLiteral("B"), QStringLiteral("5"));
    center.add(QStringLiteral("C"), QStringLiteral("5"));
    // Chooses the last row beforehand, so that the jump to the top at Start can be seen.
    window->lstMessage->setCurrentRow(2);
    center.start();
    EXPECT_EQ(window->lstMessage->currentRow(), 0);
    center.rig.world.run(6100);
    for (QWidget* locked :
         {static_cast<QWidget*>(window->cmdStart), static_cast<QWidget*>(window->cmdRemoveRule),
          static_cast<QWidget*>(window->cmdClear), static_cast<QWidget*>(window->cmdAdd),
          static_cast<QWidget*>(window->cmdLoad), static_cast<QWidget*>(window->cmdClose),
          static_cast<QWidget*>(window->lstMessage)})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    // These do not touch the running list: Stop, Save and Delete of a file, and Hide.
    for (QWidget* open :
         {static_cast<QWidget*>(window->cmdStop), static_cast<QWidget*>(window->cmdSave),
          static_cast<QWidget*>(window->cmdDelFile), static_cast<QWidget*>(window->cmdHide)})
        EXPECT_TRUE(open->isEnabled()) << open->objectName().toStdString();
    // A and B said: C is next, and the time list follows the selection.
    EXPECT_EQ(window->lstMessage->currentRow(), 2);
    EXPECT_EQ(window->lstTime->currentRow(), 2);

    window->cmdStop->click();
    EXPECT_FALSE(window->running());
    EXPECT_FALSE(window->cmdStop->isEnabled());
    EXPECT_EQ(window->pb1->value(), 0);
    // Stop leaves the selection on C. The next Start nevertheless begins with A, because Start
    // itself goes back to the top.
    EXPECT_EQ(window->lstMessage->currentRow(), 2);
    center.rig.world.run(20);
    EXPECT_TRUE(window->cmdStart->isEnabled());
    EXPECT_TRUE(window->cmdRemoveRule->isEnabled());
    EXPECT_TRUE(window->cmdClose->isEnabled());
    EXPECT_EQ(center.rig.received(), QStringList({said("A"), said("B")}));
    // Long enough for several more pauses of 5 s: a timer left running after Stop would send
    // something here.
    center.rig.world.run(20000);
    EXPECT_TRUE(center.rig.received().isEmpty());

    center.start();
    center.rig.world.run(1100);
    EXPECT_EQ(center.rig.received(), QStringList({said("A")}));
    window->cmdStop->click();

    // Remove takes the pair at the selection; Clear both lists.
    window->lstMessage->setCurrentRow(1);
    window->cmdRemoveRule->click();
    EXPECT_EQ(items(*window->lstMessage), QStringList({"A", "C"}));
    // The time list must lose the same row, or the remaining pauses would move to the wrong
    // messages.
    EXPECT_EQ(window->lstTime->count(), 2);
    window->cmdClear->click();
    EXPECT_EQ(window->lstMessage->count(), 0);
    EXPECT_EQ(window->lstTime->count(), 0);
    // Start and Save depend on the list having entries, and the run gives them time to follow the
    // now empty list.
    center.rig.world.run(20);
    EXPECT_FALSE(window->cmdStart->isEnabled());
    EXPECT_FALSE(window->cmdSave->isEnabled());
}

// A closed connection does not end the rotation. Each message that falls due shows its box, and
// the selection moves on as if it had been said.
TEST(MessagingCenterWindow, NotConnectedEachMessageShowsOneBoxAndTheRotationGoesOn) {
    Center center;
    ASSERT_NE(center.open(), nullptr);
    center.add(QStringLiteral("A"), QStringLiteral("2"));
    center.add(QStringLiteral("B"), QStringLiteral("2"));
    center.rig.channel->close();
    // Each box stays open 5 s: the rotation holds meanwhile instead of piling boxes on it.
    center.rig.world.dialogs.setHoldMs(5000);
    center.start();
    // If the pause of 2 s counts from the moment a box closes, the boxes open at 1 s and 8 s and a
    // third would come at 15 s, after this run. Without the hold, seven messages would have fallen
    // due.
    center.rig.world.run(14100);
    EXPECT_EQ(
        center.rig.world.dialogs.messages(),
        QStringList({"You are not connected to a server!", "You are not connected to a server!"}));
    EXPECT_TRUE(center.window->running());
    // B's box was the second: A is next.
    EXPECT_EQ(center.window->lstMessage->currentRow(), 0);
    EXPECT_TRUE(center.rig.received().isEmpty());
}

// Load takes a list file as it is, even one edited by hand, so Start has to check each pair before
// anything is sent. The boxes count messages from 1. A line without the separator loads as a
// message with an empty time, which the last row shows.
TEST(MessagingCenterWindow, StartRefusesAListThatCannotBeSaid) {
    const struct {
        QByteArray file;
        QString box;
    } rows[] = {
        {"ok]spt[10\r\nbad \"quote\"]spt[10\r\n",
         "The rotation was not started: message 2 holds a double quote, \";\" or a line break, "
         "which would end its say line and make the server run the rest as a command. Remove it "
         "from the list."},
        {"fast]spt[0\r\n",
         "The rotation was not started: the time \"0\" of message 1 is not a number of 1 to 65 "
         "seconds. Remove it from the list."},
        {"no time at all\r\n",
         "The rotation was not started: the time \"\" of message 1 is not a number of 1 to 65 "
         "seconds. Remove it from the list."},
    };
    for (const auto& row : rows) {
        Center center;
        center.writeList("edited", row.file);
        frmDialogMessagingCenter* window = center.open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(select(*window->lstFiles, QStringLiteral("edited")));
        window->cmdLoad->click();
        center.start();
        center.rig.world.run(3000);
        EXPECT_FALSE(window->running());
        // Exactly one box, and it comes from Start: had Load complained too, there would be a
        // second one.
        EXPECT_EQ(center.rig.world.dialogs.messages(), QStringList({row.box}));
        EXPECT_TRUE(center.rig.received().isEmpty());
    }
}

// Commas and quotes mean nothing to the file format, where only ]spt[ separates. The quoted
// message could not be added by hand or started, but Load and Save must keep it byte for byte.
TEST(MessagingCenterWindow, SaveAndLoadRoundTripWithCommasAndQuotes) {
    Center center;
    const QByteArray bytes = "He said \"hi\", twice]spt[30\r\n^2b, c]spt[5\r\n";
    center.writeList("in", bytes);
    frmDialogMessagingCenter* window = center.open();
    ASSERT_NE(window, nullptr);
    // A pair already in the list shows that Load replaces the list and does not add to it.
    center.add(QStringLiteral("old"), QStringLiteral("9"));
    ASSERT_TRUE(select(*window->lstFiles, QStringLiteral("in")));
    window->cmdLoad->click();
    EXPECT_EQ(items(*window->lstMessage), QStringList({"He said \"hi\", twice", "^2b, c"}));
    EXPECT_EQ(items(*window->lstTime), QStringList({"30", "5"}));
    // After a load no row is selected.
    EXPECT_EQ(window->lstMessage->currentRow(), -1);

    window->txtFileName->setText(QStringLiteral("copy"));
    // Save follows the list through the poller.
    center.rig.world.run(20);
    window->cmdSave->click();
    // The second click writes the same file again and must not list its name twice.
    window->cmdSave->click();
    EXPECT_EQ(center.rig.file(QStringLiteral("Logs/MessagingCenter/copy.log")).toLatin1(), bytes);
    // A newly saved name goes to the end of the list; the sorted order seen at load is not
    // restored here.
    EXPECT_EQ(items(*window->lstFiles), QStringList({"in", "copy"}));

    // Saving again replaces the whole file.
    window->cmdClear->click();
    center.add(QStringLiteral("x"), QStringLiteral("1"));
    center.rig.world.run(20);
    window->cmdSave->click();
    // The new list is shorter than the old one, so leftovers of the earlier contents would show up
    // in the comparison.
    EXPECT_EQ(center.rig.file(QStringLiteral("Logs/MessagingCenter/copy.log")),
              QStringLiteral("x]spt[1\r\n"));
    EXPECT_TRUE(center.rig.world.dialogs.shown().empty());
}

// Presses the file buttons without what they need. Each click gives one box, and the boxes are
// compared in the order of the clicks.
TEST(MessagingCenterWindow, FileButtonsTellWhatIsMissing) {
    Center center;
    center.writeList("war", "a]spt[10\r\n");
    frmDialogMessagingCenter* window = center.open();
    ASSERT_NE(window, nullptr);
    center.add(QStringLiteral("keep"), QStringLiteral("5"));
    center.rig.world.run(20);

    window->cmdSave->click();
    // The two points pass the key filter but name a folder, so Save has to refuse them itself.
    window->txtFileName->setText(QStringLiteral(".."));
    window->cmdSave->click();
    // Calls the handler directly. With nothing selected it must answer just as the Load button
    // does on the next line.
    window->lstFiles_DblClick();
    window->cmdLoad->click();
    window->cmdDelFile->click();
    EXPECT_EQ(center.rig.world.dialogs.messages(),
              QStringList({"Enter a name for the file before saving.",
                           "The list was not saved: \"..\" is not a plain file name. Give a name "
                           "without a folder and without \"..\".",
                           "Select a file before loading.", "Select a file before loading.",
                           "An error occured when deleting the file"}));
    // None of the failed actions may touch the message list or the list of files.
    EXPECT_EQ(items(*window->lstMessage), QStringList({"keep"}));
    EXPECT_EQ(items(*window->lstFiles), QStringList({"war"}));

    // A listed file gone from the folder cannot be deleted: the name stays.
    center.rig.world.dialogs.clearShown();
    // Deletes the file behind the window's back, so the name is still listed while the file is
    // gone.
    ASSERT_TRUE(QFile::remove(
        center.rig.world.services.folder.path(QStringLiteral("Logs/MessagingCenter/war.log"))));
    ASSERT_TRUE(select(*window->lstFiles, QStringLiteral("war")));
    window->cmdDelFile->click();
    EXPECT_EQ(center.rig.world.dialogs.messages(),
              QStringList({"An error occured when deleting the file"}));
    EXPECT_EQ(items(*window->lstFiles), QStringList({"war"}));

    // Delete asks nothing.
    center.rig.world.dialogs.clearShown();
    center.writeList("war", "a]spt[10\r\n");
    // Uses the row still selected from the failed attempt; only the file has come back.
    window->cmdDelFile->click();
    EXPECT_TRUE(center.rig.world.dialogs.shown().empty());
    EXPECT_TRUE(window->lstFiles->count() == 0);
    EXPECT_FALSE(QFile::exists(
        center.rig.world.services.folder.path(QStringLiteral("Logs/MessagingCenter/war.log"))));
}

// The Load button is disabled during a rotation, but a double click does not go through that
// button. The handler needs its own check, or the list would change under the running rotation.
TEST(MessagingCenterWindow, DoubleClickLoadsExceptDuringARotation) {
    Center center;
    center.writeList("war", "a]spt[10\r\n");
    frmDialogMessagingCenter* window = center.open();
    ASSERT_NE(window, nullptr);
    center.add(QStringLiteral("keep"), QStringLiteral("5"));
    ASSERT_TRUE(select(*window->lstFiles, QStringLiteral("war")));
    center.start();
    window->lstFiles_DblClick();
    EXPECT_EQ(items(*window->lstMessage), QStringList({"keep"}));
    window->cmdStop->click();
    // The same call with the same selection now loads, so it was the rotation alone that held it
    // back.
    window->lstFiles_DblClick();
    EXPECT_EQ(items(*window->lstMessage), QStringList({"a"}));
}

// Leaving by the button or by the close box must unload the form, where Hide me keeps it. After
// either, the old pointer must not be used until open() has stored a new one.
TEST(MessagingCenterWindow, CloseAndTheCloseBoxUnloadAndClearTheMark) {
    Center center;
    frmDialogMessagingCenter* window = center.open();
    ASSERT_NE(window, nullptr);
    // Sets the mark by hand, so the check below sees it being cleared and not merely never set.
    center.rig.messagingCenterChecked = true;
    window->cmdClose->click();
    // The form leaves the list of open forms only when the waiting events have been handled.
    center.rig.world.clock.flushEvents();
    EXPECT_FALSE(center.rig.messagingCenterChecked);
    EXPECT_EQ(center.rig.forms.find(QLatin1String(frmDialogMessagingCenter::kName)), nullptr);

    // The close box is there during a rotation too, and ends it.
    window = center.open();
    ASSERT_NE(window, nullptr);
    center.add(QStringLiteral("A"), QStringLiteral("2"));
    center.rig.messagingCenterChecked = true;
    center.start();
    center.rig.world.run(1100);
    EXPECT_EQ(center.rig.received(), QStringList({said("A")}));
    // The Close button is locked while the rotation runs, so this is the way out that needs no
    // Stop first.
    window->close();
    // At a pause of 2 s, five more messages would fall due in this time if the timer outlived the
    // window.
    center.rig.world.run(10000);
    EXPECT_FALSE(center.rig.messagingCenterChecked);
    EXPECT_EQ(center.rig.forms.find(QLatin1String(frmDialogMessagingCenter::kName)), nullptr);
    EXPECT_TRUE(center.rig.received().isEmpty());

    // Opened again: a fresh window, its lists empty.
    window = center.open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lstMessage->count(), 0);
}

}  // namespace
