#pragma once
// The tick of a window's reply capture: a timer started with a listing's capture, whose first
// tick after the reply was read hands it to the window once. Its step counter (a hidden progress
// bar) keeps a tick that comes while that read still runs from reading again.

#include "base/transport/request.h"

#include <functional>

class QProgressBar;

namespace platform {
class Timer;
}

namespace admin {

// A tick that comes before the reply was read (the query waited its turn on the wire) waits for
// the next. Then counts the tick; on the first, gives the capture up, runs read with its reply,
// stops the timer and sets the count back to 0; then, when the query went and no datagram came
// for it, runs unanswered with its reply (the window says the list was not read, and whether it
// was asked again).
void CaptureTick(int& step, QProgressBar* counter, platform::Timer& timer, base::Ticket& capture,
                 const std::function<void(const base::CaptureReply&)>& read,
                 const std::function<void(const base::CaptureReply&)>& unanswered = {});

}  // namespace admin
