#pragma once
// A settings window's read-back as a step machine on its 300 ms timer: each tick is one step,
// odd steps query a cvar, even steps read its answer, and the step after the last row ends it.

#include "settings/window_table.h"

#include "platform/clock.h"

#include <functional>
#include <span>

namespace settings {

class RetrieveRun {
public:
    static constexpr int kIntervalMs = 300;

    struct Handlers {
        std::function<void(const ReadBackRow&)> query;
        std::function<void(const ReadBackRow&)> parse;
        // GameTag is "cod2" or "cod4" at the moment of asking.
        std::function<bool()> shortRunGame;
        // The step counter changed (the window shows it on its bar).
        std::function<void(int step)> stepShown;
        // The window's end actions; the timer is already stopped and the step is 0.
        std::function<void()> end;
    };

    // shortRunQueries: see WindowTable.
    RetrieveRun(platform::Timer& timer, std::span<const ReadBackRow> rows, int shortRunQueries,
                Handlers handlers);

    // Picks the last step by the game of the moment and starts the timer; the first step comes
    // one interval later. A run under way goes on unchanged.
    void begin();
    // Ends the run now (a query met a closed channel).
    void finish();

    bool running() const { return m_running; }
    int step() const { return m_step; }
    int lastStep() const { return m_lastStep; }

private:
    void tick();
    void show(int step);

    platform::Timer& m_timer;
    std::span<const ReadBackRow> m_rows;
    int m_shortRunQueries;
    Handlers m_handlers;
    bool m_running = false;
    // The short run has had its last step: the next tick only ends it.
    bool m_endAtNextTick = false;
    int m_step = 0;
    int m_lastStep = 0;
};

}  // namespace settings
