#pragma once
// The tick of a window's reply capture: a timer started with a listing's capture, whose first
// tick after the reply was read hands it to the window once. Its step counter (a hidden progress
// bar) keeps a tick that comes while that read still runs from reading again. And the one judge's
// word on a listing's reply: a list the server refused is no empty list.

#include "base/transport/request.h"

#include <functional>

class QProgressBar;

namespace base {
class RconTransport;
}

namespace platform {
class Timer;
struct Services;
}  // namespace platform

namespace admin {

// A tick that comes before the reply was read (the query waited its turn on the wire) waits for
// the next. Then counts the tick; on the first, gives the capture up, stops the timer and sets
// the count back to 0, and runs read with its reply when the query went. One that never went
// (not connected) reads nothing: the transport said why.
void CaptureTick(int& step, QProgressBar* counter, platform::Timer& timer, base::Ticket& capture,
                 const std::function<void(const base::CaptureReply&)>& read);

// Where a listing that was not read is said: the box of the window the admin waits on, or one
// console line.
enum class SaidIn { Box, Console };

// The reply to the listing command, judged: true when the server listed what it holds (an empty
// list included). Otherwise what the window shows stays as it was, and why is said once: for a
// refusal the server's words (the refusal box, or one console line), else that no list came
// (and whether it was asked again). A listing that never went says nothing more.
bool ListingTaken(base::RconTransport& transport, const platform::Services& services,
                  const QString& command, const base::CaptureReply& reply, SaidIn where);

}  // namespace admin
