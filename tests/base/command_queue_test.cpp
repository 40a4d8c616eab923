// The command road on virtual time, against a wire that records what went when: the order and
// the gap, the announced unit, the capture that holds the wire until its reply was read, the
// second try, the Quake-3 budget, and what is dropped.
#include "base/transport/command_queue.h"
#include "base/transport/request_budget.h"

#include "platform/sim_clock.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>

#include <algorithm>
#include <deque>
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

// answers: the server answers every request 10 ms after it (an empty print), as the servers do
// for every request they take, unless it is muted; otherwise only replyIn answers. A reply lands
// in the socket, which the program reads wakeMs later (at once: as soon as the event loop comes
// round), or when the queue drains it.
struct Rig {
    explicit Rig(bool answers = false)
        : answers(answers),
          queue(clock,
                {.open = [this] { return open; },
                 .send =
                     [this](const QString& c, bool again) {
                         // A send takes the UI thread a while, as a system call does.
                         clock.spend(sendCostMs);
                         if (!sendable)
                             return false;
                         sent.push_back({clock.nowMs(), c});
                         if (again)
                             ++secondTries;
                         if (this->answers && !mute.contains(c))
                             replyIn(10, "print\n");
                         return true;
                     },
                 .clearReplies = [this] { ++clears; },
                 .silent = [this] { return silent; },
                 .drain = [this] { readSocket(); },
                 .unanswered =
                     [this](const QString& c, const std::shared_ptr<base::Unanswered>& tally) {
                         if (tally)
                             tally->commands.append(c);
                         else
                             named.append(c);
                     }}) {}

    QStringList commands() const {
        QStringList names;
        for (const Sent& s : sent)
            names.append(s.command);
        return names;
    }
    // A reply datagram from the server, at ms from now.
    void replyIn(std::int64_t ms, const QString& text) {
        clock.schedule(ms, [this, text] {
            socket.push_back(text.toLatin1());
            clock.schedule(wakeMs, [this] { readSocket(); });
        });
    }
    void readSocket() {
        while (!socket.empty()) {
            const QByteArray datagram = socket.front();
            socket.pop_front();
            queue.replyArrived(datagram);
        }
    }

    platform::SimClock clock;
    std::deque<QByteArray> socket;
    std::int64_t wakeMs = 0;
    bool answers;
    QStringList mute;
    QStringList named;
    std::int64_t sendCostMs = 0;
    bool sendable = true;
    bool open = true;
    bool silent = false;
    std::vector<Sent> sent;
    int secondTries = 0;
    int clears = 0;
    CommandQueue queue;
};

TEST(CommandQueue, CommandsGoInOrderAtLeastTheGapApart) {
    Rig rig(true);
    QStringList gone;
    rig.queue.add({.command = "a", .went = [&] { gone.append("a"); }});
    // Nothing was ahead: it went inside the call.
    EXPECT_EQ(rig.sent, std::vector<Sent>({{0, "a"}}));
    rig.clock.advance(100);
    rig.queue.add({.command = "b", .went = [&] { gone.append("b"); }});
    rig.queue.add({.command = "c"});
    rig.clock.advance(5000);
    EXPECT_EQ(rig.sent, std::vector<Sent>({{0, "a"}, {600, "b"}, {1200, "c"}}));
    EXPECT_EQ(gone, QStringList({"a", "b"}));
    EXPECT_TRUE(rig.queue.idle());
    // After a quiet spell: at once again.
    rig.queue.add({.command = "d"});
    EXPECT_EQ(rig.sent.back(), (Sent{5100, "d"}));
}

TEST(CommandQueue, AnUnitHoldsTheWireUntilItsCommandAndTheLastClickWins) {
    Rig rig(true);
    const base::Ticket first = rig.queue.add({.command = "killcam 1", .sayLine = "say On"});
    rig.clock.advance(700);
    const base::Ticket second = rig.queue.add({.command = "killcam 0", .sayLine = "say Off"});
    // A double click on the last button adds nothing while its unit is under way.
    const base::Ticket again = rig.queue.add({.command = "killcam 0", .sayLine = "say Off"});
    ASSERT_NE(again.reply(), nullptr);
    EXPECT_FALSE(again.reply()->sent);
    EXPECT_FALSE(second.ended());
    rig.queue.add({.command = "status"});
    rig.clock.advance(10000);
    EXPECT_EQ(rig.sent, std::vector<Sent>({{0, "say On"},
                                           {2000, "killcam 1"},
                                           {2600, "say Off"},
                                           {4600, "killcam 0"},
                                           {5200, "status"}}));
    EXPECT_TRUE(first.ended());
    EXPECT_TRUE(second.ended());
    EXPECT_TRUE(second.reply()->sent && second.reply()->replied);
    // Once it has ended, the same unit may come again.
    const base::Ticket later = rig.queue.add({.command = "killcam 0", .sayLine = "say Off"});
    EXPECT_FALSE(later.ended());
}

TEST(CommandQueue, ACaptureHoldsTheWireUntilItsReplyWasRead) {
    Rig rig;
    base::CaptureReply got;
    rig.replyIn(40, "\"sv_hostname\" is: \"x^7\"\n");
    const base::Ticket capture = rig.queue.add(
        {.command = "sv_hostname", .settleMs = 300, .done = [&](const base::CaptureReply& reply) {
             got = reply;
         }});
    EXPECT_EQ(rig.clears, 1);
    // Asked meanwhile, a command waits for the read, not only for the gap.
    rig.clock.advance(100);
    rig.queue.add({.command = "say hi"});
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
    base::Ticket capture;
    tick.setOnTick([&] {
        if (capture.active()) {
            readAtTick.push_back(capture.readDue() != nullptr);
            capture.release();
        } else {
            rig.replyIn(40, "\"a\" is: \"1\"");
            capture = rig.queue.add({.command = "a", .settleMs = 300});
        }
    });
    rig.clock.advance(1200);
    EXPECT_EQ(readAtTick, std::vector<bool>({true, true}));
}

TEST(CommandQueue, AQueryWithNoReplyIsAskedOnceMoreAndThenGivenUp) {
    Rig rig;
    base::CaptureReply got;
    const base::Ticket capture = rig.queue.add(
        {.command = "sv_maxclients", .settleMs = 300, .done = [&](const base::CaptureReply& reply) {
             got = reply;
         }});
    rig.clock.advance(5000);
    // One missing reply may be the gap's (another client asked just before) or a full bucket's
    // (another sender at the program's address filled it): the second try waits for the
    // bucket's next place. A second one in a row shows a server that drops requests.
    ASSERT_EQ(rig.sent.size(), 2u);
    EXPECT_EQ(rig.sent[1].atMs, RequestBudget::kPeriodMs);
    EXPECT_EQ(rig.secondTries, 1);
    EXPECT_TRUE(got.done);
    EXPECT_TRUE(got.sent);
    EXPECT_FALSE(got.replied);
    EXPECT_TRUE(rig.queue.budget().limited());
}

TEST(CommandQueue, AReplyThatComesLateSparesTheSecondTry) {
    Rig rig;
    // Due after the read at 300 but before the second try's turn at 600.
    rig.replyIn(450, "\"g_gametype\" is: \"sd\"");
    const base::Ticket capture = rig.queue.add({.command = "g_gametype", .settleMs = 300});
    rig.clock.advance(2000);
    ASSERT_NE(capture.reply(), nullptr);
    EXPECT_TRUE(capture.reply()->replied);
    EXPECT_EQ(rig.sent.size(), 1u);
}

TEST(CommandQueue, ASilentServersQueriesAreAskedOnceAndKeepOnlyTheGap) {
    // The silence explains the missing replies: they say nothing of a limit.
    Rig rig;
    rig.silent = true;
    const base::Ticket first = rig.queue.add({.command = "a", .settleMs = 300});
    const base::Ticket second = rig.queue.add({.command = "b", .settleMs = 300});
    rig.clock.advance(3000);
    EXPECT_EQ(rig.sent, std::vector<Sent>({{0, "a"}, {600, "b"}}));
    EXPECT_FALSE(rig.queue.budget().limited());
    ASSERT_NE(second.reply(), nullptr);
    EXPECT_FALSE(second.reply()->replied);
}

TEST(CommandQueue, NothingGoesWhileTheChannelIsClosed) {
    Rig rig;
    rig.queue.add({.command = "a"});
    rig.queue.add({.command = "b", .went = [] { ADD_FAILURE() << "dropped, yet told it went"; }});
    bool captureDone = false;
    const base::Ticket capture = rig.queue.add(
        {.command = "c", .settleMs = 300, .done = [&](const base::CaptureReply& reply) {
             captureDone = true;
             EXPECT_FALSE(reply.sent);
         }});
    rig.open = false;
    rig.clock.advance(3000);
    EXPECT_EQ(rig.commands(), QStringList({"a"}));
    EXPECT_TRUE(captureDone);
    EXPECT_TRUE(rig.queue.idle());
}

TEST(CommandQueue, WhatIsGivenUpOrOutlivedIsNeverSent) {
    Rig rig(true);
    rig.queue.add({.command = "first"});
    auto lifetime = std::make_shared<int>(0);
    rig.queue.add({.command = "of a window", .lifetime = base::Lifetime(lifetime)});
    base::Ticket capture = rig.queue.add({.command = "given up", .settleMs = 300});
    // A command's ticket let go is no command given up.
    rig.queue.add({.command = "last"}).release();
    lifetime.reset();
    capture.release();
    rig.clock.advance(3000);
    EXPECT_EQ(rig.commands(), QStringList({"first", "last"}));
    EXPECT_EQ(rig.sent[1].atMs, 600);
}

TEST(CommandQueue, ResetDropsEverythingAndForgetsTheServer) {
    Rig rig;
    const base::Ticket capture = rig.queue.add({.command = "x", .settleMs = 300});
    // Unanswered twice: its second try a period after the first.
    rig.clock.advance(RequestBudget::kPeriodMs + RequestBudget::kGapMs + 10);
    ASSERT_TRUE(rig.queue.budget().limited());
    // The limited budget holds these back.
    const base::Ticket queued = rig.queue.add({.command = "queued"});
    rig.queue.add({.command = "queued too"});
    rig.queue.reset();
    EXPECT_TRUE(rig.queue.idle());
    ASSERT_TRUE(queued.ended());
    EXPECT_FALSE(queued.reply()->sent);
    EXPECT_FALSE(rig.queue.budget().limited());
    rig.clock.advance(2000);
    rig.queue.add({.command = "after"});
    EXPECT_EQ(rig.commands(), QStringList({"x", "x", "after"}));
}

TEST(CommandQueue, ARequestWithoutADatagramGoesAgainOnlyWhenThatIsSafe) {
    // The server dropped the first send of each (another client's request came just before):
    // what a second send leaves as one would goes again, the rest is named.
    struct Case {
        const char* name;
        QString command;
        QStringList sent;
        QStringList named;
    };
    const std::vector<Case> cases = {
        {"cvar set", "scr_allow_ppsh 0", {"scr_allow_ppsh 0", "scr_allow_ppsh 0"}, {}},
        {"kick by number", "clientkick 3", {"clientkick 3", "clientkick 3"}, {}},
        {"map switch", "map mp_toujane", {"map mp_toujane", "map mp_toujane"}, {}},
        {"say line", "say hello", {"say hello"}, {"say hello"}},
        {"kick by name", "kick Bob", {"kick Bob"}, {"kick Bob"}},
        {"restart", "map_restart", {"map_restart"}, {"map_restart"}},
        {"a say inside a line",
         "g_speed 190; say go",
         {"g_speed 190; say go"},
         {"g_speed 190; say go"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(true);
        rig.mute = {c.command};
        bool answered = false;
        rig.queue.add({.command = c.command,
                       .done = [&](const base::CaptureReply& reply) { answered = reply.replied; }});
        // The second try's answer, at the gap: the server took it.
        rig.clock.advance(550);
        rig.mute.clear();
        rig.clock.advance(5000);
        EXPECT_EQ(rig.commands(), c.sent);
        EXPECT_EQ(rig.named, c.named);
        EXPECT_EQ(answered, c.named.isEmpty());
        EXPECT_TRUE(rig.queue.idle());
    }
}

TEST(CommandQueue, ACommandHoldsTheWireUntilItsDatagramOrTheGap) {
    Rig rig(true);
    QStringList order;
    rig.queue.add({.command = "a", .went = [&] { order.append("a went"); }});
    rig.queue.add({.command = "b", .done = [&](const base::CaptureReply& reply) {
                       if (reply.replied)
                           order.append("b answered");
                   }});
    // a's datagram came at 10 ms, yet b keeps the server's gap.
    rig.clock.advance(599);
    EXPECT_EQ(rig.commands(), QStringList({"a"}));
    rig.clock.advance(20);
    EXPECT_EQ(order, QStringList({"a went", "b answered"}));
    EXPECT_EQ(rig.sent[1].atMs, 600);
}

TEST(CommandQueue, ARunsUnansweredCommandsAreTalliedUntilItsLastHasLeft) {
    Rig rig(true);
    rig.mute = {"say go"};
    std::vector<int> ended;
    auto tally = std::make_shared<base::Unanswered>();
    tally->ended = [&](const base::Unanswered& run) {
        ended = {run.asked, static_cast<int>(run.commands.size())};
    };
    for (const char* command : {"say go", "sv_cheats 0", "logfile 1"})
        rig.queue.add({.command = command, .tally = tally});
    tally.reset();
    // After one drop the next two keep a period each: the last command goes at 2200.
    rig.clock.advance(2205);
    EXPECT_TRUE(ended.empty()) << "the last command still waits for its datagram";
    rig.clock.advance(1000);
    EXPECT_EQ(ended, std::vector<int>({3, 1}));
    EXPECT_TRUE(rig.named.isEmpty());
}

TEST(CommandQueue, ASendTheSocketRefusedIsNeitherHeldNorTriedAgain) {
    Rig rig(true);
    rig.sendable = false;
    bool went = false;
    bool answered = false;
    rig.queue.add({.command = "sv_cheats 0", .went = [&] { went = true; }});
    const base::Ticket second =
        rig.queue.add({.command = "g_speed 190",
                       .done = [&](const base::CaptureReply& reply) { answered = reply.replied; }});
    EXPECT_TRUE(went) << "its turn came: what waited for it goes on";
    rig.clock.advance(3000);
    EXPECT_TRUE(rig.queue.idle());
    EXPECT_FALSE(answered);
    EXPECT_FALSE(second.reply()->sent);
    EXPECT_TRUE(rig.named.isEmpty());
}

TEST(CommandQueue, ATickReadsTheReplyOfAQueryThatWentAMomentAfterTheTickBefore) {
    // The send takes a millisecond of the tick that asked, so the read's own hold would end a
    // moment after the next tick: the tick reads what came all the same, and one that found
    // nothing reads the missing reply as missing, at that tick.
    for (const bool replies : {true, false}) {
        SCOPED_TRACE(replies ? "a reply came" : "no reply");
        Rig rig;
        rig.sendCostMs = 1;
        // Silent: the missing reply says nothing of a limit that would slow the next query.
        rig.silent = !replies;
        std::vector<std::int64_t> readAt;
        platform::Timer tick(rig.clock, 300, true);
        base::Ticket capture;
        tick.setOnTick([&] {
            if (capture.active()) {
                if (capture.readAtTick())
                    readAt.push_back(rig.clock.nowMs());
                capture.release();
            } else {
                if (replies)
                    rig.replyIn(40, "\"a\" is: \"1\"");
                capture = rig.queue.add({.command = "a", .settleMs = 300, .resends = 0});
            }
        });
        rig.clock.advance(1300);
        EXPECT_EQ(readAt, std::vector<std::int64_t>({600, 1200}));
    }
}

TEST(CommandQueue, TheLastRequestDropsWhatIsQueuedYetKeepsTheGap) {
    Rig rig(true);
    rig.queue.add({.command = "a"});
    const base::Ticket dropped = rig.queue.add({.command = "b"});
    rig.clock.advance(100);
    const base::Ticket last = rig.queue.add({.command = "say bye", .last = true});
    ASSERT_TRUE(dropped.ended());
    EXPECT_FALSE(dropped.reply()->sent);
    rig.clock.advance(1000);
    EXPECT_EQ(rig.sent, std::vector<Sent>({{0, "a"}, {600, "say bye"}}));
    EXPECT_TRUE(last.reply()->replied);
}

TEST(CommandQueue, AnOwnersRequestGoesWithoutItButItsCallbacksDoNot) {
    Rig rig(true);
    rig.queue.add({.command = "a"});
    auto owner = std::make_unique<QObject>();
    bool called = false;
    rig.queue.add({.command = "sv_cheats 0",
                   .owner = owner.get(),
                   .went = [&] { called = true; },
                   .done = [&](const base::CaptureReply&) { called = true; }});
    owner.reset();
    rig.clock.advance(2000);
    EXPECT_EQ(rig.commands(), QStringList({"a", "sv_cheats 0"}));
    EXPECT_FALSE(called);
}

TEST(CommandQueue, AQueryKeepsItsWholeWaitFromWhenItWentWhateverItWaitedForItsTurn) {
    // A long listing on a slow link needs its whole wait: one that waited behind a command, or
    // behind a query's second try (which goes a period after its first), is read no sooner. One
    // read from when it was asked keeps the window's own timing where that leaves the wait whole.
    struct Case {
        const char* name;
        std::int64_t settle;
        bool fromAsked;
        // The query ahead of it gets no answer to its first send.
        bool aheadAskedAgain;
        std::int64_t readAfterItWent;
    };
    const Case cases[] = {
        {"behind a command", 1000, false, false, 1000},
        {"a short wait behind a command", 500, false, false, 500},
        {"behind a second try", 1000, false, true, 1000},
        {"from the asking, behind a second try", 1000, true, true, 1000},
        {"from the asking, behind a command", 1000, true, false, 1000},
        // Asked at 0, it went at the gap: two seconds from the asking.
        {"two seconds from the asking", 2000, true, false, 2000 - RequestBudget::kGapMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(true);
        if (c.aheadAskedAgain)
            rig.mute = {"mapname"};
        const base::Ticket ahead = rig.queue.add(
            {.command = c.aheadAskedAgain ? "mapname" : "say hi",
             .settleMs = c.aheadAskedAgain ? std::optional<std::int64_t>(1000) : std::nullopt,
             .went = [&] { rig.mute.clear(); }});
        std::int64_t wentAt = -1;
        const base::Ticket query = rig.queue.add({.command = "dir maps/mp bsp",
                                                  .settleMs = c.settle,
                                                  .fromAsked = c.fromAsked,
                                                  .went = [&] { wentAt = rig.clock.nowMs(); }});
        ASSERT_TRUE(query.wait());
        ASSERT_GE(wentAt, 0);
        EXPECT_EQ(rig.clock.nowMs() - wentAt, c.readAfterItWent);
        EXPECT_TRUE(query.reply()->replied);
        EXPECT_EQ(rig.secondTries, c.aheadAskedAgain ? 1 : 0);
    }
}

TEST(CommandQueue, ADatagramThatCameAsTheWaitEndedIsReadBeforeTheVerdict) {
    // The request goes once (but where its second try is due): taken for unanswered, it would be
    // named and its window would say it did not take.
    struct Case {
        const char* name;
        bool query;
        // When the reply lands in the socket, and how long after that the program notices it.
        std::int64_t replyAt;
        std::int64_t wakeMs = 0;
        // The program busy (a large file saved on a loaded machine) from 5 ms on.
        std::int64_t stallMs = 0;
        bool resent = false;
    };
    const Case cases[] = {
        {"a command's datagram in the turn its gap ends", false, RequestBudget::kGapMs},
        {"a query's reply in the turn its wait ends", true, RequestBudget::kGapMs},
        {"noticed after the timers", false, RequestBudget::kGapMs - 10, 50},
        {"the program stalled past the wait", false, 40, 0, 2000},
        {"in the turn its second try is due", true, RequestBudget::kPeriodMs, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.wakeMs = c.wakeMs;
        std::optional<base::CaptureReply> got;
        const base::Ticket ticket =
            rig.queue.add({.command = "unbanUser Bob",
                           .settleMs = c.query ? std::optional<std::int64_t>(300) : std::nullopt,
                           .resends = c.resent ? 1 : 0,
                           .done = [&](const base::CaptureReply& reply) { got = reply; }});
        // Sent by the server once the request reached it: after the queue set its wait.
        rig.replyIn(c.replyAt, "print\n");
        if (c.stallMs > 0)
            rig.clock.schedule(5, [&] { rig.clock.spend(c.stallMs); });
        rig.clock.advance(c.stallMs + 3000);
        ASSERT_TRUE(got.has_value());
        EXPECT_TRUE(got->replied);
        EXPECT_EQ(got->sends, 1);
        EXPECT_TRUE(rig.named.isEmpty());
        // Answered: the server dropped nothing, and what comes next keeps only the gap.
        EXPECT_FALSE(rig.queue.budget().limited());
        const std::int64_t asked = rig.clock.nowMs();
        rig.queue.add({.command = "next"});
        EXPECT_EQ(rig.sent.back(), (Sent{asked, "next"}));
    }
}

TEST(CommandQueue, AReplyThatComesLateIsNoDrop) {
    // A server far away: every reply takes lateMs. Queries asked back to back, each as the one
    // before was read, keep the gap and the link's time; none is asked twice, and no limit
    // slows the next ones.
    for (const std::int64_t lateMs : {350, 590, 900}) {
        SCOPED_TRACE(lateMs);
        Rig rig;
        std::vector<std::int64_t> readAt;
        base::Ticket current;
        std::function<void()> ask = [&] {
            current =
                rig.queue.add({.command = "g_gametype",
                               .settleMs = 300,
                               .went = [&] { rig.replyIn(lateMs, "\"g_gametype\" is: \"sd^7\""); },
                               .done =
                                   [&](const base::CaptureReply& reply) {
                                       EXPECT_TRUE(reply.replied);
                                       readAt.push_back(rig.clock.nowMs());
                                       if (readAt.size() < 30)
                                           ask();
                                   }});
        };
        ask();
        rig.clock.advance(60000);
        ASSERT_EQ(readAt.size(), 30u);
        EXPECT_EQ(rig.secondTries, 0);
        EXPECT_FALSE(rig.queue.budget().limited());
        for (std::size_t i = 1; i < rig.sent.size(); ++i)
            EXPECT_EQ(rig.sent[i].atMs - rig.sent[i - 1].atMs,
                      std::max<std::int64_t>(RequestBudget::kGapMs, lateMs))
                << i;
    }
}

TEST(CommandQueue, AWaitGivenUpLetsTheQueryGoAndTheWireWithIt) {
    Rig rig;
    bool wanted = true;
    rig.clock.schedule(100, [&] { wanted = false; });
    base::Ticket query = rig.queue.add({.command = "status", .settleMs = 1000});
    EXPECT_FALSE(query.wait([&] { return wanted; }));
    EXPECT_EQ(rig.clock.nowMs(), 100);
    query.release();
    // The wire is free again at the server's gap, not after the query's second.
    rig.queue.add({.command = "next"});
    rig.clock.advance(1000);
    EXPECT_EQ(rig.sent, std::vector<Sent>({{0, "status"}, {600, "next"}}));
}

TEST(RequestBudget, ADropShowsTheLimitWhenTheBucketExplainsItOrAnotherFollows) {
    // Requests spacingMs apart (none: as early as the budget lets them); the drops are of those
    // sent at these indexes. After the last, the two next requests keep a period each (the
    // server's bucket may be full, whoever filled it), and the one after them keeps the limit
    // or only the gap.
    struct Case {
        const char* name;
        std::vector<int> dropped;
        bool limited;
        std::int64_t spacingMs = 0;
    };
    const int apart = RequestBudget::kBurst * RequestBudget::kPeriodMs / RequestBudget::kGapMs + 1;
    const Case cases[] = {
        {"none", {}, false},
        // Another client's request came just before: the program's own bucket was far from full.
        {"one the gap explains", {2}, false},
        {"two in a row", {2, 3}, true},
        {"two a bucket's leak apart", {0, apart}, false},
        // Eleven requests within a period: the last finds the bucket full.
        {"one the bucket explains", {RequestBudget::kBurst}, true, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestBudget budget;
        const int last = c.dropped.empty() ? 0 : c.dropped.back();
        std::int64_t at = 0;
        for (int i = 0; i <= last; ++i) {
            at = c.spacingMs > 0 ? i * c.spacingMs : budget.earliest(at);
            budget.sent(at);
            if (std::find(c.dropped.begin(), c.dropped.end(), i) != c.dropped.end())
                budget.dropped(at);
        }
        EXPECT_EQ(budget.limited(), c.limited);
        const int spaced = c.dropped.empty() ? 0 : 2;
        for (int i = 0; i < spaced; ++i) {
            const std::int64_t next = budget.earliest(at);
            EXPECT_EQ(next - at, RequestBudget::kPeriodMs) << i;
            at = next;
            budget.sent(at);
        }
        EXPECT_EQ(budget.earliest(at),
                  at + (c.limited ? RequestBudget::kPeriodMs : RequestBudget::kGapMs));
    }
}

TEST(RequestBudget, OnceLimitedTheServersBucketIsKept) {
    // The server's bucket was full at the drop: one request a period from then on, and a quiet
    // spell earns a burst back.
    RequestBudget budget;
    std::int64_t at = 0;
    // Two drops in a row.
    for (int i = 0; i < 2; ++i) {
        at = budget.earliest(at);
        budget.sent(at);
        budget.dropped(at);
    }
    ASSERT_TRUE(budget.limited());
    const std::int64_t drop = at;
    for (int i = 0; i < 3; ++i) {
        at = budget.earliest(at);
        EXPECT_EQ(at, drop + (i + 1) * RequestBudget::kPeriodMs) << i;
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

TEST(RequestBudget, ALimitIsLetGoAfterAnswersInARowLongerEachTimeItCameBack) {
    // A limit shown by one drop holds for kBurst answers in a row, by two for twice as many; a
    // server whose limit comes back once let go keeps it twice as long again.
    struct Drop {
        // The requests sent before it, this far apart (0: as early as the budget lets them).
        int sends;
        std::int64_t spacingMs;
    };
    struct Case {
        const char* name;
        std::vector<Drop> drops;
        int answersToLetGo;
    };
    const Case cases[] = {
        {"one the bucket explains", {{RequestBudget::kBurst + 1, 50}}, RequestBudget::kBurst},
        {"two in a row", {{3, 0}, {1, 0}}, 2 * RequestBudget::kBurst},
        {"one more while it held",
         {{RequestBudget::kBurst + 1, 50}, {2, 0}},
         2 * RequestBudget::kBurst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestBudget budget;
        std::int64_t at = 0;
        const auto send = [&](std::int64_t spacingMs = 0) {
            at = spacingMs > 0 ? at + spacingMs : budget.earliest(at);
            budget.sent(at);
        };
        for (const Drop& drop : c.drops) {
            for (int i = 0; i < drop.sends; ++i)
                send(drop.spacingMs);
            budget.dropped(at);
        }
        ASSERT_TRUE(budget.limited());
        for (int i = 1; i <= c.answersToLetGo; ++i) {
            send();
            budget.answered();
            EXPECT_EQ(budget.limited(), i < c.answersToLetGo) << i;
        }
        // The gap again.
        EXPECT_EQ(budget.earliest(at), at + RequestBudget::kGapMs);
        // The bucket was kept: filled again, the next drop it explains brings the limit back,
        // for twice as many answers.
        for (int i = 0; i <= RequestBudget::kBurst; ++i)
            send(50);
        budget.dropped(at);
        ASSERT_TRUE(budget.limited());
        for (int i = 0; i < 2 * c.answersToLetGo - 1; ++i) {
            send();
            budget.answered();
        }
        EXPECT_TRUE(budget.limited());
        send();
        budget.answered();
        EXPECT_FALSE(budget.limited());
    }
}

TEST(RequestBudget, AReplyBeforeTheSecondTryUndoesTheDrop) {
    // Whatever the drop had shown, the spacing after it and the limit go with it.
    struct Case {
        const char* name;
        // Requests sent within a period before the drop.
        int sent;
        bool limitedBefore;
    };
    const Case cases[] = {
        {"one the gap would explain", 3, false},
        {"one the bucket would explain", RequestBudget::kBurst + 1, false},
        {"while limited", RequestBudget::kBurst + 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestBudget budget;
        std::int64_t at = 0;
        if (c.limitedBefore) {
            for (int i = 0; i < 2; ++i) {
                at = budget.earliest(at);
                budget.sent(at);
                budget.dropped(at);
            }
        }
        for (int i = 0; i < c.sent; ++i) {
            at = c.limitedBefore ? budget.earliest(at) : i * 50;
            budget.sent(at);
        }
        const std::int64_t before = budget.earliest(at);
        budget.dropped(at);
        EXPECT_EQ(budget.earliest(at), std::max(before, at + RequestBudget::kPeriodMs));
        budget.answeredLate();
        EXPECT_EQ(budget.limited(), c.limitedBefore);
        EXPECT_EQ(budget.earliest(at), before);
    }
}

}  // namespace
