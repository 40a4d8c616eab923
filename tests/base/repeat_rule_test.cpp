// Which requests may go a second time when no datagram came back: the server may have run the
// first and lost only its answer, so only what a second send leaves as one would.
#include "base/transport/repeat_rule.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

TEST(RepeatRule, OnlyWhatASecondSendLeavesAsOneWouldGoesAgain) {
    struct Case {
        const char* line;
        bool repeats;
    };
    const Case cases[] = {
        {"scr_allow_ppsh 0", true},
        {"set g_allowVote 0", true},
        {"sv_hostname", true},
        {"g_gametype sd", true},
        {"map mp_toujane", true},
        {"clientkick 3", true},
        {"banClient 3", true},
        {"exec server.cfg", true},
        {"status", true},
        {"pb_sv_plist", true},
        {"pb_sv_kick 3 5 \"spam\"", true},
        {"say hello", false},
        {"Say ^7ReZ UV 9.1 ^4||^7 Killcam set to ON by ^4Admin", false},
        {"tell 3 hello", false},
        {"map_restart", false},
        {"fast_restart", false},
        {"map_rotate", false},
        {"kick Bob", false},
        {"banUser Bob", false},
        {"pb_sv_kick Bob 5 spam", false},
        {"pb_sv_getss 3", false},
        {"g_speed 190; say go", false},
        {"g_speed 190\nmap_restart", false},
        // A ";" inside quotes ends no command.
        {"sv_hostname \"a;say b\"", true},
        {"", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base::RepeatsSafely(QString::fromLatin1(c.line)), c.repeats) << c.line;
}

}  // namespace
