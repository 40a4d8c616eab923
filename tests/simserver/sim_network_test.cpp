// The simulated network: a program channel talking to a simulated server through latency,
// closing, unknown names and replies from foreign senders.
#include "rcon_exchange.h"

#include "lib/sim_server_peer.h"
#include "platform/clock.h"
#include "platform/sim_clock.h"
#include "platform/sim_network.h"
#include "platform/sim_udp_channel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using platform::Endpoint;
using platform::SimClock;
using platform::SimNetwork;
using platform::UdpChannel;
using simserver::Game;
using simserver::SimServerPeer;

namespace {

// One arrival as the program's handler saw it, stamped with the simulated time at which the
// handler ran.
struct Received {
    std::int64_t atMs;
    QByteArray datagram;
    Endpoint from;
};

// A server at 10.0.0.5:28960 and one program channel whose arrivals are recorded.
class SimNetworkTest : public testing::Test {
protected:
    // The handler is set before any test opens the channel, so no arrival can be missed. It runs
    // while a test advances the clock.
    SimNetworkTest() {
        channel = factory.createChannel();
        channel->setOnDatagram([this](const QByteArray& datagram, const Endpoint& from) {
            received.push_back({clock.nowMs(), datagram, from});
        });
    }

    // Nothing arrives during this call; the request and its reply move only when the clock is
    // advanced.
    void openAndQuery(const QString& host = QStringLiteral("10.0.0.5")) {
        channel->open(host, 28960);
        channel->send(simtest::rconRequest(QStringLiteral("pw"), QStringLiteral("mapname")));
    }

    // The order of these members matters: the network is built on the clock, and the peer and the
    // factory on the network. Destruction runs the other way, so the channel is gone before the
    // network and the clock it uses.
    SimClock clock;
    SimNetwork net{clock};
    const Endpoint serverAt{QHostAddress(QStringLiteral("10.0.0.5")), 28960};
    SimServerPeer peer{net, serverAt, Game::CoD4, QStringLiteral("pw")};
    platform::SimUdpFactory factory{net};
    std::unique_ptr<UdpChannel> channel;
    std::vector<Received> received;
};

// Steps to 1 ms before the arrival and then onto it. The request lands at 35 and the reply at 35 +
// 35 = 70; the last advance overshoots, but the recorded time is exact.
TEST_F(SimNetworkTest, RequestAndReplyEachTakeTheLatency) {
    net.setLatencyMs(35);
    openAndQuery();
    clock.advance(34);
    EXPECT_TRUE(peer.server().requests().empty());
    clock.advance(1);
    ASSERT_EQ(peer.server().requests().size(), 1u);
    EXPECT_EQ(peer.server().requests()[0].atMs, 35);
    clock.advance(100);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].atMs, 70);
    EXPECT_EQ(received[0].from, serverAt);
    EXPECT_TRUE(received[0].datagram.startsWith(simtest::kPrint));
    EXPECT_TRUE(received[0].datagram.contains("\"mapname\" is: \"mp_crash^7\""));
}

TEST_F(SimNetworkTest, ExtraServerLatencyDelaysOnlyTheReply) {
    peer.setExtraLatencyMs(500);
    openAndQuery();
    // The network's default latency is 20 ms each way, so the reply is due at 20 + 500 + 20 = 540.
    // At 539 the server has long had the request, while the program still waits.
    clock.advance(539);
    EXPECT_EQ(peer.server().requests().size(), 1u);
    EXPECT_TRUE(received.empty());
    clock.advance(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].atMs, 540);
}

TEST_F(SimNetworkTest, ChannelSendsFromItsOwnEndpointAndTheLogShowsIt) {
    openAndQuery();
    clock.advance(100);
    // The cast holds because the fixture's factory makes simulated channels; the plain interface
    // does not show the local endpoint.
    const auto* sim = static_cast<platform::SimUdpChannel*>(channel.get());
    ASSERT_EQ(net.sent().size(), 2u);
    EXPECT_EQ(net.sent()[0].from, sim->localEndpoint());
    EXPECT_EQ(net.sent()[0].to, serverAt);
    EXPECT_EQ(net.sent()[1].from, serverAt);
    EXPECT_EQ(net.sent()[1].to, sim->localEndpoint());
}

TEST_F(SimNetworkTest, ClosedChannelDeliversNothingAndSendsNothing) {
    openAndQuery();
    // At 30 the server has answered and the reply, due at 40, is still under way.
    clock.advance(30);
    channel->close();
    EXPECT_EQ(channel->state(), UdpChannel::State::Closed);
    clock.advance(1000);
    EXPECT_TRUE(received.empty());
    EXPECT_FALSE(channel->send(QByteArrayLiteral("x")));

    // Reopened, it listens at a new endpoint: the reply meant for the old one stays lost.
    openAndQuery();
    clock.advance(100);
    ASSERT_EQ(received.size(), 1u);
    // Reopened at 1030, plus 20 ms each way. The single arrival with this time shows that the
    // reply lost earlier was not handed to the new opening.
    EXPECT_EQ(received[0].atMs, 1070);
}

TEST_F(SimNetworkTest, NamesResolveOnlyWhenKnown) {
    net.addHostName(QStringLiteral("game.example"), serverAt.address);
    // Written in other capitals than the registered name, as host names ignore case.
    openAndQuery(QStringLiteral("GAME.example"));
    clock.advance(100);
    EXPECT_EQ(channel->peer(), serverAt);
    EXPECT_EQ(received.size(), 1u);

    channel->close();
    channel->open(QStringLiteral("nowhere.example"), 28960);
    // An unknown name does not make opening fail. The channel is open without an address, and a
    // send returns false and leaves no trace in the network's log.
    EXPECT_EQ(channel->state(), UdpChannel::State::Open);
    EXPECT_TRUE(channel->peer().address.isNull());
    const std::size_t sentBefore = net.sent().size();
    EXPECT_FALSE(channel->send(QByteArrayLiteral("lost")));
    EXPECT_EQ(net.sent().size(), sentBefore);

    // Known without having been added by the test.
    EXPECT_EQ(net.resolve(QStringLiteral("localhost")), QHostAddress(QHostAddress::LocalHost));
}

TEST_F(SimNetworkTest, ANameIsAnsweredAfterTheLookupDelayAndWhatWaitedGoesOut) {
    const auto toServer = [this] {
        // Counts only what went to the server, because the log also holds the server's replies.
        return std::count_if(net.sent().begin(), net.sent().end(),
                             [this](const SimNetwork::Sent& sent) { return sent.to == serverAt; });
    };
    net.addHostName(QStringLiteral("game.example"), serverAt.address);
    net.setLookupDelayMs(300);
    openAndQuery(QStringLiteral("game.example"));
    // Open at once; the query waits for the address.
    EXPECT_EQ(channel->state(), UdpChannel::State::Open);
    EXPECT_TRUE(channel->peer().address.isNull());
    clock.advance(299);
    EXPECT_EQ(toServer(), 0);
    clock.advance(1);
    EXPECT_EQ(channel->peer(), serverAt);
    ASSERT_EQ(toServer(), 1);
    // The log shows when the query really went out, not the moment at which send was called.
    EXPECT_EQ(net.sent()[0].atMs, 300);
    clock.advance(100);
    EXPECT_EQ(received.size(), 1u);

    // Closed or opened elsewhere before the answer: what waited never goes.
    channel->close();
    // Opened at 400, so its lookup would be answered at 700, within the advance below. Closing
    // must cancel that lookup as well as the query waiting for it.
    openAndQuery(QStringLiteral("game.example"));
    channel->close();
    channel->open(QStringLiteral("10.0.0.5"), 28960);
    clock.advance(1000);
    // Still the one query from before. The channel now points at the same server, so a query left
    // over from the cancelled opening would be counted here.
    EXPECT_EQ(toServer(), 1);
    EXPECT_EQ(channel->peer(), serverAt);

    // A name nobody knows: what waited is dropped, and later sends fail.
    channel->open(QStringLiteral("nowhere.example"), 28960);
    // Returns true because the datagram was accepted for waiting, which does not promise that it
    // will go out.
    EXPECT_TRUE(channel->send(QByteArrayLiteral("waits")));
    clock.advance(300);
    EXPECT_TRUE(channel->peer().address.isNull());
    EXPECT_FALSE(channel->send(QByteArrayLiteral("lost")));
    // The first query and its reply; neither "waits" nor "lost" was added.
    EXPECT_EQ(net.sent().size(), 2u);
}

TEST_F(SimNetworkTest, ForeignSendersReachTheHandlerWithTheirRealAddress) {
    const Endpoint otherPort{serverAt.address, 28961};
    const Endpoint otherHost{QHostAddress(QStringLiteral("10.0.0.66")), 28960};
    // The server now sends each reply a second time from another host, with the same bytes.
    peer.setForeignCopySender(otherHost);
    openAndQuery();
    clock.advance(100);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].from, serverAt);
    EXPECT_EQ(received[1].from, otherHost);
    EXPECT_EQ(received[0].datagram, received[1].datagram);

    peer.setForeignCopySender(std::nullopt);
    peer.setReplySender(otherPort);
    received.clear();
    // Moves past the server's half-second throttle, which would otherwise drop the second query.
    clock.advance(1000);
    channel->send(simtest::rconRequest(QStringLiteral("pw"), QStringLiteral("mapname")));
    clock.advance(1000);
    ASSERT_EQ(received.size(), 1u);
    // The channel passes on datagrams from any sender, so telling a foreign one from the server is
    // left to whoever handles them.
    EXPECT_EQ(received[0].from, otherPort);
}

TEST_F(SimNetworkTest, UnboundPeerLosesWhatIsOnItsWay) {
    channel->open(QStringLiteral("10.0.0.5"), 28960);
    channel->send(simtest::rconRequest(QStringLiteral("pw"), QStringLiteral("mapname")));
    // Unbound after the send but before the arrival. The receiver is looked up on delivery, so a
    // datagram already under way is lost too.
    net.unbind(serverAt);
    clock.advance(100);
    EXPECT_TRUE(peer.server().requests().empty());
    EXPECT_TRUE(received.empty());
}

TEST_F(SimNetworkTest, FloodIsReadInSharesWithTheTimerTickingBetween) {
    // 5000 datagrams from the server's address at once; the program's handler takes 1 ms each.
    constexpr int kFlood = 5000;
    channel->open(QStringLiteral("10.0.0.5"), 28960);
    const Endpoint local = static_cast<platform::SimUdpChannel&>(*channel).localEndpoint();
    std::vector<int> order;
    // Replaces the fixture's recorder. Spending 1 ms in each call makes the reading itself take
    // simulated time, as a slow handler would.
    channel->setOnDatagram([&](const QByteArray& datagram, const Endpoint&) {
        order.push_back(datagram.toInt());
        clock.spend(1);
    });
    platform::Timer timer(clock, 10, true);
    std::vector<std::int64_t> ticks;
    std::vector<std::size_t> deliveredAtTick;
    timer.setOnTick([&] {
        ticks.push_back(clock.nowMs());
        deliveredAtTick.push_back(order.size());
    });
    // Sent straight through the network under the server's address, without the peer. The number
    // in each datagram lets the test check the order.
    for (int i = 0; i < kFlood; ++i)
        net.send(serverAt, local, QByteArray::number(i));
    // 5000 datagrams at 1 ms each take 5000 ms, and the rest is room for latency and pauses.
    clock.advance(kFlood + 1000);

    // Every datagram the socket took, in the order it came.
    ASSERT_EQ(order.size(), std::size_t(kFlood));
    for (int i = 0; i < kFlood; ++i)
        ASSERT_EQ(order[i], i);
    // The timer went on ticking through the flood: never longer apart than one share's work
    // and one interval.
    for (std::size_t i = 1; i < ticks.size(); ++i)
        EXPECT_LE(ticks[i] - ticks[i - 1], UdpChannel::kDatagramsPerWake + 10) << "tick " << i;
    // Counts only ticks that fell between the first and the last datagram; those before or after
    // the flood prove nothing.
    const auto during = std::count_if(deliveredAtTick.begin(), deliveredAtTick.end(),
                                      [](std::size_t n) { return n > 0 && n < kFlood; });
    // If the timer gets at least one turn for each share's work plus an interval, this many ticks
    // must fall within the flood.
    EXPECT_GE(during, kFlood / (UdpChannel::kDatagramsPerWake + 10));
}

TEST_F(SimNetworkTest, DatagramsComingCloseTogetherAreReadAHoldAtATimeInOrder) {
    // A datagram every millisecond for half a second: one a wake-up each would be 500 reads.
    constexpr int kFlood = 500;
    channel->open(QStringLiteral("10.0.0.5"), 28960);
    const Endpoint local = static_cast<platform::SimUdpChannel&>(*channel).localEndpoint();
    for (int i = 0; i < kFlood; ++i)
        clock.schedule(i, [this, local, i] { net.send(serverAt, local, QByteArray::number(i)); });
    clock.advance(kFlood + 1000);

    ASSERT_EQ(received.size(), std::size_t(kFlood));
    std::vector<std::int64_t> readAt;
    for (int i = 0; i < kFlood; ++i) {
        ASSERT_EQ(received[i].datagram.toInt(), i);
        // Sent at i, it arrived after the latency and waited at most one hold.
        const std::int64_t arrived = i + net.latencyMs();
        EXPECT_GE(received[i].atMs, arrived);
        EXPECT_LE(received[i].atMs, arrived + UdpChannel::kHoldMs) << i;
        // Datagrams handled in the same millisecond belong to one read, so each new time counts as
        // one wake-up.
        if (readAt.empty() || readAt.back() != received[i].atMs)
            readAt.push_back(received[i].atMs);
    }
    // One read for each hold, plus two for the first datagram, read at once, and a hold left
    // unfinished. A hold of 5 ms would allow 102 reads.
    EXPECT_LE(readAt.size(), std::size_t(kFlood / UdpChannel::kHoldMs + 2));
}

TEST_F(SimNetworkTest, AFloodThatFillsAShareWithinAHoldShortensTheHold) {
    // 50 datagrams a millisecond for 200 ms, then one a millisecond for 100 ms.
    channel->open(QStringLiteral("10.0.0.5"), 28960);
    auto& sim = static_cast<platform::SimUdpChannel&>(*channel);
    const Endpoint local = sim.localEndpoint();
    std::size_t mostHeld = 0;
    std::size_t mostHeldLate = 0;
    for (int ms = 0; ms < 300; ++ms) {
        clock.schedule(ms, [&, ms] {
            for (int i = 0; i < (ms < 200 ? 50 : 1); ++i)
                net.send(serverAt, local, QByteArray::number(ms));
        });
        // The first task feeds the flood and this one only samples how much the socket is holding
        // in that millisecond.
        clock.schedule(ms, [&, ms] {
            mostHeld = std::max(mostHeld, sim.pendingDatagrams());
            // The flood arrives from 20 ms on; the first hold ends at 25 ms.
            if (ms >= 40 && ms < 200)
                mostHeldLate = std::max(mostHeldLate, sim.pendingDatagrams());
        });
    }
    // Stops in the middle of the flood, while the hold is still short; after the slow part it
    // would have grown back.
    clock.advance(150);
    // The first hold let five milliseconds of the flood wait; the shorter holds one or two.
    EXPECT_EQ(channel->holdMs(), UdpChannel::kLeastHoldMs);
    // Four milliseconds' worth, 200 datagrams, although five were waiting, because a sample may
    // fall just before the last batch arrives.
    EXPECT_GE(mostHeld, std::size_t(4 * 50));
    EXPECT_LE(mostHeldLate, std::size_t(2 * 50));
    clock.advance(1000);
    // 200 ms of 50 datagrams and 100 ms of one make 10100, so shortening the hold loses nothing.
    EXPECT_EQ(received.size(), std::size_t(200 * 50 + 100));
    // A slow flood lets the hold grow back.
    EXPECT_EQ(channel->holdMs(), UdpChannel::kHoldMs);
}

TEST_F(SimNetworkTest, ALoneDatagramIsReadAsItComesAndOneDuringAHoldAtItsEnd) {
    channel->open(QStringLiteral("10.0.0.5"), 28960);
    const Endpoint local = static_cast<platform::SimUdpChannel&>(*channel).localEndpoint();
    // Arrivals: alone; within the hold the first read began; long after, alone again.
    const std::int64_t arrivals[] = {100, 102, 400};
    // Each is sent one latency early so that it arrives at exactly the listed time.
    for (std::int64_t at : arrivals)
        clock.schedule(at - net.latencyMs(),
                       [this, local, at] { net.send(serverAt, local, QByteArray::number(at)); });
    clock.advance(1000);

    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].atMs, 100);
    EXPECT_EQ(received[1].atMs, 100 + UdpChannel::kHoldMs);
    EXPECT_EQ(received[2].atMs, 400);
}

TEST_F(SimNetworkTest, ClosingDropsWhatTheSocketHeld) {
    channel->open(QStringLiteral("10.0.0.5"), 28960);
    const Endpoint local = static_cast<platform::SimUdpChannel&>(*channel).localEndpoint();
    for (int i = 0; i < 3 * UdpChannel::kDatagramsPerWake; ++i)
        net.send(serverAt, local, QByteArray::number(i));
    // Stops as soon as something was delivered. That is one full share, with two more still held
    // by the socket.
    clock.runUntil([&] { return !received.empty(); }, 1000);
    EXPECT_EQ(received.size(), std::size_t(UdpChannel::kDatagramsPerWake));
    channel->close();
    clock.advance(1000);
    // The count has not moved: closing threw the two held shares away instead of delivering them
    // late.
    EXPECT_EQ(received.size(), std::size_t(UdpChannel::kDatagramsPerWake));
}

// The network ends before the clock here, with a delivery still scheduled. It must take that task
// back, or the clock would later call into a destroyed network.
TEST(SimNetworkLifetime, NetworkGoneBeforeDeliveryCancelsIt) {
    SimClock clock;
    {
        SimNetwork net(clock);
        net.send({QHostAddress(QHostAddress::LocalHost), 1},
                 {QHostAddress(QHostAddress::LocalHost), 2}, QByteArrayLiteral("x"));
        EXPECT_EQ(clock.pendingTasks(), 1u);
    }
    EXPECT_EQ(clock.pendingTasks(), 0u);
    // Runs past the time the delivery was due; a task left behind would run here.
    clock.advance(100);
}

}  // namespace
