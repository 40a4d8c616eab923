#pragma once
// How the program gives the main window its Connect and Disconnect.

namespace core {

class ConnectSequence;
struct ConnectControls;

// Creates the window's ConnectSequence (once; a second call returns the first), owned by the
// window.
ConnectSequence& AttachConnect(const ConnectControls& main);

}  // namespace core
