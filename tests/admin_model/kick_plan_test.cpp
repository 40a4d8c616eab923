// What each action sends for a player's row, and what it refuses; the say lines; the checks of
// text from the server.
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include "admin/model/admin_texts.h"
#include "admin/model/kick_actions.h"
#include "admin/model/player_checks.h"

namespace {

using admin::KickedPlayer;

// Finds an action by its button name, so the cases below do not depend on the order of the table.
const admin::KickAction& action(const char* button) {
    for (const admin::KickAction& row : admin::KickActions()) {
        // Wrapped in QLatin1String to compare the characters; comparing the two const char
        // pointers would only compare addresses.
        if (QLatin1String(row.button) == QLatin1String(button))
            return row;
    }
    // An unknown name marks the test as failed but does not leave the function, which still owes
    // its caller a reference. The first row serves for that, so the table must not be empty.
    ADD_FAILURE() << button;
    return admin::KickActions().front();
}

// One button pressed for one player. A case sets either command or refusal: with a null command,
// the plan is expected to be empty and to give the stated reason.
struct PlanCase {
    const char* name;
    const char* button;
    KickedPlayer player;
    const char* command;                  // null when refused
    const lang::Text* refusal = nullptr;  // when refused
};

// Failures name the case, not its bytes.
void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture holds no state; it exists to hand each PlanCase to the test body.
class KickPlan : public testing::TestWithParam<PlanCase> {};

TEST_P(KickPlan, SendsTheTargetOrRefuses) {
    const PlanCase& c = GetParam();
    const admin::KickPlan plan = admin::PlanKick(action(c.button), c.player);
    // A refused plan must leave the command empty. QString treats null and empty as equal, so
    // either form passes.
    EXPECT_EQ(plan.command, c.command ? QString::fromLatin1(c.command) : QString());
    // Compares addresses, which is why the cases name the text objects with & and why null stands
    // for "not refused".
    EXPECT_EQ(plan.refusal, c.refusal);
}

const KickedPlayer kBob{QStringLiteral("3"), QStringLiteral("Bob"),
                        QStringLiteral("192.168.1.20:28960")};

// Varies the name alone. Number 3 stays, so a command that falls back from name to number is easy
// to recognise.
KickedPlayer named(const QString& name) {
    return {QStringLiteral("3"), name, QStringLiteral("192.168.1.20:28960")};
}

// Varies the address alone, for the IP ban cases.
KickedPlayer at(const QString& address) {
    return {QStringLiteral("3"), QStringLiteral("Bob"), address};
}

// A name normally goes between quotes, so one with a quote, semicolon or control character is
// refused. "all" and names of digits are not refused but redirected: the player "007" in slot 3
// gets banClient "3", because by name the server could hit somebody else. The IP ban accepts four
// numbers up to 255 with an optional port up to 65535. The lambda at the end makes the test names,
// which GoogleTest requires to be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Actions, KickPlan,
    testing::Values(
        PlanCase{"ClientKick", "cmdClientKick", kBob, "clientkick \"3\""},
        PlanCase{"ClientBan", "cmdClientBan", kBob, "banClient \"3\""},
        PlanCase{"ClientTempBan", "cmdClientTempBan", kBob, "tempBanClient \"3\""},
        PlanCase{"NameKick", "cmdNameKick", kBob, "kick \"Bob\""},
        PlanCase{"NameBan", "cmdNameBan", kBob, "banUser \"Bob\""},
        PlanCase{"NameTempBan", "cmdNameTempBan", kBob, "tempBanUser \"Bob\""},
        PlanCase{"IPBan", "cmdIPBan", kBob, "g_banIPs \"192.168.1.20:28960\""},
        PlanCase{"NameWithBlanks", "cmdNameKick", named(QStringLiteral("The Big One")),
                 "kick \"The Big One\""},
        // A hostile name is no reason not to act on the player by number.
        PlanCase{"ByNumberWhateverTheName", "cmdClientKick",
                 named(QStringLiteral("x\";killserver")), "clientkick \"3\""},
        PlanCase{"NameWithQuote", "cmdNameKick", named(QStringLiteral("a\"b")), nullptr,
                 &admin::texts::kNameBreaksCommand},
        PlanCase{"NameWithSemicolon", "cmdNameBan", named(QStringLiteral("x;killserver")), nullptr,
                 &admin::texts::kNameBreaksCommand},
        PlanCase{"NameWithControl", "cmdNameTempBan", named(QStringLiteral("x\ty")), nullptr,
                 &admin::texts::kNameBreaksCommand},
        PlanCase{"NoName", "cmdNameKick", named(QString()), nullptr, &admin::texts::kNoName},
        // The servers read "all" as everybody: the player called so goes by number.
        PlanCase{"AllKick", "cmdNameKick", named(QStringLiteral("all")), "clientkick \"3\""},
        PlanCase{"AllBan", "cmdNameBan", named(QStringLiteral("ALL")), "banClient \"3\""},
        PlanCase{"AllTempBan", "cmdNameTempBan", named(QStringLiteral("All")),
                 "tempBanClient \"3\""},
        // The servers read a name of digits as a client number first: by number, too.
        PlanCase{"DigitsKick", "cmdNameKick", named(QStringLiteral("2")), "clientkick \"3\""},
        PlanCase{"DigitsBan", "cmdNameBan", named(QStringLiteral("007")), "banClient \"3\""},
        PlanCase{"DigitsAndALetter", "cmdNameKick", named(QStringLiteral("2b")), "kick \"2b\""},
        PlanCase{"ClientNumberNotDigits",
                 "cmdClientKick",
                 {QStringLiteral("3;quit"), QStringLiteral("Bob"), QString()},
                 nullptr,
                 &admin::texts::kBadClientNumber},
        PlanCase{"AddressWithoutPort", "cmdIPBan", at(QStringLiteral("10.1.2.3")),
                 "g_banIPs \"10.1.2.3\""},
        PlanCase{"AddressLoopback", "cmdIPBan", at(QStringLiteral("loopback")), nullptr,
                 &admin::texts::kNotIPv4Address},
        PlanCase{"AddressOctetTooBig", "cmdIPBan", at(QStringLiteral("10.1.2.256:28960")), nullptr,
                 &admin::texts::kNotIPv4Address},
        PlanCase{"AddressWithCommand", "cmdIPBan", at(QStringLiteral("1.2.3.4\";quit")), nullptr,
                 &admin::texts::kNotIPv4Address},
        PlanCase{"AddressBadPort", "cmdIPBan", at(QStringLiteral("1.2.3.4:99999")), nullptr,
                 &admin::texts::kNotIPv4Address},
        PlanCase{"AddressThreeOctets", "cmdIPBan", at(QStringLiteral("1.2.3")), nullptr,
                 &admin::texts::kNotIPv4Address}),
    [](const testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

TEST(KickActions, TheSevenButtonsInTheirOrderWithTheirWaitsAndBans) {
    const auto actions = admin::KickActions();
    // Stops here if the count differs, because the loop below uses the same index for both tables
    // and would run past the end of the expected one.
    ASSERT_EQ(actions.size(), 7u);
    // The two permanent bans by number and by name are the ones that wait 2 seconds and are added
    // to the local bans. The temporary bans and the IP ban do neither.
    const struct {
        const char* button;
        const char* caption;
        double wait;
        bool bans;
    } expected[] = {
        {"cmdClientKick", "Clientnumber Kick", 1, false},
        {"cmdClientBan", "Clientnumber Ban", 2, true},
        {"cmdClientTempBan", "Tempban Client", 1, false},
        {"cmdNameKick", "Playername Kick", 1, false},
        {"cmdNameBan", "Playername Ban", 2, true},
        {"cmdNameTempBan", "Tempban Name", 1, false},
        {"cmdIPBan", "IP Ban", 1, false},
    };
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Compares the characters and not the pointers, which differ between the two tables.
        EXPECT_STREQ(actions[i].button, expected[i].button);
        EXPECT_STREQ(actions[i].caption, expected[i].caption);
        // Exact comparison is fine for these doubles, since 1 and 2 have exact binary values.
        EXPECT_EQ(actions[i].waitSeconds, expected[i].wait) << expected[i].button;
        EXPECT_EQ(actions[i].addsToLocalBans, expected[i].bans) << expected[i].button;
    }
}

TEST(KickActions, SayLinesWithAndWithoutReason) {
    using admin::KickAllAnnouncement;
    using admin::KickAnnouncement;
    const QString admin = QStringLiteral("Admin");
    // The middle part brings its own blanks on both sides; the function puts name, phrase and
    // admin together without adding any.
    EXPECT_EQ(KickAnnouncement(QStringLiteral("Bob"), " is kicked by ", admin, std::nullopt),
              QStringLiteral("Say ^4||^7 Bob is kicked by Admin ^4||"));
    EXPECT_EQ(
        KickAnnouncement(QStringLiteral("Bob"), " is temporary banned by ", admin,
                         QStringLiteral("camping")),
        QStringLiteral("Say ^4||^7 Bob is temporary banned by Admin ^4Reason: ^7camping ^4||"));
    // An empty reason is not the same as none. nullopt leaves the part out, while an empty string
    // still prints "Reason:" with nothing after it, so a caller without a reason has to pass
    // nullopt.
    EXPECT_EQ(KickAnnouncement(QStringLiteral("Bob"), " is banned by ", admin, QString()),
              QStringLiteral("Say ^4||^7 Bob is banned by Admin ^4Reason: ^7 ^4||"));
    EXPECT_EQ(KickAllAnnouncement(admin, std::nullopt),
              QStringLiteral("Say ^4||^7 Everybody will be kicked by Admin ^4||"));
    EXPECT_EQ(
        KickAllAnnouncement(admin, QStringLiteral("restart")),
        QStringLiteral("Say ^4||^7 Everybody will be kicked by Admin ^4Reason: ^7restart ^4||"));
}

// There are two ways of dealing with server text. FitsInCommand answers yes or no, for names that
// must reach the server unchanged to hit the right player; SayableText removes the offending
// characters, for text that is merely read.
TEST(PlayerChecks, ServerTextInCommandsAndSayLines) {
    // Blanks and colour codes are fine inside a quoted argument, so ordinary player names pass.
    EXPECT_TRUE(admin::FitsInCommand(QStringLiteral("The ^1Big One")));
    // The last literal is split in two on purpose: written together, "\x01b" would be read as the
    // single character 0x1B and the case would test something else.
    for (const QString& bad : {QStringLiteral("a\"b"), QStringLiteral("a;b"),
                               QStringLiteral("a\nb"), QStringLiteral("a\rb"),
                               QStringLiteral("a\x01"
                                              "b")})
        EXPECT_FALSE(admin::FitsInCommand(bad)) << bad.toStdString();
    // The quote, semicolon, CR, LF and control character go without a replacement, so the pieces
    // on either side of them close up.
    EXPECT_EQ(admin::SayableText(QStringLiteral("x\";kill\r\nserver\x01")),
              QStringLiteral("xkillserver"));
    EXPECT_TRUE(admin::IsClientNumber(QStringLiteral("12")));
    // An empty string holds no wrong character, yet it is not a number either and needs its own
    // refusal.
    EXPECT_FALSE(admin::IsClientNumber(QString()));
    EXPECT_FALSE(admin::IsClientNumber(QStringLiteral("-1")));
    EXPECT_FALSE(admin::IsClientNumber(QStringLiteral("1 2")));
}

}  // namespace
