#pragma once
// What a game's gametype window is made of: its tabs, its gametype buttons and the limit rows of
// each gametype's frame, with the window-level switches of the game.

#include "maps/model/placement.h"

#include <span>

namespace maps {

// One tab of ts1 and the frame it shows.
struct GametypeTab {
    const char* text;
    const char* frame;
};

// A button of frameGametype, top to bottom: "g_gametype " and the code, announced.
struct Gametype {
    const char* code;
    const char* button;
    const char* caption;
    const char* announcement;
};

enum class LimitKind {
    // A label, a text box whose text goes out as typed, and its Set button.
    Text,
    // A check box that sends "1" or "0", and its Set button.
    Check,
};

// One limit row of a gametype's frame, top to bottom. A text row's label is "lbl" and the Set
// button's name without its "cmd".
struct LimitRow {
    const char* frame;
    LimitKind kind;
    // The label's caption, or the check box's.
    const char* caption;
    const char* input;
    const char* setButton;
    // The command up to the value, its blank included.
    const char* prefix;
    // The text box's text at load; for a check box "1" (ticked) or "0".
    const char* design;
    // Twips from the row above; a row that opens a block of its own stands further down.
    int gap = 360;
};

struct GametypeCatalogue {
    const char* name;
    // Followed by " - " and the language's word for "Gametype".
    const char* gameTitle;
    const char* caption;
    // Tab 1 is "Gametype" and shows frameGametype.
    std::span<const GametypeTab> tabs;
    std::span<const Gametype> gametypes;
    std::span<const LimitRow> limits;
    Placement placement = Placement::CentreOnOwner;
    // Twips a wider window adds to its tab strip and frames, and moves the right column by.
    int extraWidth = 0;
};

}  // namespace maps
