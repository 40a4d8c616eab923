// Call of Duty 1.5: the cvars a freshly started dedicated server holds besides the common ones, as
// its admin tools read them. The gametype limits are those a stock server.cfg sets.
#include "cvar_defaults.h"

namespace simserver {

namespace {

// Without this bit a cvar can still be read and set by name but is missing from serverinfo, as
// with scr_motd and the gametype limits here.
constexpr unsigned kInfo = kCvarServerInfo;
// Guards against the console, not against later layers: loading a row of the same name replaces
// value, default and flags, even of a read-only cvar.
constexpr unsigned kRom = kCvarReadOnly;
// Used for g_gametype and sv_maxclients, whose new values wait for the next map load. Setting one
// back to its running value drops the waiting change.
constexpr unsigned kLatch = kCvarLatched;

// These rows also lie under United Offensive's, so a change here reaches that server too unless
// its own table repeats the name. Its sv_maxclients of 24 replaces the 20 here, while g_gametype
// has no row there and stays dm. The store links no names to each other: setkillcam and
// scr_killcam are separate cvars that merely start with the same value, and setting one leaves the
// other alone. Among the weapon switches only scr_allow_fg42 starts at 0.
const CvarDefault kRows[] = {
    {"gamename", "Call of Duty", kInfo | kRom},
    {"version", "CoD MP 1.5 build win-x86 Jun 15 2004", kRom},
    {"shortversion", "1.5", kInfo | kRom},
    {"protocol", "6", kInfo | kRom},
    {"sv_hostname", "CoDHost", kInfo},
    {"mapname", "mp_harbor", kInfo | kRom},
    {"g_gametype", "dm", kInfo | kLatch},
    {"sv_maprotation",
     "gametype dm map mp_harbor map mp_carentan gametype tdm map mp_depot map mp_brecourt",
     kCvarPlain},
    {"rconpassword", "", kCvarPlain},
    {"sv_maxclients", "20", kInfo | kLatch},
    {"sv_maxRate", "0", kCvarPlain},
    {"scr_motd", "Welcome to a Call of Duty server", kCvarPlain},
    {"g_teamname_allies", "", kCvarPlain},
    {"g_teamname_axis", "", kCvarPlain},
    {"g_allowvotetypemap", "1", kCvarPlain},
    {"g_allowvotegametype", "1", kCvarPlain},
    {"g_allowvotekick", "1", kCvarPlain},
    {"g_allowvoteclientkick", "1", kCvarPlain},
    {"g_allowvotemaprotate", "1", kCvarPlain},
    {"g_allowvotemap", "1", kCvarPlain},
    {"g_allowvotemaprestart", "1", kCvarPlain},
    {"g_allowvotetempbanuser", "1", kCvarPlain},
    {"g_allowvotetempbanclient", "1", kCvarPlain},
    {"g_timeoutsAllowed", "0", kCvarPlain},
    {"g_timeoutLength", "90", kCvarPlain},
    {"g_timeoutRecovery", "10", kCvarPlain},
    {"g_timeoutBank", "180", kCvarPlain},
    {"scr_friendlyfire", "0", kInfo},
    {"scr_killcam", "1", kInfo},
    // The names the match set-ups of the first two games take for killcam, friendly fire and
    // team icons.
    {"setkillcam", "1", kCvarPlain},
    {"setfriendlyfire", "0", kCvarPlain},
    {"setdrawfriend", "1", kCvarPlain},
    {"scr_freelook", "1", kCvarPlain},
    {"scr_spectatefree", "1", kCvarPlain},
    {"scr_spectateenemy", "0", kCvarPlain},
    {"scr_forcerespawn", "0", kCvarPlain},
    {"scr_allow_m1carbine", "1", kCvarPlain},
    {"scr_allow_m1garand", "1", kCvarPlain},
    {"scr_allow_springfield", "1", kCvarPlain},
    {"scr_allow_thompson", "1", kCvarPlain},
    {"scr_allow_bar", "1", kCvarPlain},
    {"scr_allow_kar98k", "1", kCvarPlain},
    {"scr_allow_kar98ksniper", "1", kCvarPlain},
    {"scr_allow_mp40", "1", kCvarPlain},
    {"scr_allow_mp44", "1", kCvarPlain},
    {"scr_allow_fg42", "0", kCvarPlain},
    {"scr_allow_panzerfaust", "1", kCvarPlain},
    {"scr_allow_enfield", "1", kCvarPlain},
    {"scr_allow_enfieldsniper", "1", kCvarPlain},
    {"scr_allow_sten", "1", kCvarPlain},
    {"scr_allow_bren", "1", kCvarPlain},
    {"scr_allow_nagant", "1", kCvarPlain},
    {"scr_allow_nagantsniper", "1", kCvarPlain},
    {"scr_allow_ppsh", "1", kCvarPlain},
    {"scr_dm_scorelimit", "50", kCvarPlain},
    {"scr_dm_timelimit", "20", kCvarPlain},
    {"scr_tdm_scorelimit", "150", kCvarPlain},
    {"scr_tdm_timelimit", "20", kCvarPlain},
    {"scr_teamscorepenalty", "0", kCvarPlain},
    {"scr_sd_scorelimit", "6", kCvarPlain},
    {"scr_sd_timelimit", "20", kCvarPlain},
    {"scr_sd_roundlimit", "11", kCvarPlain},
    {"scr_sd_roundlength", "4", kCvarPlain},
    {"scr_sd_graceperiod", "15", kCvarPlain},
    {"scr_re_scorelimit", "6", kCvarPlain},
    {"scr_re_timelimit", "20", kCvarPlain},
    {"scr_re_roundlimit", "11", kCvarPlain},
    {"scr_re_roundlength", "4", kCvarPlain},
    {"scr_re_graceperiod", "15", kCvarPlain},
    {"scr_re_showcarrier", "1", kCvarPlain},
    {"scr_bel_scorelimit", "60", kCvarPlain},
    {"scr_bel_timelimit", "20", kCvarPlain},
    {"scr_hq_scorelimit", "350", kCvarPlain},
    {"scr_hq_timelimit", "20", kCvarPlain},
};

}  // namespace

// Hands out a view of the static rows without copying them. CvarStore::load makes its own strings
// from them, so values changed at run time never reach this table.
std::span<const CvarDefault> codCvars() {
    return kRows;
}

}  // namespace simserver
