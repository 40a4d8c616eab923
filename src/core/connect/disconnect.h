#pragma once
// Disconnect: the main window back in the not-connected state, the channel closed, the console
// timers off and the chat monitor's UCON client ended. Sends nothing to the server.

namespace core {

struct ConnectControls;

void RunDisconnect(const ConnectControls& main);

// Ends the UCON client this copy started, if it runs, and with it the chat monitor's timer.
void EndUconClient(const ConnectControls& main);

}  // namespace core
