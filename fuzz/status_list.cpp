// The servers' answer to "status", from which Kick Center takes its players, and the commands
// and say lines it builds from a player's row. Properties: any text is read without fault; every
// player read has a client number; every command built from a row, and every say line naming
// the player, is one command to the server.
#include "fuzz_support.h"

#include "admin/kick_actions.h"
#include "admin/player_checks.h"
#include "admin/status_reply.h"
#include "base/transport/admin_name.h"
#include "base/transport/rcon_text.h"
#include "base/transport/typed_value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString admin = fuzz::text(input, 30);
    const QString reason = fuzz::text(input, 60);
    const QString reply = fuzz::rest(input);

    for (const admin::StatusPlayer& player : admin::ParseStatusReply(reply)) {
        fuzz::require(admin::IsClientNumber(player.num), "a player read has a client number",
                      player.num);
        const admin::KickedPlayer kicked{player.num, core::StripColorCodes(player.name),
                                         player.address};
        for (const admin::KickAction& action : admin::KickActions()) {
            const admin::KickPlan plan = admin::PlanKick(action, kicked);
            if (!plan.command.isEmpty()) {
                fuzz::require(fuzz::commandsIn(plan.command) == 1 && plan.command.count(u'"') == 2,
                              "a kick is one command with one quoted target", plan.command);
            }
            if (core::AdminNameFits(admin) &&
                core::CheckTypedValue(reason, false) == core::TypedValueProblem::None) {
                const QString say = admin::KickAnnouncement(admin::SayableText(kicked.name),
                                                            action.verb, admin, reason);
                fuzz::require(fuzz::commandsIn(say) == 1, "a say line is one command", say);
            }
        }
    }
    return 0;
}
