// The servers' answer to "status", from which Kick Center takes its players, and the commands
// and say lines it builds from a player's row. Properties: any text is read without fault; every
// player read has a client number; every command built from a row, and every say line naming
// the player, is one command to the server.
#include "fuzz_support.h"

#include "admin/model/kick_actions.h"
#include "admin/model/player_checks.h"
#include "admin/model/status_reply.h"
#include "base/transport/admin_name.h"
#include "base/transport/rcon_text.h"
#include "base/transport/typed_value.h"

namespace {

// Whose commands an input builds, one action each (the input chooses the first): a row's commands
// depend on that row and action alone, so more rows cover nothing more, and building every action
// for each of a long reply's rows made the target slow.
constexpr int kPlannedPlayers = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString admin = fuzz::text(input, 30);
    const QString reason = fuzz::text(input, 60);
    const std::span<const admin::KickAction> actions = admin::KickActions();
    std::size_t next = input.ConsumeIntegralInRange<std::size_t>(0, actions.size() - 1);
    const QString reply = fuzz::rest(input);
    const bool sayable = base::AdminNameFits(admin) &&
                         base::CheckTypedValue(reason, false) == base::TypedValueProblem::None;

    int planned = 0;
    for (const admin::StatusPlayer& player : admin::ParseStatusReply(reply)) {
        fuzz::require(admin::IsClientNumber(player.num), "a player read has a client number",
                      player.num);
        if (planned++ >= kPlannedPlayers)
            continue;
        const admin::KickedPlayer kicked{player.num, base::StripColorCodes(player.name),
                                         player.address};
        const admin::KickAction& action = actions[next++ % actions.size()];
        const admin::KickPlan plan = admin::PlanKick(action, kicked);
        if (!plan.command.isEmpty()) {
            fuzz::require(fuzz::commandsIn(plan.command) == 1 && plan.command.count(u'"') == 2,
                          "a kick is one command with one quoted target", plan.command);
        }
        if (sayable) {
            const QString say = admin::KickAnnouncement(admin::SayableText(kicked.name),
                                                        action.verb, admin, reason);
            fuzz::require(fuzz::commandsIn(say) == 1, "a say line is one command", say);
        }
    }
    return 0;
}
