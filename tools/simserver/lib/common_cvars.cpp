// The cvars every one of the four servers holds with the same default.
// The games' own tables come after it and may replace a row.
#include "cvar_defaults.h"

namespace simserver {

namespace {

constexpr unsigned kInfo = kCvarServerInfo;
constexpr unsigned kRom = kCvarReadOnly;
const CvarDefault kRows[] = {
    {"dedicated", "2", kRom},
    {"sv_maprotationcurrent", "", kCvarPlain},
    {"g_password", "", kCvarPlain},
    {"sv_privatePassword", "", kCvarPlain},
    {"sv_privateClients", "0", kInfo},
    {"sv_punkbuster", "1", kInfo},
    {"sv_minPing", "0", kInfo},
    {"sv_maxPing", "0", kInfo},
    {"sv_allowDownload", "1", kCvarPlain},
    {"sv_allowAnonymous", "0", kInfo},
    {"sv_pure", "1", kInfo},
    {"sv_cheats", "0", kCvarPlain},
    {"sv_floodProtect", "1", kInfo},
    {"sv_reconnectlimit", "3", kCvarPlain},
    {"sv_kickBanTime", "300", kCvarPlain},
    {"g_banIPs", "", kCvarPlain},
    {"sv_disableClientConsole", "0", kCvarPlain},
    {"sv_fps", "20", kCvarPlain},
    {"fs_game", "", kInfo},
    {"g_deadChat", "0", kCvarPlain},
    {"g_allowvote", "1", kCvarPlain},
    {"scr_teambalance", "0", kCvarPlain},
    {"scr_drawfriend", "1", kCvarPlain},
    {"logfile", "0", kCvarPlain},
};

}  // namespace

std::span<const CvarDefault> commonCvars() {
    return kRows;
}

}  // namespace simserver
