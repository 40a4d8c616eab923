#pragma once
// The tick of a window's reply capture: a timer started with a listing's capture, whose first
// tick after the reply was read hands it to the window once. Its step counter (a hidden progress
// bar) keeps a tick that comes while that read still runs from reading again. And what a window
// says of a list the server did not give.

#include "base/transport/rcon_transport.h"
#include "base/transport/request.h"

#include <functional>

class QProgressBar;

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

// What a listing's window says when the server did not list what it holds (a refused list is no
// empty list): a refusal with the server's words, or that no list came and whether it was asked
// again, where the window asks (base::RconTransport::judge).
base::Said ListingSaid(const QString& command, base::SaidIn where);

}  // namespace admin
