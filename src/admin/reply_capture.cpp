#include "reply_capture.h"

#include "admin/model/admin_texts.h"

#include "platform/clock.h"

#include <QProgressBar>

namespace admin {

void CaptureTick(int& step, QProgressBar* counter, platform::Timer& timer, base::Ticket& capture,
                 const std::function<void(const base::CaptureReply&)>& read) {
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
    timer.setEnabled(false);
    step = 0;
    counter->setValue(0);
    // After the count is back: a box the read shows lets ticks run.
    if (taken.sent)
        read(taken);
}

base::Said ListingSaid(const QString& command, base::SaidIn where) {
    return {.where = where,
            .names = command,
            .refused = &texts::kListKept,
            .unanswered = &texts::kListKept};
}

}  // namespace admin
