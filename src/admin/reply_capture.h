#pragma once
// The tick of a window's reply capture: a timer started after a listing's command whose first
// tick reads the console once. Its step counter (a hidden progress bar) keeps a tick that comes
// while that read still runs from reading again.

#include <functional>

class QProgressBar;

namespace platform {
class Timer;
}

namespace admin {

// Counts the tick; on the first, runs read, stops the timer and sets the count back to 0.
void CaptureTick(int& step, QProgressBar* counter, platform::Timer& timer,
                 const std::function<void()>& read);

}  // namespace admin
