// Whether the server acted on the player a ban or unban named, as its replies say.
#include "admin/model/player_replies.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(PlayerReplies, APlayerNotThereIsARefusal) {
    const struct {
        const char* name;
        bool replied;
        const char* reply;
        bool acted;
    } cases[] = {
        {"empty print", true, "\r\n", true},
        {"a line of its own", true, "\r\nCarl was banned\r\n", true},
        {"no reply", false, "", false},
        {"name gone", true, "\r\nPlayer Carl is not on the server\r\n", false},
        {"number gone", true, "\r\nClient 2 is not active\r\n", false},
        {"out of range", true, "\r\nBad client slot: 64\r\n", false},
        {"not a number", true, "\r\nBad slot number: x\r\n", false},
        {"usage", true, "\r\nUsage: banUser <player name>\r\nbanUser all = kick everyone\r\n",
         false},
        {"unknown command", true, "\r\nUnknown command \"banUser\"\r\n", false},
        {"bad password", true, "\r\nBad rconpassword.\r\n", false},
        // A name that only looks like a refusal is no refusal.
        {"a name in a line", true, "\r\nPlayer Carl is not on the server yet joined\r\n", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(admin::ServerActedOnPlayer(c.replied, QString::fromLatin1(c.reply)), c.acted)
            << c.name;
}

}  // namespace
