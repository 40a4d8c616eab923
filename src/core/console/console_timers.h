#pragma once
// The two console timers of the main window: tmrConsoleClear empties the console at each tick,
// tmrConsoleStatus sends "status". The connect sequence, Disconnect and the preferences arm and
// stop them with the two functions below.

#include "core/console/console_controls.h"

#include <QObject>

namespace core {

struct ConsoleControls;

class ConsoleTimers : public QObject {
public:
    // A child of the main window; takes over the two timers' ticks.
    explicit ConsoleTimers(const ConsoleControls& main);

    void tmrConsoleClear_Timer();
    void tmrConsoleStatus_Timer();

private:
    const ConsoleControls m_main;
    // Set while a tick's send is under way: while its not-connected box stands open, later
    // ticks would only stack further boxes on it.
    bool m_statusSending = false;
};

// From [Console] ConsoleClear/ConsoleClearTime and ConsoleStatus/ConsoleStatusTime: "1" sets
// the interval from the seconds and starts the timer, "0" stops it, any other value leaves it.
// Nothing starts while GameTag is "noco". The connect sequence's last step and the preferences'
// Apply call it.
void ArmConsoleTimers(const ConsoleControls& main);
// Connect and Disconnect stop both.
void StopConsoleTimers(const ConsoleControls& main);

}  // namespace core
