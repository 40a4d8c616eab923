#pragma once
// The program put together once: the window registry with every subsystem's windows, and the
// links that hand those windows the main window. main.cpp runs it on the real services; the road
// tests run the very same on the simulated world.

#include "app/admin_window_link.h"
#include "app/desktop_window_link.h"
#include "app/main_window_link.h"
#include "core/services/neighbours.h"
#include "ui/forms.h"

#include <cstdint>
#include <vector>

namespace platform {
struct Services;
}

namespace app {

// What a subsystem's windows may be handed of the main window.
struct Links {
    MainWindowLink& main;
    AdminWindowLink& admin;
    DesktopWindowLink& desktop;
};

// A subsystem as the program registers it: its name and the registration of its windows.
struct Subsystem {
    const char* name;
    void (*registerWindows)(ui::Forms& forms, Links& links);
};

// The services of the neighbouring subsystems the main window is built with: the tray menu, the
// ping meter and the global shortcut keys of the desktop services.
core::Neighbours Neighbours();

class Program {
public:
    explicit Program(platform::Services& services);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Every subsystem of the program, in the order they are registered.
    static const std::vector<Subsystem>& subsystems();

    // Clears what a killed run left that must not stay, then loads the profile window, whose
    // load makes every start-up decision and shows the first window. False when it unloaded itself
    // (the admin chose not to run a second copy): then the program ends.
    bool start();

    ui::Forms& forms() { return m_forms; }

    // A request from outside to end the program (SIGTERM, SIGHUP, SIGINT): the shutdown of
    // File > Exit without its questions and its farewell, so our UCON client and its settings go
    // with it. A request whose command already went is read to its end first (at most
    // kStopWaitMs), so what the server took is recorded; nothing more goes. A second request
    // meanwhile ends the program at once.
    void stop();

    // The longest reply wait a window asks (base::Request::kReplyWaitMs) of a request that went
    // before the stop, and room for the real clock's slack.
    static constexpr std::int64_t kStopWaitMs = 1500;

private:
    // Nothing more goes; what went is read to its end, while events run, until it has or the
    // main window's shutdown began meanwhile; after kStopWaitMs the shutdown begins.
    void finishWhatWent(core::frmMain& main);

    platform::Services& m_services;
    ui::Forms m_forms;
    MainWindowLink m_mainLink{m_forms};
    AdminWindowLink m_adminLink{m_mainLink};
    DesktopWindowLink m_desktopLink{m_mainLink};
    bool m_stopping = false;
};

}  // namespace app
