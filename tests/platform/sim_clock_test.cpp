// What the simulated clock adds to the contract: advance, runUntil and the flush of Qt's posted
// events, each re-entrant from inside a task.
#include "platform/sim_clock.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::SimClock;

// A log of which task ran at what virtual time.
struct Ran {
    // Together with the virtual time this makes one log entry, so comparing two logs checks both
    // the order of the tasks and when they ran.
    char name;
    std::int64_t at;
    bool operator==(const Ran&) const = default;
};

// The using-declaration makes pumpOnce callable from a test, so a single pump can be checked apart
// from advance and runUntil.
class Pumpable : public SimClock {
public:
    using SimClock::pumpOnce;
};

TEST(SimClock, NestedAdvanceRunsEveryTaskOnceAndTimeNeverGoesBack) {
    SimClock clock;
    std::vector<Ran> ran;
    // The name is captured by value because the parameter is gone by the time the task runs; the
    // log and the clock are locals of the test and outlive it.
    auto log = [&](char name) { return [&, name] { ran.push_back({name, clock.nowMs()}); }; };
    clock.schedule(100, [&] {
        ran.push_back({'a', clock.nowMs()});
        // Due at 100 + 50 = 150, the same moment as 'b'. Since 'b' was scheduled first it also
        // runs first, so ties go by order of scheduling.
        clock.schedule(50, log('n'));  // due inside the nested advance
        clock.advance(300);            // runs past the outer advance's end
        ran.push_back({'A', clock.nowMs()});
    });
    clock.schedule(150, log('b'));
    clock.schedule(200, log('c'));
    clock.schedule(400, log('d'));
    clock.schedule(600, log('e'));

    // The outer advance aims at 250, but 'a' at 100 advances by 300 more, to 400. That nested call
    // runs b, n, c and d; on return the outer one finds its end already passed and must neither
    // rerun them nor set the time back to 250.
    clock.advance(250);
    EXPECT_EQ(ran, (std::vector<Ran>{
                       {'a', 100}, {'b', 150}, {'n', 150}, {'c', 200}, {'d', 400}, {'A', 400}}));
    EXPECT_EQ(clock.nowMs(), 400) << "a task that waited past the end leaves the time later";
    EXPECT_EQ(clock.pendingTasks(), 1u);

    // Counts from 400, where the nested advance left the clock, so it ends at 650 and passes 'e'
    // at 600.
    clock.advance(250);
    EXPECT_EQ(ran.back(), (Ran{'e', 600}));
    EXPECT_EQ(clock.nowMs(), 650);
    EXPECT_EQ(clock.pendingTasks(), 0u);
}

TEST(SimClock, TaskCancellingItselfOrAnotherDueTogether) {
    SimClock clock;
    std::vector<char> ran;
    SimClock::TaskId self = 0;
    SimClock::TaskId next = 0;
    // Both ids are captured by reference: they get their values only once schedule returns, which
    // is before advance runs the task.
    self = clock.schedule(100, [&] {
        clock.cancel(self);  // already running: nothing to cancel, and the task must survive it
        clock.cancel(next);
        ran.push_back('a');
    });
    next = clock.schedule(100, [&] { ran.push_back('b'); });
    clock.advance(100);
    EXPECT_EQ(ran, std::vector<char>{'a'});
}

TEST(SimClock, RunUntilStopsWhenThePredicateHoldsOrTheTimeIsUp) {
    SimClock clock;
    int ticks = 0;
    for (int at : {100, 200, 300})
        clock.schedule(at, [&] { ++ticks; });

    EXPECT_TRUE(clock.runUntil([&] { return ticks == 2; }, 1000));
    EXPECT_EQ(clock.nowMs(), 200) << "time stays where the predicate came true";

    // Starts at 200, so the limit falls at 200 + 500 = 700. The tick at 300 still runs, the
    // predicate stays false, and the clock stands at the limit.
    EXPECT_FALSE(clock.runUntil([&] { return ticks == 5; }, 500));
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(clock.nowMs(), 700);

    EXPECT_TRUE(clock.runUntil([] { return true; }, 1000));
    EXPECT_EQ(clock.nowMs(), 700) << "a predicate that already holds moves no time";
}

TEST(SimClock, PostedEventsRunBetweenTasksAsForAUser) {
    SimClock clock;
    QObject context;
    std::vector<Ran> ran;
    clock.schedule(100, [&] {
        // A queued connection posts the call as an event instead of making it here, so 'q' is
        // logged only when the clock flushes Qt's events.
        QMetaObject::invokeMethod(
            &context,
            [&] {
                ran.push_back({'q', clock.nowMs()});
            },
            Qt::QueuedConnection);
    });
    clock.schedule(100, [&] { ran.push_back({'b', clock.nowMs()}); });
    clock.advance(100);
    EXPECT_EQ(ran, (std::vector<Ran>{{'q', 100}, {'b', 100}}))
        << "a queued call made by a task comes before the next task, even one due together";
}

TEST(SimClock, DeleteLaterHappensOnTheNextFlushWithoutMovingTime) {
    struct Case {
        const char* name;
        std::function<void(SimClock&, QObject*)> run;
    };
    const Case cases[] = {
        {"posted from test code, flushEvents",
         [](SimClock& clock, QObject* object) {
             object->deleteLater();
             clock.flushEvents();
         }},
        {"posted by a task, advance",
         [](SimClock& clock, QObject* object) {
             // The task holds its own copy of the pointer, and the deletion it asks for must be
             // carried out before advance returns, with no separate flush.
             clock.schedule(10, [object] { object->deleteLater(); });
             clock.advance(10);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimClock clock;
        // QPointer turns null when its object is destroyed, which is how the deletion is seen
        // without touching a dead object.
        QPointer<QObject> object = new QObject;
        const std::int64_t before = clock.nowMs();
        c.run(clock, object);
        EXPECT_TRUE(object.isNull());
        EXPECT_LE(clock.nowMs(), before + 10);
    }
}

TEST(SimClock, PumpWithNothingQueuedReturns) {
    Pumpable clock;
    QObject context;
    bool posted = false;
    QMetaObject::invokeMethod(
        &context, [&] { posted = true; }, Qt::QueuedConnection);
    clock.pumpOnce();
    EXPECT_TRUE(posted);
    EXPECT_EQ(clock.nowMs(), 0);
}

TEST(SimClock, WallClockMovesWithVirtualTime) {
    // One second before midnight, so 1500 ms must carry into the next date as well as the time:
    // 00:00:00.500 on 2 March.
    const QDateTime start(QDate(2026, 3, 1), QTime(23, 59, 59));
    SimClock clock(start);
    EXPECT_EQ(clock.wallClock(), start);
    clock.advance(1500);
    EXPECT_EQ(clock.wallClock(), QDateTime(QDate(2026, 3, 2), QTime(0, 0, 0, 500)));
}

}  // namespace
