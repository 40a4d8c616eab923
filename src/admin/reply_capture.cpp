#include "reply_capture.h"

#include "platform/clock.h"

#include <QProgressBar>

namespace admin {

void CaptureTick(int& step, QProgressBar* counter, platform::Timer& timer,
                 const std::function<void()>& read) {
    counter->setValue(++step);
    // A tick that came while an earlier tick's read was running.
    if (step != 1)
        return;
    read();
    timer.setEnabled(false);
    step = 0;
    counter->setValue(0);
}

}  // namespace admin
