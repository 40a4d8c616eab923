#pragma once
// What a click began in continuations (a window's chains, the player list's load, the queue) is
// let run on virtual time until it has ended, bounded: one still under way after ten virtual
// minutes, or after a number of the clock's tasks no action of the program comes near (a chain
// that goes on turn after turn without time passing), fails the test at the line that waited,
// saying what did not end, instead of hanging until ctest's timeout.

#include "platform/sim_clock.h"
#include "ui/form.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>

// Where a test waited, as the call's default argument gives it (std::source_location is not had
// with every compiler the sanitizer builds use).
struct TestPlace {
    const char* file;
    int line;
    static TestPlace here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {file, line};
    }
};

inline constexpr std::int64_t kSettleBoundMs = 10 * 60 * 1000;
inline constexpr std::uint64_t kSettleBoundTasks = 200000;

// Runs the clock until done() holds; false, with a failure at where, when a bound came first.
inline bool RunUntilSettled(platform::SimClock& clock, const std::function<bool()>& done,
                            const char* what, TestPlace where = TestPlace::here()) {
    const std::uint64_t start = clock.tasksRun();
    bool tooManyTasks = false;
    const bool ended = clock.runUntil(
        [&] {
            if (done())
                return true;
            tooManyTasks = clock.tasksRun() - start >= kSettleBoundTasks;
            return tooManyTasks;
        },
        kSettleBoundMs);
    if (ended && !tooManyTasks)
        return true;
    ADD_FAILURE_AT(where.file, where.line)
        << what << " still under way after "
        << (tooManyTasks ? std::to_string(kSettleBoundTasks) + " tasks of the clock"
                         : std::to_string(kSettleBoundMs) + " ms of virtual time");
    return false;
}

// Until the window's chains have ended, or the window has gone.
inline bool SettleChains(platform::SimClock& clock, const QPointer<const ui::Form>& window,
                         TestPlace where = TestPlace::here()) {
    return RunUntilSettled(
        clock, [&window] { return !window || !window->chains().underWay(); },
        "the window's chains were", where);
}
