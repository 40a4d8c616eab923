#pragma once
// The whole program on the simulated world, put together as main.cpp puts it: the same
// registrations, the main window's links to the settings, maps and administration windows, the
// communication panel attached to the main window, and test doubles in place of the tray, HTTP,
// processes, secret store and instance lock. It starts the way the program starts, through the
// profile window, with settings that go straight to the main window.

#include "support/program_stores.h"
#include "support/sim_world.h"

#include "admin/register_windows.h"
#include "app/admin_attachments.h"
#include "app/admin_window_link.h"
#include "app/main_window_link.h"
#include "core/assembly/core_windows.h"
#include "core/main/frm_main.h"
#include "core/profiles/frm_profiles.h"
#include "maps/register_windows.h"
#include "platform/recording_process_launcher.h"
#include "platform/sim_http.h"
#include "platform/sim_tray.h"
#include "settings/register_windows.h"
#include "ui/forms.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

class AppRig : public ProgramStores {
public:
    static constexpr quint16 kPort = 28960;

    AppRig() {
        world.services.tray = &tray;
        world.services.http = &http;
        world.services.process = &launcher;
        world.services.secrets = &secrets;
        world.services.instance = &lock;
        world.services.quit = [this] { ++quits; };
        world.setPref("Settings", "Version", "9.1");
        world.setPref("Settings", "FirstTimeStartup", "0");
        world.setPref("Settings", "DontShowProfilesOnStartup", "1");
        core::RegisterCoreWindows(
            forms, [this](core::frmMain& window) { app::AttachAdministration(window, adminLink); });
        settings::RegisterWindows(forms, link);
        maps::RegisterWindows(forms, link);
        admin::RegisterWindows(forms, adminLink);
    }

    // The program's start; the main window it showed, or null when it showed none.
    core::frmMain* start() {
        if (!forms.load(QLatin1String(core::frmProfiles::kName)))
            return nullptr;
        world.clock.flushEvents();
        auto* shown = main();
        return shown && shown->isVisible() ? shown : nullptr;
    }

    core::frmMain* main() const {
        return forms.find<core::frmMain>(QLatin1String(core::frmMain::kName));
    }
    core::frmProfiles* profiles() const {
        return forms.find<core::frmProfiles>(QLatin1String(core::frmProfiles::kName));
    }

    simserver::SimGameServer& addServer(simserver::Game game) {
        return world.addServer(game, QStringLiteral("pw"), QStringLiteral("127.0.0.1"), kPort);
    }

    // Fills the fields as the admin types them, clicks Connect and lets the sequence run to its
    // end; false when it did not end in time.
    bool connect(core::frmMain& window) {
        window.txtServerIP->setText(QStringLiteral("127.0.0.1"));
        window.txtServerPORT->setText(QString::number(kPort));
        window.txtServerRCON->setText(QStringLiteral("pw"));
        window.txtServerNAME->setText(QStringLiteral("Admin"));
        window.cmdConnect->click();
        return world.clock.runUntil(
            [&window] { return window.isEnabled() && !window.tmrConnectProcess.enabled(); }, 20000);
    }

    // The start, then a connect to the server added before; the main window, or null when either
    // failed.
    core::frmMain* startConnected() {
        core::frmMain* window = start();
        return window && connect(*window) ? window : nullptr;
    }

    bool channelOpen() const {
        return main() && main()->UDPClient->state() == platform::UdpChannel::State::Open;
    }

    SimWorld world;
    platform::SimTray tray;
    platform::SimHttp http{world.clock};
    platform::RecordingProcessLauncher launcher;
    int quits = 0;
    // Last, so the windows go before the services they use.
    ui::Forms forms{world.services};
    app::MainWindowLink link{forms};
    app::AdminWindowLink adminLink{link};
};
