/*
 * Sends a planned command or shows why it was refused. The refusal comes first, so the admin is
 * not asked about a say line that cannot go out; true means handed to the transport, not obeyed by
 * the server.
 */
#include "not_sent_box.h"

#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "base/transport/send_checks.h"

namespace admin {

bool SendPlanned(base::RconTransport& transport, platform::Services& services,
                 const CommandPlan& plan, const std::optional<QString>& said) {
    if (!plan.sends()) {
        base::ShowRefused(services, base::Refusal::NotSent, *plan.refusal, plan.refusedText);
        return false;
    }
    if (said && !base::ConfirmSayLine(transport, services, *said, plan.command))
        return false;
    transport.sendJudged(plan.command);
    return true;
}

}  // namespace admin
