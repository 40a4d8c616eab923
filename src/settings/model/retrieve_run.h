#pragma once
// A settings window's read-back as a step machine on its 300 ms timer: each tick is one step,
// odd steps query a cvar, even steps read its answer, and the step after the last row ends it.
// A run waits for its turn behind another window's run, and a step that reads an answer waits
// until the query has had its reply read (the query may have waited its own turn on the wire, or
// its reply the link's time): it then runs as the reply comes, and the ticks count from there.

#include "settings/model/window_table.h"

#include "base/transport/read_back_turns.h"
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
        // The last query's reply has been read (none: always).
        std::function<bool()> answered = {};
        // The run waits for another window's run to end (true), or starts (false).
        std::function<void(bool waiting)> waiting = {};
    };

    // shortRunQueries: see WindowTable. turns: the line the runs of every window wait in (none:
    // this run waits for nobody).
    RetrieveRun(platform::Timer& timer, std::span<const ReadBackRow> rows, int shortRunQueries,
                Handlers handlers, base::ReadBackTurns* turns = nullptr);

    // Picks the last step by the game of the moment and starts the timer, when it is this run's
    // turn (else once it is); the first step comes one interval later. A run under way goes on
    // unchanged.
    void begin();
    // Ends the run now (a query met a closed channel).
    void finish();
    // Ends the run at its next step, whatever that step would have waited for (the window's
    // close box).
    void finishAtNextStep() { m_finishAsked = m_running; }
    // The last query's reply has been read: a step that waited for it runs now, and the next
    // tick comes an interval later.
    void answerCame();

    bool running() const { return m_running; }
    bool waitingTurn() const { return m_running && m_turn.active() && !m_turn.granted(); }
    int step() const { return m_step; }
    int lastStep() const { return m_lastStep; }

private:
    void tick();
    void show(int step);
    void start();

    platform::Timer& m_timer;
    std::span<const ReadBackRow> m_rows;
    int m_shortRunQueries;
    Handlers m_handlers;
    base::ReadBackTurns* m_turns;
    base::ReadBackTurns::Turn m_turn;
    bool m_running = false;
    // The short run has had its last step: the next tick only ends it.
    bool m_endAtNextTick = false;
    bool m_finishAsked = false;
    // A step waits for the last query's reply; a tick asks whether it came.
    bool m_held = false;
    bool m_asking = false;
    int m_step = 0;
    int m_lastStep = 0;
};

}  // namespace settings
