// The dvars Call of Duty 2 and 4 share with the same default: voice chat, time-outs and
// inactivity.
#include "cvar_defaults.h"

namespace simserver {

namespace {

constexpr unsigned kInfo = kCvarServerInfo;
const CvarDefault kRows[] = {
    {"rcon_password", "", kCvarPlain},     {"sv_timeout", "240", kCvarPlain},
    {"sv_zombietime", "2", kCvarPlain},    {"sv_voice", "0", kInfo},
    {"g_inactivity", "0", kCvarPlain},     {"g_inactivityspectator", "0", kCvarPlain},
    {"g_no_script_spam", "0", kCvarPlain}, {"g_antilag", "1", kCvarPlain},
    {"voice_deadChat", "0", kCvarPlain},   {"voice_global", "0", kCvarPlain},
    {"voice_localEcho", "0", kCvarPlain},  {"winvoice_mic_mute", "1", kCvarPlain},
};

}  // namespace

std::span<const CvarDefault> dvarCvars() {
    return kRows;
}

}  // namespace simserver
