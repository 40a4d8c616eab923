/*
 * Typed gtest cases that run against whatever clock a driver type supplies. The fixture owns the
 * driver and notes the clock's reading when it is built, so cases state their times in ms from
 * their own start. A case arms timers or schedules actions first, then lets time pass through run,
 * runUntil or a wait, and last compares what the callbacks recorded with times and counts worked
 * out by hand. Since callbacks fill the case's own locals by reference, time has to pass while
 * those locals are still alive.
 */
#pragma once
// The one contract of Clock, Timer and waitSeconds, run on every clock: exactly on virtual time,
// within a tolerance on real time. A driver names the clock and how to let time pass on it.
//
// Driver members: `clock` (a platform::Clock), run(ms), runUntil(pred, maxMs), and the constants
// kExact, kTolMs (how late a time may be), kCountTol (ticks more or fewer) and kWaitScale (the
// waits' lengths, shortened on real time to keep the run short).

#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

template <typename Driver>
class ClockContract : public ::testing::Test {
protected:
    // Relative to the start of the case, so a clock whose reading does not begin at 0 gives the
    // same numbers.
    std::int64_t elapsed() const { return driver.clock.nowMs() - m_start; }
    platform::Clock& clock() { return driver.clock; }

    // The tolerance works both ways: a time too early by more than kTolMs fails as well. With
    // kTolMs at 0 this is plain equality.
    void expectAt(std::int64_t actual, std::int64_t expected, const char* what) {
        EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
                    static_cast<double>(Driver::kTolMs))
            << what;
    }
    // Both counts become doubles before they are subtracted, so one tick too few is a difference
    // of 1 and not a wrapped std::size_t.
    void expectCount(std::size_t actual, std::size_t expected, const char* what) {
        EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
                    static_cast<double>(Driver::kCountTol))
            << what;
    }
    // A wait's length in ms, as the cases state it, shortened on real time.
    static std::int64_t scaled(std::int64_t ms) {
        // At a scale of 0.25 a wait of 1000 ms becomes 250; at 1.0 it stays as stated. Expected
        // times must go through the same scaling as the waits they belong to.
        return std::llround(static_cast<double>(ms) * Driver::kWaitScale);
    }
    // The division is done in double: 350 ms becomes 0.35 s, where whole numbers would give 0.
    void waitMs(std::int64_t ms) { driver.clock.waitSeconds(static_cast<double>(ms) / 1000.0); }

    // A timer whose ticks are recorded as times since the start of the case.
    struct Recorded {
        std::unique_ptr<platform::Timer> timer;
        std::vector<std::int64_t> ticks;
    };
    std::unique_ptr<Recorded> recorded(int intervalMs, bool enabled) {
        // On the heap, because the tick handler keeps the record's raw address, which must stay
        // the same when the unique_ptr is handed to the case.
        auto r = std::make_unique<Recorded>();
        r->timer = std::make_unique<platform::Timer>(driver.clock, intervalMs, enabled);
        r->timer->setOnTick([this, rec = r.get()] { rec->ticks.push_back(elapsed()); });
        return r;
    }
    // Runs action at ms since the start of the case.
    void at(std::int64_t ms, std::function<void()> action) {
        // Turns a time of the case into a delay from now: at(150) called at 40 schedules 110 ms
        // ahead. The task's id is dropped, so the action cannot be cancelled, and what it captures
        // must outlive its due time.
        driver.clock.schedule(ms - elapsed(), std::move(action));
    }

    Driver driver;

private:
    // Must stay declared after driver: members are initialised in order of declaration, and this
    // one reads the driver's clock.
    std::int64_t m_start = driver.clock.nowMs();
};

TYPED_TEST_SUITE_P(ClockContract);

// Here c is scheduled third but due at 50, so it runs first; a and d share 100 and keep their
// schedule order, with the cancelled b missing between them.
TYPED_TEST_P(ClockContract, TasksRunByDueTimeThenScheduleOrderAndCancelledNever) {
    // The fixture is a template that depends on the driver type, so its members are found only
    // through this->, here and in the other cases.
    platform::Clock& clock = this->clock();
    std::vector<char> ran;
    clock.schedule(100, [&] { ran.push_back('a'); });
    const auto b = clock.schedule(100, [&] { ran.push_back('b'); });
    const auto c = clock.schedule(50, [&] { ran.push_back('c'); });
    clock.schedule(100, [&] { ran.push_back('d'); });
    EXPECT_NE(b, 0u);
    clock.cancel(b);
    // Cancelling an id a second time, like cancelling one that already ran, must leave the
    // remaining tasks alone.
    clock.cancel(b);
    this->driver.run(200);
    clock.cancel(c);  // already ran
    EXPECT_EQ(ran, (std::vector<char>{'c', 'a', 'd'}));
}

TYPED_TEST_P(ClockContract, IntervalZeroNeverTicks) {
    auto fromStart = this->recorded(0, true);
    auto stopped = this->recorded(50, true);
    // The 50 ms timer has ticked once by 75; without the stop it would tick again at 100, 150 and
    // on to 300. Zero is an accepted value, hence true.
    this->at(75, [&] { EXPECT_TRUE(stopped->timer->setInterval(0)); });
    this->driver.run(300);
    EXPECT_TRUE(fromStart->ticks.empty());
    this->expectCount(stopped->ticks.size(), 1, "a running timer set to 0 stops");
}

TYPED_TEST_P(ClockContract, IntervalOutOfRangeIsRefusedAndOldKept) {
    for (const int bad : {65536, -1, 100000}) {
        SCOPED_TRACE(bad);
        auto r = this->recorded(200, true);
        // The rounds share one clock that runs on: the first ends near 200, so the second arms
        // there and expects its tick near 400.
        const std::int64_t armed = this->elapsed();
        this->at(armed + 100, [&] {
            EXPECT_FALSE(r->timer->setInterval(bad));
            EXPECT_EQ(r->timer->interval(), 200);
        });
        // The refused value must not restart the count either.
        ASSERT_TRUE(this->driver.runUntil([&] { return !r->ticks.empty(); }, 1000));
        // Had the refused value restarted the count at armed + 100, this tick would come at armed
        // + 300.
        this->expectAt(r->ticks.front(), armed + 200, "first tick");
    }
    // Disabled and at 0, so no time needs to pass: this checks just that the largest interval is
    // taken and read back.
    platform::Timer edge(this->clock(), 0, false);
    EXPECT_TRUE(edge.setInterval(platform::Timer::kMaxInterval));
    EXPECT_EQ(edge.interval(), platform::Timer::kMaxInterval);
}

TYPED_TEST_P(ClockContract, TicksAtTheInterval) {
    auto r = this->recorded(100, true);
    // Ends midway between the fifth tick at 500 and the sixth at 600, so slight lateness does not
    // change the count.
    this->driver.run(550);
    this->expectCount(r->ticks.size(), 5, "ticks in 550 ms");
    for (std::size_t i = 0; i < r->ticks.size(); ++i)
        this->expectAt(r->ticks[i], static_cast<std::int64_t>(i + 1) * 100, "tick time");
}

TYPED_TEST_P(ClockContract, HandlerThatPumpsLongGetsNoBurstAfterwards) {
    auto r = this->recorded(100, true);
    int depth = 0;
    std::vector<int> depthAtTick;
    bool waited = false;
    // Replaces the handler set by recorded, so it has to store the tick time itself, along with
    // how deep in the wait it was called.
    r->timer->setOnTick([&] {
        r->ticks.push_back(this->elapsed());
        depthAtTick.push_back(depth);
        if (waited)
            return;
        // Set before the wait, because ticks inside the wait enter this same handler and would
        // otherwise each begin a wait of their own.
        waited = true;
        ++depth;
        this->waitMs(350);  // several intervals
        --depth;
    });
    this->driver.run(750);
    // 100 waits until 450; 200, 300, 400 tick inside that wait; then 500, 600, 700.
    this->expectCount(r->ticks.size(), 7, "ticks in 750 ms");
    // Stops the case here if ticks are missing, since the next lines index the second and third
    // entry.
    ASSERT_GE(r->ticks.size(), 3u);
    EXPECT_EQ(depthAtTick[1], 1) << "the timer ticks inside its own handler's wait";
    EXPECT_EQ(depthAtTick[2], 1);
    for (std::size_t i = 1; i < r->ticks.size(); ++i) {
        if (TypeParam::kExact) {
            EXPECT_EQ(r->ticks[i] - r->ticks[i - 1], 100) << "tick " << i;
        } else {
            // Half the interval leaves room for jitter on real time, while missed ticks made up
            // for in a row would lie much closer together.
            EXPECT_GE(r->ticks[i] - r->ticks[i - 1], 50) << "burst at tick " << i;
        }
    }
}

TYPED_TEST_P(ClockContract, EnablingAnEnabledTimerDoesNotRestartIt) {
    auto r = this->recorded(200, true);
    // A restart at 150 would move the first tick from 200 to 350.
    this->at(150, [&] { r->timer->setEnabled(true); });
    ASSERT_TRUE(this->driver.runUntil([&] { return !r->ticks.empty(); }, 1000));
    this->expectAt(r->ticks.front(), 200, "first tick");
}

TYPED_TEST_P(ClockContract, DisablingStops) {
    auto r = this->recorded(100, true);
    // Ticks at 100 and 200 come before this; those due at 300 and 400 must not.
    this->at(250, [&] { r->timer->setEnabled(false); });
    this->driver.run(400);
    this->expectCount(r->ticks.size(), 2, "ticks before the timer was disabled");
    EXPECT_FALSE(r->timer->enabled());
}

TYPED_TEST_P(ClockContract, NewIntervalRestartsTheCount) {
    auto r = this->recorded(200, true);
    // The new count begins at the change: 150 + 250 = 400. Neither the old due time, 200, nor 250
    // counted from the start may produce a tick.
    this->at(150, [&] { EXPECT_TRUE(r->timer->setInterval(250)); });
    ASSERT_TRUE(this->driver.runUntil([&] { return !r->ticks.empty(); }, 1000));
    this->expectAt(r->ticks.front(), 400, "first tick, 250 ms after the change");
}

TYPED_TEST_P(ClockContract, DestroyedTimerNeverFiresAgain) {
    enum class When { WhilePending, InItsOwnTick, InATickInsideItsOwnWait };
    struct Case {
        const char* name;
        When when;
        std::size_t ticks;
    };
    const Case cases[] = {
        {"while pending", When::WhilePending, 0},
        {"in its own tick", When::InItsOwnTick, 1},
        {"in a tick inside its own handler's wait", When::InATickInsideItsOwnWait, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = this->recorded(100, true);
        std::size_t ticks = 0;
        bool resumed = false;
        r->timer->setOnTick([&, when = c.when] {
            ++ticks;
            if (when == When::InItsOwnTick ||
                (when == When::InATickInsideItsOwnWait && ticks == 2)) {
                // Destroys the timer while its handler is still on the call stack, but keeps the
                // record, so the null check after the run stays valid.
                r->timer.reset();
                return;
            }
            if (when == When::InATickInsideItsOwnWait && ticks == 1) {
                // The first tick, 100 ms into the round, waits until 250, so the tick at 200 falls
                // inside that wait and destroys the timer under the waiting handler.
                this->waitMs(150);
                resumed = true;  // touches nothing of the destroyed timer
            }
        });
        if (c.when == When::WhilePending)
            this->at(this->elapsed() + 50, [&] { r->timer.reset(); });
        // Long enough for ticks at 200 and 300, which would show as a higher count if the
        // destroyed timer still fired.
        this->driver.run(300);
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(r->timer, nullptr);
        if (c.when == When::InATickInsideItsOwnWait) {
            EXPECT_TRUE(resumed);
        }
    }
}

TYPED_TEST_P(ClockContract, TimersDueTogetherTickInTheOrderArmed) {
    std::vector<char> order;
    platform::Timer first(this->clock(), 100, true);
    platform::Timer second(this->clock(), 100, true);
    first.setOnTick([&] { order.push_back('a'); });
    second.setOnTick([&] { order.push_back('b'); });
    this->driver.run(250);
    // The order has to hold again at 200, after both timers have rearmed. On real time just the
    // total is compared.
    if (TypeParam::kExact) {
        EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'a', 'b'}));
    } else {
        this->expectCount(order.size(), 4, "ticks of both timers");
    }
}

TYPED_TEST_P(ClockContract, WaitReturnsAfterItsTime) {
    this->waitMs(this->scaled(2000));
    this->expectAt(this->elapsed(), this->scaled(2000), "end of the wait");
}

TYPED_TEST_P(ClockContract, ShorterWaitInsideAWaitEndsBoth) {
    std::int64_t innerEnd = -1;
    // The inner wait starts at 200 and is due at 1200. Its end also ends the outer one, 800 ms
    // before that wait's own 2000 (times before scaling).
    this->at(this->scaled(200), [&] {
        this->waitMs(this->scaled(1000));
        innerEnd = this->elapsed();
    });
    this->waitMs(this->scaled(2000));
    const std::int64_t outerEnd = this->elapsed();
    this->expectAt(innerEnd, this->scaled(1200), "inner wait's end");
    this->expectAt(outerEnd, this->scaled(1200), "outer wait's end");
}

TYPED_TEST_P(ClockContract, SecondClickDuringAWaitResumesTheFirstAfterTheSecond) {
    std::vector<std::pair<char, std::int64_t>> sent;
    this->at(this->scaled(1000), [&] {
        this->waitMs(this->scaled(2000));
        sent.emplace_back('b', this->elapsed());
    });
    // The case's body plays the first handler. Its own time is up at 2000, but the second
    // handler's wait sits above it on the call stack until 3000, so b is recorded before a.
    this->waitMs(this->scaled(2000));
    sent.emplace_back('a', this->elapsed());
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, 'b') << "the second handler's action goes out first";
    EXPECT_EQ(sent[1].first, 'a');
    this->expectAt(sent[0].second, this->scaled(3000), "second handler's wait ends");
    this->expectAt(sent[1].second, this->scaled(3000), "first handler resumes right after");
}

TYPED_TEST_P(ClockContract, WaitsOneAfterTheOtherEachWaitTheirFullTime) {
    this->waitMs(400);
    this->expectAt(this->elapsed(), 400, "first wait");
    // A first wait that left its ended state behind would let this one return at once, near 400
    // instead of 800.
    this->waitMs(400);
    this->expectAt(this->elapsed(), 800, "second wait, after the first had fired");
}

TYPED_TEST_P(ClockContract, StepTimerKeepsTickingDuringAWait) {
    auto r = this->recorded(300, true);
    // Ticks fall at 300, 600 and 900; the next, at 1200, lies past the wait's end.
    this->waitMs(1000);
    this->expectAt(this->elapsed(), 1000, "end of the wait");
    this->expectCount(r->ticks.size(), 3, "step timer ticks during the wait");
}

// A new TYPED_TEST_P has to be added to this list too; gtest stops the program over a case that is
// defined but not registered.
REGISTER_TYPED_TEST_SUITE_P(ClockContract, TasksRunByDueTimeThenScheduleOrderAndCancelledNever,
                            IntervalZeroNeverTicks, IntervalOutOfRangeIsRefusedAndOldKept,
                            TicksAtTheInterval, HandlerThatPumpsLongGetsNoBurstAfterwards,
                            EnablingAnEnabledTimerDoesNotRestartIt, DisablingStops,
                            NewIntervalRestartsTheCount, DestroyedTimerNeverFiresAgain,
                            TimersDueTogetherTickInTheOrderArmed, WaitReturnsAfterItsTime,
                            ShorterWaitInsideAWaitEndsBoth,
                            SecondClickDuringAWaitResumesTheFirstAfterTheSecond,
                            WaitsOneAfterTheOtherEachWaitTheirFullTime,
                            StepTimerKeepsTickingDuringAWait);
