#include "retrieve_run.h"

namespace settings {

RetrieveRun::RetrieveRun(platform::Timer& timer, std::span<const ReadBackRow> rows,
                         int shortRunQueries, Handlers handlers, base::ReadBackTurns* turns)
    : m_timer(timer),
      m_rows(rows),
      m_shortRunQueries(shortRunQueries),
      m_handlers(std::move(handlers)),
      m_turns(turns) {
    m_timer.setInterval(kIntervalMs);
    m_timer.setOnTick([this] { tick(); });
}

void RetrieveRun::begin() {
    if (m_running)
        return;
    const bool shortRun = m_shortRunQueries > 0 && m_handlers.shortRunGame();
    const int queries = shortRun ? m_shortRunQueries : static_cast<int>(m_rows.size());
    m_lastStep = 2 * queries + 1;
    m_running = true;
    m_endAtNextTick = false;
    m_finishAsked = false;
    m_held = false;
    show(0);
    if (!m_turns) {
        start();
        return;
    }
    m_turn = m_turns->request([this] { start(); });
    if (m_turn.granted())
        start();
    else if (m_handlers.waiting)
        m_handlers.waiting(true);
}

void RetrieveRun::start() {
    if (m_handlers.waiting)
        m_handlers.waiting(false);
    m_timer.setEnabled(true);
}

void RetrieveRun::finish() {
    if (!m_running)
        return;
    m_running = false;
    m_timer.setEnabled(false);
    show(0);
    // The next window's run may start from here, so this one's end comes first.
    base::ReadBackTurns::Turn turn = std::move(m_turn);
    m_handlers.end();
}

void RetrieveRun::tick() {
    if (!m_running)
        return;
    if (m_finishAsked) {
        finish();
        return;
    }
    // A step that reads an answer holds until there is one to read. Asking may read the reply
    // in (answerCame): this tick reads it.
    const int next = m_step + 1;
    const bool reads =
        next % 2 == 0 && !m_endAtNextTick && next <= 2 * static_cast<int>(m_rows.size());
    m_asking = true;
    m_held = reads && m_handlers.answered && !m_handlers.answered();
    m_asking = false;
    if (m_held)
        return;
    show(m_step + 1);
    if (m_endAtNextTick) {
        show(m_lastStep);
        finish();
        return;
    }
    const int rows = static_cast<int>(m_rows.size());
    if (m_step <= 2 * rows) {
        const ReadBackRow& row = m_rows[(m_step - 1) / 2];
        if (m_step % 2 == 1) {
            m_handlers.query(row);
        } else {
            m_handlers.parse(row);
            // The short run's end is decided by the game of this moment, so a run begun for
            // another game still stops here, and one begun short goes on when the game changed.
            // It ends in the next tick, as a long run does: the end's "status" then comes two
            // ticks after the last query, where one tick is closer than Call of Duty 2 and 4
            // take requests.
            if (m_step == 2 * m_shortRunQueries && m_handlers.shortRunGame())
                m_endAtNextTick = true;
        }
    }
    if (m_running && m_step == m_lastStep)
        finish();
}

void RetrieveRun::answerCame() {
    // A reply that came a moment late (a server far away) costs the run that moment, not a tick.
    if (!m_running || !m_held || m_asking)
        return;
    m_timer.setEnabled(false);
    m_timer.setEnabled(true);
    tick();
}

void RetrieveRun::show(int step) {
    m_step = step;
    if (m_handlers.stepShown)
        m_handlers.stepShown(step);
}

}  // namespace settings
