/*
 * Keeps one constant row per game and hands the rows out by reference, one by its Game value or
 * all as a span. The table has static storage, so those references and the span stay valid for the
 * whole run. The cvarLayers places hold functions, not cvars: building the table stores addresses
 * and calls nothing. Code that walks them must test for null first, as CoD fills two places of
 * three.
 */
#include "game_traits.h"

#include <array>

namespace simserver {

namespace {

// The first pair of refusals goes with the rconpassword cvar of CoD and CoDUO, the second with the
// rcon_password cvar of CoD2 and CoD4.
constexpr const char* kQ3BadPassword = "Bad rconpassword.\n";
constexpr const char* kQ3NoPassword = "No rconpassword set on the server.\n";
constexpr const char* kDvarBadPassword = "Invalid password.\n";
constexpr const char* kDvarNoPassword =
    "The server must set 'rcon_password' for clients to use 'rcon'.\n";

// The packet sizes are the servers' redirect buffers: MAX_MSGLEN less the header room on the
// first three, CoD4's much smaller print buffer. All four throttle rcon: a request within 500 ms
// of the one before is dropped, whoever sent it.
const std::array<GameTraits, 4> kGames = {{
    {.game = Game::CoD,
     .tag = "cod",
     .passwordCvar = "rconpassword",
     .badPassword = kQ3BadPassword,
     .noPassword = kQ3NoPassword,
     .replyStyle = CvarReplyStyle::Quake3,
     .domainLines = false,
     .nameColourReset = false,
     .guidWidth = 6,
     .chunkSize = 16368,
     .throttle = true,
     .mapsListed = true,
     .mapExtension = "bsp",
     .cvarLayers = {&commonCvars, &codCvars, nullptr}},
    {.game = Game::CoDUO,
     .tag = "coduo",
     .passwordCvar = "rconpassword",
     .badPassword = kQ3BadPassword,
     .noPassword = kQ3NoPassword,
     .replyStyle = CvarReplyStyle::Quake3,
     .domainLines = false,
     .nameColourReset = false,
     .guidWidth = 6,
     .chunkSize = 16368,
     .throttle = true,
     .mapsListed = true,
     .mapExtension = "bsp",
     .cvarLayers = {&commonCvars, &codCvars, &codUoCvars}},
    {.game = Game::CoD2,
     .tag = "cod2",
     .passwordCvar = "rcon_password",
     .badPassword = kDvarBadPassword,
     .noPassword = kDvarNoPassword,
     .replyStyle = CvarReplyStyle::Dvar,
     .domainLines = false,
     .nameColourReset = true,
     .guidWidth = 6,
     .chunkSize = 16368,
     .throttle = true,
     .mapsListed = true,
     .mapExtension = "d3dbsp",
     .cvarLayers = {&commonCvars, &dvarCvars, &cod2Cvars}},
    {.game = Game::CoD4,
     .tag = "cod4",
     .passwordCvar = "rcon_password",
     .badPassword = kDvarBadPassword,
     .noPassword = kDvarNoPassword,
     .replyStyle = CvarReplyStyle::Dvar,
     .domainLines = true,
     .nameColourReset = true,
     .guidWidth = 32,
     .chunkSize = 2032,
     .throttle = true,
     .mapsListed = false,
     .mapExtension = "d3dbsp",
     .cvarLayers = {&commonCvars, &dvarCvars, &cod4Cvars}},
}};

}  // namespace

const GameTraits& traitsOf(Game game) {
    // Matches on the row's own game field, so the rows may stand in another order than the
    // enumerators.
    for (const GameTraits& traits : kGames) {
        if (traits.game == game)
            return traits;
    }
    // A Game value without a row gets CoD's, the first; a new enumerator therefore needs its own
    // row above.
    return kGames.front();
}

std::span<const GameTraits> allGameTraits() {
    return kGames;
}

}  // namespace simserver
