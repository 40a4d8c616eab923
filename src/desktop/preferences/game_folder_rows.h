#pragma once
// The four rows of the preferences' game folder page: the open dialog's title and filter, the
// client program and the [Directory] key of its folder. The page's controls, the game's heading
// among them, are rows of the window's table of controls, in this order.

#include "catalogue/preference_keys.h"

#include <QString>

#include <optional>
#include <span>

namespace desktop {

struct GameFolderRow {
    const char* dialogTitle;
    const char* filterName;
    const char* program;
    const catalogue::PrefKey& key;
};

// Call of Duty, United Offensive, Call of Duty 2, Call of Duty 4.
std::span<const GameFolderRow> GameFolderRows();

// The folder of a chosen file, with its closing separator, when the file is the row's program
// (its name matched without regard to case); nothing for any other file.
std::optional<QString> FolderOfProgram(const QString& chosenFile, const QString& program);

}  // namespace desktop
