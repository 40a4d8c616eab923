#pragma once
// What the main window uses of the in-game chat monitor, which follows the chat through the log
// of the PunkBuster UCON client.

namespace core {

class ChatMonitor {
public:
    virtual ~ChatMonitor() = default;

    // Starts or stops the monitor as the loaded profile's [IngameChat Settings] Enabled says;
    // nothing without a profile. Failures are ignored.
    virtual void IngameChatCheck() = 0;
    // One tick of the main window's tmrIngameChat.
    virtual void tmrIngameChat_Timer() = 0;
    // The kill walk took its end steps: the UCON client this copy started is ended, the log
    // reader stopped and its log deleted.
    virtual void clientEnded() = 0;
};

}  // namespace core
