#pragma once
// The ping meter until the desktop services bring their own: the check at load starts or stops
// tmrPing for the loaded profile and says so in panel 3; the measuring tick does nothing.

#include "core/services/ping_meter.h"

namespace core {

class frmMain;

class BasicPingMeter : public PingMeter {
public:
    explicit BasicPingMeter(frmMain& main) : m_main(main) {}

    void tmrCheckPingMeter_Timer() override;
    void tmrPing_Timer() override {}

private:
    frmMain& m_main;
};

}  // namespace core
