// frmDialogGeneral's read-back: the cvars in the order queried, each with the controls it
// fills. The first 20 are all that Call of Duty 2 and 4 are asked.
#include "settings/model/tables.h"

namespace settings {

namespace {

using enum ReadBackRule;

// The order is part of the contract with shortRunQueries in the General window's table. Row 20 is
// sv_privateClients, read in step 40, where a short run decides to end. A row inserted above it
// would push it out of the short run unless that number grows too. All 33 rows make a run of 2 *
// 33 + 1 = 67 steps. In a Switch row the button for 1 comes first: "0" marks the second, while an
// answer that is no number marks the first.
constexpr ReadBackRow kReadBack[] = {
    {"sv_hostname", Text, {"txtServername"}},
    {"sv_maxclients", Text, {"txtSlots"}},
    {"sv_minPing", Text, {"txtMinPing"}},
    {"sv_maxPing", Text, {"txtMaxPing"}},
    {"sv_maxRate", Text, {"txtMaxRate"}},
    {"scr_motd", Text, {"txtMotd"}},
    {"g_password", Text, {"txtServerPassword"}},
    {"rconPassword", Text, {"txtRconPassword"}, {}, {}, "rcon_Password"},
    {"sv_allowdownload", Switch, {"cmdAllowDownloadON", "cmdAllowDownloadOFF"}},
    {"sv_allowAnonymous", Switch, {"cmdAllowAnonymousYES", "cmdAllowAnonymousNO"}},
    {"sv_pure", Switch, {"cmdPureYES", "cmdPureNO"}},
    // One value, both pairs: the General page's and the Voting page's.
    {"g_allowvote", Switch, {"cmdVoteON", "cmdVoteOFF"}, {"cmdAllowVoteON", "cmdAllowVoteOFF"}},
    {"sv_cheats", Switch, {"cmdCheatCodesON", "cmdCheatCodesOFF"}},
    {"sv_floodProtect", Switch, {"cmdFPON", "cmdFPOFF"}},
    {"sv_reconnectlimit", Text, {"txtReconnectLimit"}},
    {"sv_kickbantime", Text, {"txtKickBanTime"}},
    {"g_deadChat", Switch, {"cmdDeadChatON", "cmdDeadChatOFF"}},
    {"sv_disableClientConsole", Switch, {"cmdConsoleChatENABLED", "cmdConsoleChatDISABLED"}},
    {"sv_privatePassword", Text, {"txtPvtSlotPass"}},
    {"sv_privateClients", Text, {"txtPvtSlotNumber"}},
    {"g_allowvotetypemap", Switch, {"cmdVoteGandMON", "cmdVoteGandMOFF"}},
    {"g_allowvotegametype", Switch, {"cmdVoteGON", "cmdVoteGOFF"}},
    {"g_allowvotekick", Switch, {"cmdVoteNKickON", "cmdVoteNKickOFF"}},
    {"g_allowvoteclientkick", Switch, {"cmdVoteCKickON", "cmdVoteCKickOFF"}},
    {"g_allowvotemaprotate", Switch, {"cmdVoteNextON", "cmdVoteNextOFF"}},
    {"g_allowvotemap", Switch, {"cmdVoteMapON", "cmdVoteMapOFF"}},
    {"g_allowvotemaprestart", Switch, {"cmdVoteRestartON", "cmdVoteRestartOFF"}},
    {"g_allowvotetempbanuser", Switch, {"cmdVoteNBanON", "cmdVoteNBanOFF"}},
    {"g_allowvotetempbanclient", Switch, {"cmdVoteCBanON", "cmdVoteCBanOFF"}},
    {"g_timeoutsAllowed", Text, {"txtNumberTimeOut"}},
    {"g_timeoutLength", Text, {"txtLenghtTimeOut"}},
    {"g_timeoutRecovery", Text, {"txtTimeBetweenTimeOut"}},
    {"g_timeoutBank", Text, {"txtAmoutTimeOut"}},
};

}  // namespace

// Hands out a view of the constant array, not a copy. The array lives as long as the program, so
// the span may be stored, as the General window's table does.
std::span<const ReadBackRow> GeneralReadBack() {
    return kReadBack;
}

}  // namespace settings
