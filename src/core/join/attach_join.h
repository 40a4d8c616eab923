#pragma once
// The Join game menu, attached to a constructed main window: Join Server, the game folder items,
// "Set Directory's" and the items' upkeep when the menu opens.

namespace core {

struct JoinControls;

// The parts live as children of the window and go with it. Attach once per window.
void AttachJoinGame(const JoinControls& main);

}  // namespace core
