// Call of Duty 2 1.3: the dvars a freshly started dedicated server holds besides the common and the
// shared dvar ones, as its admin tools read them. The gametype limits are a stock server.cfg's.
#include "cvar_defaults.h"

namespace simserver {

namespace {

// Puts a row in the serverinfo listing. The flags are single bits, so rows combine them with |.
constexpr unsigned kInfo = kCvarServerInfo;
// Makes CvarStore::set refuse the name, so a console "set mapname" gets "mapname is read only."
// The store's load and force don't look at this flag and can still change the value.
constexpr unsigned kRom = kCvarReadOnly;
// Makes a different value wait until applyLatched: setting g_gametype from tdm to ctf leaves tdm
// running and stores ctf beside it.
constexpr unsigned kLatch = kCvarLatched;

// Values are text, numbers included, and each becomes both the running value and the default.
// Where a server prints domain lines, the default's look decides them: "30" reads as an integer,
// an empty text as any text, and "0" or "1" as a switch while the value is also 0 or 1. Names new
// to the store are added in row order, which is also the order serverinfo lists them in.
const CvarDefault kRows[] = {
    {"gamename", "Call of Duty 2", kInfo | kRom},
    {"version", "CoD2 MP 1.3 build pc_1.3_1_1 Mon May 01 2006 05:05:43PM win-x86", kRom},
    {"shortversion", "1.3", kInfo | kRom},
    {"protocol", "118", kInfo | kRom},
    {"sv_hostname", "CoD2Host", kInfo},
    {"mapname", "mp_toujane", kInfo | kRom},
    {"g_gametype", "tdm", kInfo | kLatch},
    {"sv_maprotation",
     "gametype tdm map mp_toujane map mp_burgundy gametype ctf map mp_carentan map mp_matmata",
     kCvarPlain},
    {"sv_maxclients", "20", kInfo | kLatch},
    {"sv_maxRate", "0", kCvarPlain},
    {"scr_motd", "Welcome to a Call of Duty 2 server", kCvarPlain},
    {"sv_voicequality", "1", kCvarPlain},
    {"g_teamname_allies", "", kCvarPlain},
    {"g_teamname_axis", "", kCvarPlain},
    {"scr_friendlyfire", "0", kInfo},
    {"scr_killcam", "1", kInfo},
    {"scr_freelook", "1", kCvarPlain},
    {"scr_spectatefree", "1", kCvarPlain},
    {"scr_spectateenemy", "0", kCvarPlain},
    {"scr_forcerespawn", "0", kCvarPlain},
    {"scr_allow_m1carbine", "1", kCvarPlain},
    {"scr_allow_m1garand", "1", kCvarPlain},
    {"scr_allow_springfield", "1", kCvarPlain},
    {"scr_allow_greasegun", "1", kCvarPlain},
    {"scr_allow_thompson", "1", kCvarPlain},
    {"scr_allow_bar", "1", kCvarPlain},
    {"scr_allow_kar98k", "1", kCvarPlain},
    {"scr_allow_g43", "1", kCvarPlain},
    {"scr_allow_kar98ksniper", "1", kCvarPlain},
    {"scr_allow_mp40", "1", kCvarPlain},
    {"scr_allow_mp44", "1", kCvarPlain},
    {"scr_allow_enfield", "1", kCvarPlain},
    {"scr_allow_enfieldsniper", "1", kCvarPlain},
    {"scr_allow_sten", "1", kCvarPlain},
    {"scr_allow_bren", "1", kCvarPlain},
    {"scr_allow_nagant", "1", kCvarPlain},
    {"scr_allow_svt40", "1", kCvarPlain},
    {"scr_allow_nagantsniper", "1", kCvarPlain},
    {"scr_allow_pps42", "1", kCvarPlain},
    {"scr_allow_ppsh", "1", kCvarPlain},
    {"scr_allow_shotgun", "1", kCvarPlain},
    {"scr_allow_fraggrenades", "1", kCvarPlain},
    {"scr_allow_smokegrenades", "1", kCvarPlain},
    {"scr_dm_scorelimit", "50", kCvarPlain},
    {"scr_dm_timelimit", "30", kCvarPlain},
    {"scr_tdm_scorelimit", "100", kCvarPlain},
    {"scr_tdm_timelimit", "30", kCvarPlain},
    {"scr_sd_scorelimit", "10", kCvarPlain},
    {"scr_sd_timelimit", "0", kCvarPlain},
    {"scr_sd_roundlimit", "0", kCvarPlain},
    {"scr_sd_roundlength", "4", kCvarPlain},
    {"scr_sd_bombtimer", "60", kCvarPlain},
    {"scr_sd_graceperiod", "15", kCvarPlain},
    {"scr_ctf_scorelimit", "5", kCvarPlain},
    {"scr_ctf_timelimit", "30", kCvarPlain},
    {"scr_hq_scorelimit", "450", kCvarPlain},
    {"scr_hq_timelimit", "30", kCvarPlain},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed. The array is
// static, so the span stays valid for the whole run.
std::span<const CvarDefault> cod2Cvars() {
    return kRows;
}

}  // namespace simserver
