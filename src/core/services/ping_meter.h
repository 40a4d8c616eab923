#pragma once
// What the main window uses of the ping meter: the one-shot check at load that starts or stops
// it for the loaded profile, and the measuring tick that writes status-bar panel 3.

namespace core {

class PingMeter {
public:
    virtual ~PingMeter() = default;

    // One tick of tmrCheckPingMeter.
    virtual void tmrCheckPingMeter_Timer() = 0;
    // One tick of tmrPing.
    virtual void tmrPing_Timer() = 0;
};

}  // namespace core
