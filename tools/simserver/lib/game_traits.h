#pragma once
// What sets the four games' dedicated servers apart on the rcon channel: refusal texts, reply
// layouts, packet sizes, the throttle and the cvar tables they start with.

#include "cvar_defaults.h"
#include "sim_game_server.h"

#include <array>
#include <span>

namespace simserver {

enum class CvarReplyStyle {
    Quake3,  // "name" is:"value^7" default:"reset^7"
    Dvar,    // "name" is: "value^7" default: "reset^7", latched and domain on lines of their own
};

struct GameTraits {
    Game game;
    const char* tag;           // "cod", as the program's game tag and the simserver option
    const char* passwordCvar;  // the cvar that holds the rcon password
    const char* badPassword;
    const char* noPassword;
    CvarReplyStyle replyStyle;
    bool domainLines;      // a "  Domain is ..." line after every dvar reply
    bool nameColourReset;  // status rows end every name with ^7
    int guidWidth;         // width of the status guid column: 6 (a number) or 32 (hex)
    int chunkSize;         // reply payload per datagram
    bool throttle;         // drops a request that comes less than 500 ms after the last one
    bool mapsListed;       // maps are loose files that `dir maps/mp` lists
    const char* mapExtension;
    // The cvar tables the server loads, in order; unused places are null.
    std::array<std::span<const CvarDefault> (*)(), 3> cvarLayers;
};

const GameTraits& traitsOf(Game game);
std::span<const GameTraits> allGameTraits();

}  // namespace simserver
