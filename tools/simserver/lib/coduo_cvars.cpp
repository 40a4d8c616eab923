// Call of Duty: United Offensive 1.51, an expansion of Call of Duty: what its server holds besides,
// or otherwise than, the Call of Duty rows (vehicles, battle ranks, its new gametypes).
#include "cvar_defaults.h"

namespace simserver {

namespace {

// Of the names this table adds to the Call of Duty rows, only scr_battlerank carries this bit. The
// other rows with it replace ones that were listed already.
constexpr unsigned kInfo = kCvarServerInfo;
// Repeated on the replacing rows because a replacement brings its own flags. A version row without
// it would become settable from the console.
constexpr unsigned kRom = kCvarReadOnly;
// The sv_maxclients row needs it again for the same reason: without it, a new player limit would
// apply at once instead of waiting for a map load.
constexpr unsigned kLatch = kCvarLatched;

// These rows have to be loaded after the Call of Duty ones, or the older values would win. A
// repeated name is overwritten in place and keeps its position in the store, while a new one is
// added at the end. So gamename stays where the earlier layer put it in serverinfo, and
// scr_battlerank follows the earlier rows. A name left out keeps its Call of Duty value:
// g_gametype remains dm, which is also the gametype the rotation here starts with.
const CvarDefault kRows[] = {
    {"gamename", "CoD:United Offensive", kInfo | kRom},
    {"version", "CoD:United Offensive MP 1.51 build win-x86 Jul 27 2005", kRom},
    {"shortversion", "1.51", kInfo | kRom},
    {"protocol", "22", kInfo | kRom},
    {"sv_hostname", "CoDUOHost", kInfo},
    {"mapname", "mp_arnhem", kInfo | kRom},
    {"sv_maprotation",
     "gametype dm map mp_arnhem map mp_foy gametype ctf map mp_kursk map mp_uo_stanjel",
     kCvarPlain},
    {"sv_maxclients", "24", kInfo | kLatch},
    {"scr_motd", "Welcome to a United Offensive server", kCvarPlain},
    {"g_inactivityspectator", "0", kCvarPlain},
    {"scr_drophealth", "1", kCvarPlain},
    {"scr_shellshock", "1", kCvarPlain},
    {"scr_battlerank", "1", kInfo},
    {"sv_obituary", "1", kCvarPlain},
    {"sv_night", "0", kCvarPlain},
    {"cg_tracerchanceLMG", "0.2", kCvarPlain},
    {"cg_tracerwidthLMG", "4", kCvarPlain},
    {"cg_tracerlengthLMG", "160", kCvarPlain},
    {"cg_tracerNightScale", "0.5", kCvarPlain},
    {"scr_allow_MG30cal", "1", kCvarPlain},
    {"scr_allow_bazooka", "1", kCvarPlain},
    {"scr_allow_gewehr43", "1", kCvarPlain},
    {"scr_allow_mg34", "1", kCvarPlain},
    {"scr_allow_panzerschreck", "1", kCvarPlain},
    {"scr_allow_svt40", "1", kCvarPlain},
    {"scr_allow_dp28", "1", kCvarPlain},
    {"scr_allow_flamethrower", "1", kCvarPlain},
    {"scr_allow_pistols", "1", kCvarPlain},
    {"scr_allow_grenades", "1", kCvarPlain},
    {"scr_allow_smoke", "1", kCvarPlain},
    {"scr_allow_satchel", "1", kCvarPlain},
    {"scr_allow_artillery", "1", kCvarPlain},
    {"scr_allow_flak88", "1", kCvarPlain},
    {"scr_allow_willyjeep", "1", kCvarPlain},
    {"scr_allow_horch", "1", kCvarPlain},
    {"scr_allow_gaz67b", "1", kCvarPlain},
    {"scr_allow_sherman", "1", kCvarPlain},
    {"scr_allow_panzeriv", "1", kCvarPlain},
    {"scr_allow_t34", "1", kCvarPlain},
    {"scr_allow_elefant", "1", kCvarPlain},
    {"scr_allow_su152", "1", kCvarPlain},
    {"scr_bas_scorelimit", "200", kCvarPlain},
    {"scr_bas_timelimit", "20", kCvarPlain},
    {"scr_bas_roundlimit", "7", kCvarPlain},
    {"scr_bas_roundlength", "5", kCvarPlain},
    {"scr_bas_startrounddelay", "3", kCvarPlain},
    {"scr_bas_endrounddelay", "3", kCvarPlain},
    {"scr_bas_respawn_wave_time", "25", kCvarPlain},
    {"scr_bas_clearscoreeachround", "0", kCvarPlain},
    {"scr_ctf_scorelimit", "200", kCvarPlain},
    {"scr_ctf_timelimit", "20", kCvarPlain},
    {"scr_ctf_roundlimit", "7", kCvarPlain},
    {"scr_ctf_roundlength", "4", kCvarPlain},
    {"scr_ctf_startrounddelay", "3", kCvarPlain},
    {"scr_ctf_endrounddelay", "3", kCvarPlain},
    {"scr_ctf_showoncompass", "1", kCvarPlain},
    {"scr_dom_scorelimit", "200", kCvarPlain},
    {"scr_dom_timelimit", "20", kCvarPlain},
    {"scr_dom_roundlimit", "7", kCvarPlain},
    {"scr_dom_roundlength", "5", kCvarPlain},
    {"scr_dom_startrounddelay", "3", kCvarPlain},
    {"scr_dom_endrounddelay", "3", kCvarPlain},
    {"scr_dom_respawn_wave_time", "25", kCvarPlain},
    {"scr_dom_clearscoreeachround", "0", kCvarPlain},
};

}  // namespace

// Returns just this layer. On its own it lacks names such as g_gametype and scr_killcam, which
// come from the Call of Duty table.
std::span<const CvarDefault> codUoCvars() {
    return kRows;
}

}  // namespace simserver
