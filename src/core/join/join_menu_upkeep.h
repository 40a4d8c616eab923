#pragma once
// What the Join game menu shows for a GameTag and the four game folders: the upkeep applied
// whenever the menu opens.

#include <QString>

#include <array>

namespace core {

struct JoinMenuState {
    bool joinServerEnabled = true;
    // Per game, in the order of GameClients(): the folder item's caption, empty and hidden
    // when that folder is not set.
    std::array<bool, 4> folderVisible{};
    std::array<QString, 4> folderCaption;
    bool separatorVisible = false;
};

// folders in the order of GameClients(), as Preferences.ini holds them.
JoinMenuState JoinMenuUpkeep(const QString& gameTag, const std::array<QString, 4>& folders);

}  // namespace core
