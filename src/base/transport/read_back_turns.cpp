/*
 * Keeps a first-in, first-out line whose front place holds the turn. The caller's Turn and the
 * line share each place's state; releasing the Turn removes it, and leaving the front grants the
 * next.
 */
#include "read_back_turns.h"

#include <algorithm>

namespace base {

ReadBackTurns::Turn& ReadBackTurns::Turn::operator=(Turn&& other) noexcept {
    if (this != &other) {
        release();
        m_state = std::move(other.m_state);
    }
    return *this;
}

bool ReadBackTurns::Turn::granted() const {
    return m_state && m_state->granted;
}

void ReadBackTurns::Turn::release() {
    const std::shared_ptr<State> state = std::move(m_state);
    m_state.reset();
    if (state && state->turns)
        state->turns->leave(state);
}

ReadBackTurns::~ReadBackTurns() {
    // A Turn may outlive the line: with turns null, its release no longer calls leave.
    for (const std::shared_ptr<Turn::State>& state : m_line)
        state->turns = nullptr;
}

ReadBackTurns::Turn ReadBackTurns::request(std::function<void()> granted) {
    auto state = std::make_shared<Turn::State>();
    state->turns = this;
    state->onGranted = std::move(granted);
    // Must precede the push; a place granted here never gets its callback.
    state->granted = m_line.empty();
    m_line.push_back(state);
    return Turn(state);
}

void ReadBackTurns::leave(const std::shared_ptr<Turn::State>& state) {
    state->turns = nullptr;
    const bool wasFirst = !m_line.empty() && m_line.front() == state;
    m_line.erase(std::remove(m_line.begin(), m_line.end(), state), m_line.end());
    if (!wasFirst || m_line.empty())
        return;
    // Held here, like the copied callback, because run may release this turn and so change m_line.
    const std::shared_ptr<Turn::State> next = m_line.front();
    next->granted = true;
    if (next->onGranted) {
        auto run = next->onGranted;
        run();
    }
}

}  // namespace base
