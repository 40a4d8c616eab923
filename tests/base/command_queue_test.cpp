// The command road on virtual time, against a wire that records what went when: the order and
// the gap, the announced unit, the capture that holds the wire until its reply was read, the
// second try, the Quake-3 budget, and what is dropped.
#include "base/transport/command_queue.h"
#include "base/transport/request_budget.h"

#include "platform/sim_clock.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <vector>

namespace {

using base::CommandQueue;
using base::RequestBudget;

struct Sent {
    std::int64_t atMs;
    QString command;
    bool operator==(const Sent&) const = default;
};

void PrintTo(const Sent& sent, std::ostream* out) {
    *out << sent.atMs << ":" << sent.command.toStdString();
}

struct Rig {
    Rig()
        : queue(clock, {.open = [this] { return open; },
                        .send =
                            [this](const QString& c) {
                                sent.push_back({clock.nowMs(), c});
                            },
                        .clearReplies = [this] { ++clears; },
                        .silent = [this] { return silent; }}) {}

    QStringList commands() const {
        QStringList names;
        for (const Sent& s : sent)
            names.append(s.command);
        return names;
    }
    // A reply datagram from the server, at ms from now.
    void replyIn(std::int64_t ms, const QString& text) {
        clock.schedule(ms, [this, text] { queue.replyArrived(text.toLatin1()); });
    }

    platform::SimClock clock;
    bool open = true;
    bool silent = false;
    std::vector<Sent> sent;
    int clears = 0;
    CommandQueue queue;
};

TEST(CommandQueue, CommandsGoInOrderAtLeastTheGapApart) {
    Rig rig;
    QStringList gone;
    rig.queue.command("a", [&] { gone.append("a"); });
    // Nothing was ahead: it went inside the call.
    EXPECT_EQ(rig.sent, std::vector<Sent>({{0, "a"}}));
    rig.clock.advance(100);
    rig.queue.command("b", [&] { gone.append("b"); });
    rig.queue.command("c");
    rig.clock.advance(5000);
    EXPECT_EQ(rig.sent, std::vector<Sent>({{0, "a"}, {600, "b"}, {1200, "c"}}));
    EXPECT_EQ(gone, QStringList({"a", "b"}));
    EXPECT_TRUE(rig.queue.idle());
    // After a quiet spell: at once again.
    rig.queue.command("d");
    EXPECT_EQ(rig.sent.back(), (Sent{5100, "d"}));
}

TEST(CommandQueue, AnUnitHoldsTheWireUntilItsCommandAndTheLastClickWins) {
    Rig rig;
    auto first = rig.queue.unit("say On", "killcam 1");
    ASSERT_TRUE(first);
    rig.clock.advance(700);
    auto second = rig.queue.unit("say Off", "killcam 0");
    ASSERT_TRUE(second);
    // A double click on the last button adds nothing while its unit is under way.
    EXPECT_FALSE(rig.queue.unit("say Off", "killcam 0"));
    rig.queue.command("status");
    rig.clock.advance(10000);
    EXPECT_EQ(rig.sent, std::vector<Sent>({{0, "say On"},
                                           {2000, "killcam 1"},
                                           {2600, "say Off"},
                                           {4600, "killcam 0"},
                                           {5200, "status"}}));
    EXPECT_TRUE(*first);
    EXPECT_TRUE(*second);
    // Once it has ended, the same unit may come again.
    EXPECT_TRUE(rig.queue.unit("say Off", "killcam 0"));
}

TEST(CommandQueue, ACaptureHoldsTheWireUntilItsReplyWasRead) {
    Rig rig;
    base::CaptureReply got;
    rig.replyIn(40, "\"sv_hostname\" is: \"x^7\"\n");
    auto capture = rig.queue.capture("sv_hostname", 300,
                                     [&](const base::CaptureReply& reply) { got = reply; });
    EXPECT_EQ(rig.clears, 1);
    // Asked meanwhile, a command waits for the read, not only for the gap.
    rig.clock.advance(100);
    rig.queue.command("say hi");
    rig.replyIn(100, "late piece");
    rig.clock.advance(150);
    EXPECT_EQ(capture.reply(), nullptr);
    rig.clock.advance(50);
    ASSERT_NE(capture.reply(), nullptr);
    EXPECT_TRUE(got.done);
    EXPECT_TRUE(got.sent);
    EXPECT_TRUE(got.replied);
    EXPECT_EQ(got.text, "\r\n\"sv_hostname\" is: \"x^7\"\n\r\nlate piece");
    rig.clock.advance(1000);
    EXPECT_EQ(rig.sent, std::vector<Sent>({{0, "sv_hostname"}, {600, "say hi"}}));
}

TEST(CommandQueue, ATickReadsAReplyDueAtItsOwnTime) {
    // A window's 300 ms tick reads the capture sent at the tick before: the read is due at the
    // same moment, whichever of the two was scheduled first.
    Rig rig;
    std::vector<bool> readAtTick;
    platform::Timer tick(rig.clock, 300, true);
    CommandQueue::Capture capture;
    tick.setOnTick([&] {
        if (capture.active()) {
            readAtTick.push_back(capture.reply() != nullptr);
            capture.release();
        } else {
            rig.replyIn(40, "\"a\" is: \"1\"");
            capture = rig.queue.capture("a", 300);
        }
    });
    rig.clock.advance(1200);
    EXPECT_EQ(readAtTick, std::vector<bool>({true, true}));
}

TEST(CommandQueue, AQueryWithNoReplyIsAskedOnceMoreAndThenGivenUp) {
    Rig rig;
    base::CaptureReply got;
    auto capture = rig.queue.capture("sv_maxclients", 300,
                                     [&](const base::CaptureReply& reply) { got = reply; });
    rig.clock.advance(5000);
    // From the missing reply on, the server counts as one that drops requests: the second try
    // waits for the leak of its full bucket.
    ASSERT_EQ(rig.sent.size(), 2u);
    EXPECT_EQ(rig.sent[1].atMs, RequestBudget::kPeriodMs);
    EXPECT_TRUE(got.done);
    EXPECT_TRUE(got.sent);
    EXPECT_FALSE(got.replied);
    EXPECT_TRUE(rig.queue.budget().limited());
}

TEST(CommandQueue, AReplyThatComesLateSparesTheSecondTry) {
    Rig rig;
    // Due after the read at 300 but before the second try's turn at 600.
    rig.replyIn(450, "\"g_gametype\" is: \"sd\"");
    auto capture = rig.queue.capture("g_gametype", 300);
    rig.clock.advance(2000);
    ASSERT_NE(capture.reply(), nullptr);
    EXPECT_TRUE(capture.reply()->replied);
    EXPECT_EQ(rig.sent.size(), 1u);
}

TEST(CommandQueue, ASilentServersQueriesAreAskedOnceAndKeepOnlyTheGap) {
    // The silence explains the missing replies: they say nothing of a limit.
    Rig rig;
    rig.silent = true;
    auto first = rig.queue.capture("a", 300);
    auto second = rig.queue.capture("b", 300);
    rig.clock.advance(3000);
    EXPECT_EQ(rig.sent, std::vector<Sent>({{0, "a"}, {600, "b"}}));
    EXPECT_FALSE(rig.queue.budget().limited());
    ASSERT_NE(second.reply(), nullptr);
    EXPECT_FALSE(second.reply()->replied);
}

TEST(CommandQueue, NothingGoesWhileTheChannelIsClosed) {
    Rig rig;
    rig.queue.command("a");
    rig.queue.command("b", [] { ADD_FAILURE() << "dropped, yet told it went"; });
    bool captureDone = false;
    auto capture = rig.queue.capture("c", 300, [&](const base::CaptureReply& reply) {
        captureDone = true;
        EXPECT_FALSE(reply.sent);
    });
    rig.open = false;
    rig.clock.advance(3000);
    EXPECT_EQ(rig.commands(), QStringList({"a"}));
    EXPECT_TRUE(captureDone);
    EXPECT_TRUE(rig.queue.idle());
}

TEST(CommandQueue, WhatIsGivenUpOrOutlivedIsNeverSent) {
    Rig rig;
    rig.queue.command("first");
    auto lifetime = std::make_shared<int>(0);
    rig.queue.command("of a window", {}, base::Lifetime(lifetime));
    auto capture = rig.queue.capture("given up", 300);
    rig.queue.command("last");
    lifetime.reset();
    capture.release();
    rig.clock.advance(3000);
    EXPECT_EQ(rig.commands(), QStringList({"first", "last"}));
    EXPECT_EQ(rig.sent[1].atMs, 600);
}

TEST(CommandQueue, ResetDropsEverythingAndForgetsTheServer) {
    Rig rig;
    auto capture = rig.queue.capture("x", 300);
    rig.clock.advance(2000);
    ASSERT_TRUE(rig.queue.budget().limited());
    // The limited budget holds these back.
    rig.queue.command("queued");
    rig.queue.command("queued too");
    rig.queue.reset();
    EXPECT_TRUE(rig.queue.idle());
    EXPECT_FALSE(rig.queue.budget().limited());
    rig.clock.advance(2000);
    rig.queue.command("after");
    EXPECT_EQ(rig.commands(), QStringList({"x", "x", "after"}));
}

TEST(RequestBudget, AfterADropTheServersBucketIsKept) {
    // The server's bucket was full at the drop: one request a period from then on, and a quiet
    // spell earns a burst back.
    RequestBudget budget;
    EXPECT_EQ(budget.earliest(0), 0);
    budget.sent(0);
    EXPECT_EQ(budget.earliest(100), RequestBudget::kGapMs);
    budget.dropped(0);
    std::int64_t at = 0;
    for (int i = 0; i < 3; ++i) {
        at = budget.earliest(at);
        EXPECT_EQ(at, (i + 1) * RequestBudget::kPeriodMs) << i;
        budget.sent(at);
    }
    // Twenty quiet seconds empty the bucket: a burst goes at the gap, then one a period.
    at += 20000;
    std::vector<std::int64_t> times;
    for (int i = 0; i < 40; ++i) {
        at = budget.earliest(at);
        times.push_back(at);
        budget.sent(at);
    }
    for (int i = 1; i < RequestBudget::kBurst; ++i)
        EXPECT_EQ(times[i] - times[i - 1], RequestBudget::kGapMs) << i;
    EXPECT_EQ(times[39] - times[38], RequestBudget::kPeriodMs);
}

}  // namespace
