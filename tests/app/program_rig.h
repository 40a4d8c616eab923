#pragma once
// The whole program on the simulated world, put together by the very Program that main.cpp runs,
// with test doubles in place of the tray, HTTP, processes, secret store and instance lock. It
// starts the way the program starts, through the profile window, with settings that go straight
// to the main window.

#include "support/main_window_rig.h"

#include "app/program.h"
#include "core/profiles/frm_profiles.h"

#include <gtest/gtest.h>

class ProgramRig : public MainWindowWorld {
public:
    ProgramRig() {
        setPref("Settings", "Version", "9.1");
        setPref("Settings", "FirstTimeStartup", "0");
        setPref("Settings", "DontShowProfilesOnStartup", "1");
    }

    // The program's start; the main window it showed, or null when it showed none.
    core::frmMain* start() {
        if (!program.start())
            return nullptr;
        world.clock.flushEvents();
        auto* shown = main();
        return shown && shown->isVisible() ? shown : nullptr;
    }

    core::frmMain* main() const override {
        return forms.find<core::frmMain>(QLatin1String(core::frmMain::kName));
    }
    core::frmProfiles* profiles() const {
        return forms.find<core::frmProfiles>(QLatin1String(core::frmProfiles::kName));
    }

    // The start, then a connect to the server added before; the main window, or null when either
    // failed.
    core::frmMain* startConnected() {
        core::frmMain* window = start();
        return window && fillAndConnect() ? window : nullptr;
    }

    // Last, so the windows go before the services they use.
    app::Program program{world.services};
    ui::Forms& forms = program.forms();
};
