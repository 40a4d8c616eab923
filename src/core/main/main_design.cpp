/*
 * Holds the fixed positions of the main window's controls as one constant table and hands it out
 * as a span. Each place is relative to its container, so nested entries add up: txtServerIP at
 * 120, its box at 120 and frameConnection at 120 put the field 360 twips from the client area's
 * left edge.
 */
#include "main_design.h"

namespace core {

namespace {

// A width of 0 marks a label sized by its text. lblServerStatus and pbConnectProcess overlap at
// top 960, both ending at 9975.
constexpr DesignPlace kPlaces[] = {
    // On the window's client area.
    {"frameConnection", 120, 120, 7575, 1095},
    {"cmdConnect", 7800, 240, 1095, 405},
    {"cmdDisconnect", 8880, 240, 1095, 405},
    {"imgServerType", 7800, 765, 405, 435},
    {"lblServerStatus", 8400, 960, 1575, 255},
    {"pbConnectProcess", 7800, 960, 2175, 255},
    {"lblGame", 10500, 3130, 0, 195},

    // frameConnection's box and its controls.
    {"frameConnectionBox", 120, 240, 7335, 735},
    {"lblServerIP", 120, 120, 1005, 195},
    {"txtServerIP", 120, 360, 1815, 285},
    {"lblServerPORT", 1920, 120, 0, 195},
    {"txtServerPORT", 1920, 360, 855, 285},
    {"lblServerRCON", 3240, 120, 0, 195},
    {"txtServerRCON", 3240, 360, 1815, 285},
    {"lblCommunicationName", 5400, 120, 0, 195},
    {"txtServerNAME", 5400, 345, 1815, 285},

    // frameMapOptions' box.
    {"frameMapOptionsBox", 120, 240, 4935, 375},
    {"cmdRestartMap", 0, 120, 1575, 255},
    {"cmdFastRestartMap", 1680, 120, 1575, 255},
    {"cmdMapRotate", 3360, 120, 1575, 255},

    // frameCommunication's box; the combo boxes are as high as the control makes them.
    {"frameCommunicationBox", 120, 240, 3015, 2415},
    {"cbCommunicationSay", 0, 120, 3015, 315},
    {"cmdCommunicationSend", 0, 480, 1335, 375},
    {"cmdCommunicationSendPM", 1440, 480, 1575, 375},
    {"cbCommunicationPlayerList", 0, 1080, 3015, 315},
    {"cmdCommunicationLoad", 0, 1560, 1575, 255},
    {"cmdCommunicationAdd", 1680, 1560, 1335, 255},
    {"cmdCommunicationPlayerInfo", 0, 2040, 3015, 375},
};

}  // namespace

// The span points at a constant with static lifetime, so callers may keep it.
std::span<const DesignPlace> MainDesignPlaces() {
    return kPlaces;
}

}  // namespace core
