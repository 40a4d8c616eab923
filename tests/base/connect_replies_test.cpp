// The login judgement's line rules that no simulated server shows on its own: what counts as a
// refusal line, and a refusal beside a value.
#include "base/connect/connect_replies.h"

#include <gtest/gtest.h>

namespace {

using base::LoginOutcome;

// Hands whole reply buffers to base::JudgeLoginReply and compares the outcome and game password it
// returns with a table of expected ones. A refusal counts only as a line of its own, and it
// outweighs a value found before it. The rows share nothing, so one can be added without touching
// the others.
TEST(ConnectLoginReply, JudgesLineByLine) {
    struct Case {
        const char* name;
        const char* buffer;
        LoginOutcome outcome;
        const char* password;
    };
    // In OtherCvarFirst the name matches in capitals and the closing ^7 comes off pw^7, leaving
    // pw; a value of ^7 alone leaves nothing and means Public.
    const Case cases[] = {
        {"Empty", "", LoginOutcome::NoReply, ""},
        {"RefusalInsideALongerLine", "\r\nsay Bad rconpassword.\r\n", LoginOutcome::NoReply, ""},
        {"RefusalWithoutItsPeriod", "\r\nBad rconpassword\r\n", LoginOutcome::NoReply, ""},
        {"RefusalAfterAValue",
         "\r\n\"g_password\" is:\"x\" default:\"\"\r\n\r\nInvalid password.\r\n",
         LoginOutcome::WrongPassword, ""},
        {"RefusalWithoutLineEnd", "\r\nBad rcon", LoginOutcome::WrongPassword, ""},
        {"OtherCvarFirst",
         "\r\n\"sv_hostname\" is:\"x\" default:\"\"\r\n\"G_PASSWORD\" is: \"pw^7\" default: \"^7\"",
         LoginOutcome::Private, "pw"},
        {"FewerThanThreeQuotes", "\r\n\"g_password\" is: pw\r\n", LoginOutcome::NoReply, ""},
        {"OnlyTheColourReset", "\r\n\"g_password\" is:\"^7\" default:\"^7\"\r\n",
         LoginOutcome::Public, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const base::LoginReply reply = base::JudgeLoginReply(QString::fromLatin1(c.buffer));
        EXPECT_EQ(reply.outcome, c.outcome);
        EXPECT_EQ(reply.gamePassword, QLatin1String(c.password));
    }
}

}  // namespace
