// The Messaging Center's rules without its window: the say lines, what Add takes as a time, the
// pause a time gives, and a list that cannot be said.
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include "admin/model/timed_messages.h"

namespace {

using admin::TimedMessageFault;

TEST(TimedMessages, SayLineCarriesTheSignatureUnlessLeftOut) {
    // With the signature asked for, the name and version come first, then the coloured bars. The
    // message stands in quotes with its own colour code kept, so ^1 takes over from the ^7 just
    // before it.
    EXPECT_EQ(admin::TimedSayLine(QStringLiteral("^1Welcome, be fair"), true,
                                  QStringLiteral("ReZ UV"), QStringLiteral("9.1")),
              QStringLiteral("Say ReZ UV 9.1 ^4|| ^7\"^1Welcome, be fair\""));
    EXPECT_EQ(admin::TimedSayLine(QStringLiteral("Welcome"), false, QStringLiteral("ReZ UV"),
                                  QStringLiteral("9.1")),
              QStringLiteral("Say \"Welcome\""));
}

// An empty message or time is reported before anything else. A time must then read as a number
// from 1 to 65, both ends included. A message with a quote, semicolon or line break is refused
// even when its time is good.
TEST(TimedMessages, AddTakesTimesFromOneToSixtyFiveSeconds) {
    const struct {
        const char* message;
        const char* seconds;
        TimedMessageFault fault;
        int pauseMs;  // of a time Add takes
    } rows[] = {
        {"", "", TimedMessageFault::MissingField, 0},
        {"", "10", TimedMessageFault::MissingField, 0},
        {"hi", "", TimedMessageFault::MissingField, 0},
        {"hi", "65", TimedMessageFault::None, 65000},
        {"hi", "65.5", TimedMessageFault::AboveLongest, 0},
        {"hi", "0", TimedMessageFault::BelowShortest, 0},
        {"hi", "0.5", TimedMessageFault::BelowShortest, 0},
        {"hi", ".", TimedMessageFault::NotANumber, 0},
        {"hi", "1.2.3", TimedMessageFault::NotANumber, 0},
        {"hi", "1", TimedMessageFault::None, 1000},
        {"hi", "2.5", TimedMessageFault::None, 2500},
        {"hi", ".999", TimedMessageFault::BelowShortest, 0},
        {"hi", "1.", TimedMessageFault::None, 1000},
        {"hi", "030", TimedMessageFault::None, 30000},
        {"say \"this\"", "10", TimedMessageFault::MessageBreaksLine, 0},
        {"one; quit", "10", TimedMessageFault::MessageBreaksLine, 0},
        {"two\nlines", "10", TimedMessageFault::MessageBreaksLine, 0},
        {"^1red, ^7white", "10", TimedMessageFault::None, 10000},
    };
    for (const auto& row : rows) {
        const QString seconds = QString::fromLatin1(row.seconds);
        EXPECT_EQ(admin::CheckTimedMessage(QString::fromLatin1(row.message), seconds), row.fault)
            << row.message << " / " << row.seconds;
        // Only accepted times are turned into a pause here, so the pauseMs of a refused row is
        // never compared.
        if (row.fault == TimedMessageFault::None) {
            EXPECT_EQ(admin::PauseMs(seconds), row.pauseMs) << row.seconds;
        }
    }
}

// PauseMs never refuses: a time that is too short, empty or unreadable becomes 1000 ms and one
// that is too long 65000 ms.
TEST(TimedMessages, ATimeFromAFileEditedByHandStillGivesAPauseTheRotationTakes) {
    EXPECT_EQ(admin::PauseMs(u"0"), 1000);
    EXPECT_EQ(admin::PauseMs(u""), 1000);
    EXPECT_EQ(admin::PauseMs(u"abc"), 1000);
    EXPECT_EQ(admin::PauseMs(u"300"), 65000);
    // A 1 with 70 zeros fits no integer type, yet it must count as too long and not as unreadable,
    // which would give 1000.
    const QString huge = QStringLiteral("1") + QString(70, u'0');
    EXPECT_EQ(admin::PauseMs(huge), 65000);
    EXPECT_EQ(admin::CheckPause(huge), TimedMessageFault::AboveLongest);
    // The bar counts whole seconds, rounded down but at least 1: 2.5 gives 2 and 0 gives 1.
    EXPECT_EQ(admin::PauseBarMaximum(u"2.5"), 2);
    EXPECT_EQ(admin::PauseBarMaximum(u"0"), 1);
    EXPECT_EQ(admin::PauseBarMaximum(u"45"), 45);
}

TEST(TimedMessages, FirstUnsayableFindsWhatAddWouldRefuse) {
    EXPECT_EQ(admin::FirstUnsayable({{"a", "10"}, {"b", "20"}}), -1);
    // The result is the index of the first bad row, so row 1 with its time of 0 wins over the
    // quote in row 2.
    EXPECT_EQ(admin::FirstUnsayable({{"a", "10"}, {"b", "0"}, {"c\"", "5"}}), 1);
    EXPECT_EQ(admin::FirstUnsayable({{"a", "10"}, {"b", ""}}), 1);
    EXPECT_EQ(admin::FirstUnsayable({{"a;b", "10"}}), 0);
    EXPECT_EQ(admin::FirstUnsayable({}), -1);
    // An empty message with a good time passes here, although CheckTimedMessage calls it
    // MissingField; an empty time does not pass.
    EXPECT_EQ(admin::FirstUnsayable({{"", "10"}}), -1);
}

}  // namespace
