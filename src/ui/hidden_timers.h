#pragma once
// Stops the timers that serve only a window's own display while the window is hidden, and starts
// again those it stopped when the window is shown: a window that hides instead of closing (the
// profile list after OK) would otherwise wake the program several times a second for nothing.

#include <QObject>

#include <vector>

class QWidget;

namespace platform {
class Timer;
}

namespace ui {

class HiddenTimers : public QObject {
public:
    // Watches window; a member of the window declared after its timers, so it goes first. A
    // window not shown yet has its enabled timers stopped at once.
    HiddenTimers(QWidget* window, std::vector<platform::Timer*> timers);
    HiddenTimers(const HiddenTimers&) = delete;
    HiddenTimers& operator=(const HiddenTimers&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stop();
    void resume();

    QWidget* m_window;
    std::vector<platform::Timer*> m_timers;
    // Those this object stopped: only they are started again, so a timer its own window
    // switched off stays off.
    std::vector<platform::Timer*> m_stopped;
};

}  // namespace ui
