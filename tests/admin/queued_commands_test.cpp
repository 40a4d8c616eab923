// A window's queued commands: posted in a burst they reach a throttled server in their order, none
// closer than the server's gap, without the caller waiting; dropped, none of them goes.
#include "admin_rig.h"

#include "admin/model/queued_commands.h"

namespace {

TEST(QueuedCommands, PostedCommandsGoInOrderAtTheSpacing) {
    AdminRig rig(simserver::Game::CoD2, QStringLiteral("cod2"));
    admin::QueuedCommands sender;
    QStringList gone;
    const auto note = [&gone](const char* command) {
        return [&gone, command] { gone.append(QLatin1String(command)); };
    };
    sender.post(*rig.rcon, QStringLiteral("sv_minPing 0"), note("sv_minPing 0"));
    EXPECT_EQ(gone, QStringList({"sv_minPing 0"}));
    sender.post(*rig.rcon, QStringLiteral("sv_maxPing 0"), note("sv_maxPing 0"));
    EXPECT_EQ(gone, QStringList({"sv_minPing 0"}));
    rig.world.run(100);
    sender.post(*rig.rcon, QStringLiteral("sv_pure 1"));
    rig.world.run(100);
    EXPECT_TRUE(sender.queued());
    // No wait ran: only the first is out.
    EXPECT_EQ(rig.received(), QStringList({"sv_minPing 0"}));
    rig.world.run(2000);
    EXPECT_FALSE(sender.queued());
    EXPECT_EQ(gone, QStringList({"sv_minPing 0", "sv_maxPing 0"}));
    const auto& requests = rig.server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(rig.server.commands(), QStringList({"sv_minPing 0", "sv_maxPing 0", "sv_pure 1"}));
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].atMs - requests[0].atMs,
                  std::int64_t(i) * admin::QueuedCommands::kSpacingMs);
        EXPECT_TRUE(requests[i].answered) << i;
    }

    // A post after a quiet while goes at once.
    rig.received();
    rig.world.run(5000);
    sender.post(*rig.rcon, QStringLiteral("sv_cheats 0"));
    rig.world.run(100);
    EXPECT_EQ(rig.received(), QStringList({"sv_cheats 0"}));
}

TEST(QueuedCommands, DroppedQueueSendsNothingMore) {
    AdminRig rig(simserver::Game::CoD4, QStringLiteral("cod4"));
    admin::QueuedCommands sender;
    sender.post(*rig.rcon, QStringLiteral("one"));
    bool ran = false;
    sender.post(*rig.rcon, QStringLiteral("two"), [&ran] { ran = true; });
    sender.post(*rig.rcon, QStringLiteral("three"));
    sender.dropQueued();
    EXPECT_FALSE(sender.queued());
    rig.world.run(3000);
    EXPECT_EQ(rig.server.commands(), QStringList({"one"}));
    EXPECT_FALSE(ran);

    // Destroyed with commands queued: its task goes with it.
    {
        admin::QueuedCommands gone;
        gone.post(*rig.rcon, QStringLiteral("four"));
        gone.post(*rig.rcon, QStringLiteral("five"));
    }
    rig.world.run(3000);
    EXPECT_EQ(rig.server.commands(), QStringList({"one", "four"}));
}

}  // namespace
