#pragma once
// The box that tells the admin an action sent nothing, and why, and the send of a plan that
// either goes out or shows that box.

#include "admin/model/command_plan.h"

#include <QString>

namespace base {
class RconTransport;
}

namespace platform {
struct Services;
}

namespace admin {

// why's %1, when it has one, becomes detail, and its %2 second, as they stand (a "%" in them is
// kept).
void ShowNotSent(platform::Services& services, const lang::Text& why,
                 const QString& detail = QString(), const QString& second = QString());
inline void ShowNotSent(platform::Services& services, const CommandPlan& plan) {
    ShowNotSent(services, *plan.refusal, plan.refusedText);
}

// SendCommand with the plan's command; false, after the box, when the plan refuses.
bool SendPlanned(base::RconTransport& transport, platform::Services& services,
                 const CommandPlan& plan);

}  // namespace admin
