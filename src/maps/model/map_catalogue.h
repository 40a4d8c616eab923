#pragma once
// What a game's maps window is made of: its stock maps (one row per map button, in the order the
// window sets captions and compares the running map) and the window-level switches of the game.

#include <span>

namespace maps {

// One stock map: its two buttons on the Maps page and its picture.
struct MapRow {
    // As the server names the map; "map " or "devmap " and this is the command.
    const char* code;
    const char* button;
    const char* pictureButton;
    // Index in the window's picture list, from 1.
    int picture;
    // What the picture button puts under the picture.
    const char* label;
    // Said in game before the change; none sends the change at once.
    const char* announcement;
    // Place on the Maps page: column and row of the button grid, from 1.
    int column;
    int row;
    // Twips; a few long codes have wider buttons.
    int width = 1575;
};

// A gametype of the rotation editor's drop-down list: what it shows, what the entry gets.
struct RotationGametype {
    const char* display;
    const char* code;
};

enum class RotationMaps {
    // The maps the server lists as installed, read at each load while connected.
    Installed,
    // The catalogue's own codes, at every load, connected or not.
    Stock,
};

struct MapCatalogue {
    const char* name;
    const char* caption;
    // Followed by the language's word for "Maps".
    const char* titlePrefix;
    // The admin's own map pictures lie in Maps/<pictureFolder>, or in Maps itself: two games
    // give the same code to different maps.
    const char* pictureFolder;
    std::span<const MapRow> rows;
    // The picture of a running map that no row names: the last of the list.
    int unknownPicture;
    bool fastRestart;
    // The extension of the game's map files, its dot included (".bsp"). The Retrieve Maps tab
    // lists the maps folder's files of that extension; none: the window has no such tab.
    const char* installedMapsExtension;
    RotationMaps rotationMaps;
    std::span<const RotationGametype> rotationGametypes;
    // The load ends by emptying the console and sending "status".
    bool statusAtLoad;
    // Twips a taller window adds to its tab strip and pages (and moves the bottom row down by).
    int extraHeight = 0;
    // Twips the rotation editor's lists grow by, and its controls below them move down by.
    int rotationListGrowth = 0;
    int rotationLowerShift = 0;
};

}  // namespace maps
