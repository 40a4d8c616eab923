#pragma once
// Read-backs take turns: a window's run of queries starts only once the run before it, of any
// window, has ended, so two runs never share the wire's time and each reads all of its values.

#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace base {

class ReadBackTurns {
public:
    // A place in the line; destroying it gives the place up (and the turn, when it is this one's).
    class Turn {
    public:
        Turn() = default;
        ~Turn() { release(); }
        Turn(Turn&& other) noexcept : m_state(std::move(other.m_state)) {}
        Turn& operator=(Turn&& other) noexcept;
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

        bool active() const { return m_state != nullptr; }
        bool granted() const;
        void release();

    private:
        friend class ReadBackTurns;
        struct State;
        explicit Turn(std::shared_ptr<State> state) : m_state(std::move(state)) {}
        std::shared_ptr<State> m_state;
    };

    ReadBackTurns() = default;
    ~ReadBackTurns();
    ReadBackTurns(const ReadBackTurns&) = delete;
    ReadBackTurns& operator=(const ReadBackTurns&) = delete;

    // A place in the line. When it is first, it is granted at once; otherwise granted runs when
    // its turn comes.
    Turn request(std::function<void()> granted);
    bool busy() const { return !m_line.empty(); }

private:
    void leave(const std::shared_ptr<Turn::State>& state);

    std::deque<std::shared_ptr<Turn::State>> m_line;
};

struct ReadBackTurns::Turn::State {
    ReadBackTurns* turns = nullptr;
    bool granted = false;
    std::function<void()> onGranted;
};

}  // namespace base
