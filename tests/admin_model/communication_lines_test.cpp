// The say line, the private message piece by piece with each stored colour, the player-info
// request, and what each refuses.
#include "admin/model/communication_lines.h"
#include "admin/model/admin_texts.h"

#include <gtest/gtest.h>

namespace {

using admin::CommandPlan;
using admin::Speaker;

// The signature comes with its own colour code, while the admin's name is plain. The expected
// lines add the colours around the name.
const Speaker kSpeaker{QStringLiteral("^7ReZ UV 9.1"), QStringLiteral("Admin")};

TEST(CommunicationLines, SayLineAndTheChatBoxLine) {
    // SayLine only composes the text. The checks that can refuse it are in PlanSay, tested further
    // down.
    EXPECT_EQ(admin::SayLine(kSpeaker, QStringLiteral("gg all")),
              QStringLiteral("Say ^7ReZ UV 9.1^4[^7Admin^4]: ^7gg all"));
    // An empty text is said too, with nothing after the last colour code.
    EXPECT_EQ(admin::SayLine(kSpeaker, QString()),
              QStringLiteral("Say ^7ReZ UV 9.1^4[^7Admin^4]: ^7"));
    // The chat box line drops the colour codes of the frame, including the signature's, but leaves
    // the "^1" in the typed text as it is.
    EXPECT_EQ(admin::ChatBoxLine(kSpeaker, QStringLiteral("gg ^1all")),
              QStringLiteral("ReZ UV 9.1[Admin]: gg ^1all"));
}

// The stored colour is matched as exact text. "65280" gives "^2", but the same digits with a blank
// behind them, or the same number written as "0x00FF00", give no code.
TEST(CommunicationLines, PrivateMessageOfEveryStoredColour) {
    const struct {
        const char* stored;
        const char* code;
    } colours[] = {
        {"0", "^0"},
        {"255", "^1"},
        {"65280", "^2"},
        {"65535", "^3"},
        {"16711680", "^4"},
        {"16776960", "^5"},
        {"16711935", "^6"},
        {"16777215", "^7"},
        {"32768", "^8"},
        {"8421504", "^9"},
        // No code: the text keeps the white of the "^7" before it.
        {"", ""},
        {"-2147483633", ""},
        {"65280 ", ""},
        {"0x00FF00", ""},
        {"1", ""},
    };
    for (const auto& c : colours) {
        // Adds the stored value to any failure message in this pass, since the checks themselves
        // do not say which row they belong to.
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(admin::PrivateMessageColorCode(QString::fromLatin1(c.stored)),
                  QString::fromLatin1(c.code));
        // An unknown colour does not refuse the message. The plan is still made, only without a
        // code in front of the text.
        const CommandPlan plan = admin::PlanPrivateMessage(
            kSpeaker, QStringLiteral("7"), QString::fromLatin1(c.stored), QStringLiteral("hi"));
        // tell, the slot, a blank, the quote, the signature, the admin between brackets, "PM's:",
        // the colour, the text, the quote.
        EXPECT_EQ(plan.command, QStringLiteral("tell 7 \"^7ReZ UV 9.1^4[^7Admin^4] ^7PM's: ") +
                                    QString::fromLatin1(c.code) + QStringLiteral("hi\""));
    }
}

// What is refused depends on where the text ends up. A say line is not quoted, so quotes may stand
// in it; a private message and dumpuser put the text between quotes, so a quote would end it
// early. A semicolon or line break is refused in say lines because it would begin another command.
TEST(CommunicationLines, RefusesWhatWouldAddACommandOrEndTheQuotes) {
    // The admin's name is part of the sent line as well, so it needs the same check as the typed
    // text.
    const Speaker semicolonAdmin{kSpeaker.signature, QStringLiteral("Ad;min")};
    // The plans are built while the table is initialised, and the loop below only compares. For
    // player info the second argument says whether another player shares the name. Shared names,
    // "all" in any letter case and names made of digits alone are refused, while "2 Fast" passes
    // and "^1Big  Bob" keeps both its blanks.
    const struct {
        const char* name;
        CommandPlan plan;
        // Null means the plan may be sent. Otherwise it is the address of the text shown to the
        // user.
        const lang::Text* refusal;
        const char* sent;
    } cases[] = {
        {"say", admin::PlanSay(kSpeaker, QStringLiteral("a \"quote\"")), nullptr,
         "Say ^7ReZ UV 9.1^4[^7Admin^4]: ^7a \"quote\""},
        {"say ;", admin::PlanSay(kSpeaker, QStringLiteral("hi; quit")),
         &admin::texts::kTextBreaksCommand, ""},
        {"say line break", admin::PlanSay(kSpeaker, QStringLiteral("hi\nquit")),
         &admin::texts::kTextBreaksCommand, ""},
        {"say admin ;", admin::PlanSay(semicolonAdmin, QStringLiteral("hi")),
         &admin::texts::kTextBreaksCommand, ""},
        {"pm quote",
         admin::PlanPrivateMessage(kSpeaker, QStringLiteral("3"), QString(),
                                   QStringLiteral("a\"b")),
         &admin::texts::kQuoteInMessage, ""},
        {"pm ;",
         admin::PlanPrivateMessage(kSpeaker, QStringLiteral("3"), QString(), QStringLiteral("a;b")),
         &admin::texts::kTextBreaksCommand, ""},
        {"pm slot",
         admin::PlanPrivateMessage(kSpeaker, QStringLiteral("3;kick all"), QString(),
                                   QStringLiteral("x")),
         &admin::texts::kBadClientNumber, ""},
        {"pm no slot",
         admin::PlanPrivateMessage(kSpeaker, QString(), QString(), QStringLiteral("x")),
         &admin::texts::kBadClientNumber, ""},
        {"info", admin::PlanPlayerInfo(QStringLiteral("^1Big  Bob"), false), nullptr,
         "dumpuser \"^1Big  Bob\""},
        {"info quote", admin::PlanPlayerInfo(QStringLiteral("a\";quit"), false),
         &admin::texts::kNameBreaksTheCommand, ""},
        {"info control", admin::PlanPlayerInfo(QStringLiteral("a\x01"), false),
         &admin::texts::kNameBreaksTheCommand, ""},
        {"info all", admin::PlanPlayerInfo(QStringLiteral("ALL"), false),
         &admin::texts::kAllIsNoName, ""},
        {"info shared", admin::PlanPlayerInfo(QStringLiteral("Bob"), true),
         &admin::texts::kPlayerInfoNameShared, ""},
        {"info digits", admin::PlanPlayerInfo(QStringLiteral("2"), false),
         &admin::texts::kPlayerInfoNumberName, ""},
        {"info digits and more", admin::PlanPlayerInfo(QStringLiteral("2 Fast"), false), nullptr,
         "dumpuser \"2 Fast\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares pointers, so the plan must refer to the very text object and not to one with
        // equal wording.
        EXPECT_EQ(c.plan.refusal, c.refusal);
        // A refused plan must also have an empty command, so that nothing can be sent by
        // overlooking the refusal.
        EXPECT_EQ(c.plan.command, QString::fromLatin1(c.sent));
    }
}

}  // namespace
