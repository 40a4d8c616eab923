#pragma once
// The one box every window shows when an action of the admin did not take effect, titled for
// what happened: the program kept it back, the server refused it, there is no connection, or it
// went but is not recorded.

#include "lang/texts.h"

#include <QString>

namespace platform {
struct Services;
}

namespace base {

enum class Refusal {
    // Nothing went: what it would have sent could change the command, or a field is missing.
    NotSent,
    // It went, and the server's answer says it did not take it.
    ByServer,
    // Nothing went: the channel is closed.
    NotConnected,
    // It went, but the program keeps no record of it (the local ban list cannot hold it).
    NotKept,
};

// why's %1, when it has one, becomes detail, and its %2 second, as they stand (a "%" in them is
// kept).
void ShowRefused(const platform::Services& services, Refusal what, const lang::Text& why,
                 const QString& detail = QString(), const QString& second = QString());

}  // namespace base
