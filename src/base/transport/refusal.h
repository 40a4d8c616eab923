#pragma once
// Why an action of the admin did not take effect.

namespace base {

enum class Refusal {
    // Nothing went: what it would have sent could change the command, or a field is missing.
    NotSent,
    // It went, and the server's answer says it did not take it.
    ByServer,
    // Nothing went: the channel is closed.
    NotConnected,
    // The program keeps no record of it: the local ban list cannot hold what went, or a list
    // refuses an entry (the Messaging Center's Add).
    NotKept,
    // What it needed of the server got no answer, also when asked again: it was not carried
    // out.
    Unanswered,
};

}  // namespace base
