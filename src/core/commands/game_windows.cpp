/*
 * Finds the name of a game's window by looking up the tag's row in a fixed table and then picking
 * the column for the kind of window. For example, "cod2" with GameWindow::Maps gives
 * "frmDialogCoD2Maps".
 */
#include "game_windows.h"

namespace core {

namespace {

struct Row {
    const char* gameTag;
    const char* settings;
    const char* maps;
    const char* gametype;
};

// Call of Duty 4's gametype window is named with a small c.
constexpr Row kGameWindows[] = {
    {"cod", "frmDialogCoD", "frmDialogCoDMaps", "frmDialogCoDGametype"},
    {"coduo", "frmDialogCoDUO", "frmDialogCoDUOMaps", "frmDialogCoDUOGametype"},
    {"cod2", "frmDialogCoD2", "frmDialogCoD2Maps", "frmDialogCoD2Gametype"},
    {"cod4", "frmDialogCoD4", "frmDialogCoD4Maps", "frmDialogcoD4Gametype"},
};

}  // namespace

std::optional<QString> GameWindowFor(const QString& gameTag, GameWindow window) {
    for (const Row& row : kGameWindows) {
        // The comparison is exact and case-sensitive, so "CoD2" matches no row.
        if (gameTag != QLatin1String(row.gameTag))
            continue;
        switch (window) {
            case GameWindow::Settings:
                return QLatin1String(row.settings);
            case GameWindow::Maps:
                return QLatin1String(row.maps);
            case GameWindow::Gametype:
                return QLatin1String(row.gametype);
        }
    }
    // Reached when no row has the tag, which includes an empty tag; callers must expect no name.
    return std::nullopt;
}

}  // namespace core
