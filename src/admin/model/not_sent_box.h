#pragma once
// The send of a plan that either goes out or shows the not-sent box, and why.

#include "admin/model/command_plan.h"

#include <QString>

#include <optional>

namespace base {
class RconTransport;
}

namespace platform {
struct Services;
}

namespace admin {

// SendCommand with the plan's command; false, after the box, when the plan refuses. With said,
// the text the players read of a say or tell line: false too when the admin, asked first of
// what the server cannot take, takes it back.
bool SendPlanned(base::RconTransport& transport, platform::Services& services,
                 const CommandPlan& plan, const std::optional<QString>& said = std::nullopt);

}  // namespace admin
