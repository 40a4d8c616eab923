#include "reply_capture.h"

#include "platform/clock.h"

#include <QProgressBar>

namespace admin {

void CaptureTick(int& step, QProgressBar* counter, platform::Timer& timer, base::Ticket& capture,
                 const std::function<void(const base::CaptureReply&)>& read,
                 const std::function<void(const base::CaptureReply&)>& unanswered) {
    // Read at the tick after its query, though the query went a moment after its own tick.
    const base::CaptureReply* reply = capture.readAtTick();
    if (capture.active() && !reply)
        return;
    counter->setValue(++step);
    // A tick that came while an earlier tick's read was running.
    if (step != 1)
        return;
    const base::CaptureReply taken = reply ? *reply : base::CaptureReply{};
    capture.release();
    read(taken);
    timer.setEnabled(false);
    step = 0;
    counter->setValue(0);
    // After the count is back: the box lets ticks run.
    if (unanswered && taken.sent && !taken.replied)
        unanswered(taken);
}

}  // namespace admin
