/*
 * Holds one fixed row per known game and finds a row by the name the server reports.
 */
#include "game_table.h"

#include "core/main/frm_main.h"

#include <array>

namespace core {

namespace {

using Item = TrayMenu::Item;

// The row order is also the order of gameOptionsMenus, so a row moved or added here needs the same
// change there.
const std::array<GameRow, 4> kGames = {{
    {"Call of Duty", "cod", "Call of Duty ", 1, " - Call of Duty", &frmMain::mnuOptionsCoD,
     Item::mnuTrayCoD, false, true},
    {"CoD:United Offensive", "coduo", "Call of Duty: UO ", 2, " - Call of Duty United Offensive",
     &frmMain::mnuOptionsCoDUO, Item::mnuTrayCoDUO, false, true},
    {"Call of Duty 2", "cod2", "Call of Duty 2 ", 3, " - Call of Duty 2", &frmMain::mnuOptionsCoD2,
     Item::mnuTrayCoD2, true, true},
    {"Call of Duty 4", "cod4", "Call of Duty 4 ", 4, " - Call of Duty 4", &frmMain::mnuOptionsCoD4,
     Item::mnuTrayCoD4, true, false},
}};

}  // namespace

std::span<const GameRow> GameTable() {
    return kGames;
}

// The whole text must match, so "Call of Duty 2" does not stop at the "Call of Duty" row.
const GameRow* FindGame(QStringView gamename) {
    for (const GameRow& row : kGames) {
        if (gamename == QLatin1String(row.gamename))
            return &row;
    }
    return nullptr;
}

}  // namespace core
