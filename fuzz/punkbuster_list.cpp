// PunkBuster's player list and bad-name list as the console holds them, and the PunkBuster
// commands built from a row. Properties: any text is read without fault; every slot and entry
// number read is digits; every command built from a row's name, GUID, address, slot or number,
// with typed reasons, is one command to the server.
#include "fuzz_support.h"

#include "admin/model/player_checks.h"
#include "admin/model/punkbuster_commands.h"
#include "admin/model/punkbuster_lists.h"

namespace pb = admin::punkbuster;

namespace {

void requireOneCommand(const admin::CommandPlan& plan, const char* property) {
    if (plan.sends())
        fuzz::require(fuzz::commandsIn(plan.command) == 1, property, plan.command);
}

// Whose commands an input builds: a row's commands depend on that row alone, so more rows cover
// nothing more, and building every command for each of a long list's rows made the target slow.
constexpr int kPlannedRows = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString reason = fuzz::text(input, 40);
    const QString minutes = fuzz::text(input, 8);
    const QString console = fuzz::rest(input);

    int planned = 0;
    for (const admin::PunkBusterPlayer& player : admin::ParsePunkBusterPlayers(console)) {
        fuzz::require(admin::IsClientNumber(player.slot), "a player read has a slot number",
                      player.slot);
        if (planned++ >= kPlannedRows)
            continue;
        requireOneCommand(pb::PlanKick({player.name, minutes, reason, reason}),
                          "a kick is one command");
        requireOneCommand(pb::PlanBan(player.name, reason, reason), "a ban is one command");
        const pb::BoxTarget picked = pb::TargetOfBox(player.name, player, {player});
        requireOneCommand(pb::PlanKick(picked, minutes, reason, reason),
                          "the kick of a picked row is one command");
        const admin::CommandPlan ban = pb::PlanBan(picked, reason, reason);
        fuzz::require(!ban.sends() || ban.command.startsWith("pb_sv_Ban " + player.slot + u' '),
                      "a picked row is banned by its slot, not its name", ban.command);
        requireOneCommand(pb::PlanGuidBan(player.guid, player.name, player.address, reason),
                          "a GUID ban is one command");
        requireOneCommand(pb::PlanScreenshot(player.slot), "a screenshot is one command");
        requireOneCommand(pb::PlanGuidUnban(player.guid), "a GUID unban is one command");
    }
    planned = 0;
    for (const admin::PunkBusterBadName& entry : admin::ParsePunkBusterBadNames(console)) {
        fuzz::require(admin::IsClientNumber(entry.number), "an entry read has a number",
                      entry.number);
        fuzz::require(entry.name != QLatin1String("*DELETED*"), "no deleted entry is listed");
        if (planned++ >= kPlannedRows)
            continue;
        requireOneCommand(pb::PlanBadNameDelete(entry.number), "a deletion is one command");
        requireOneCommand(pb::PlanBadNameAdd(entry.seconds, entry.name),
                          "a bad name is one command");
    }
    return 0;
}
