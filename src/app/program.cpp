#include "program.h"

#include "admin/chat/chat_setup.h"
#include "admin/register_windows.h"
#include "app/admin_attachments.h"
#include "app/chat_window_link.h"
#include "app/keys_window_link.h"
#include "app/main_window_faces.h"
#include "app/tray_window_link.h"
#include "base/profiles/secret_notice.h"
#include "base/transport/rcon_transport.h"
#include "core/assembly/core_windows.h"
#include "core/main/frm_main.h"
#include "core/profiles/frm_profiles.h"
#include "core/services/chat_monitor.h"
#include "core/services/shortcut_keys.h"
#include "core/services/tray_menu.h"
#include "desktop/assembly/desktop_windows.h"
#include "maps/register_windows.h"
#include "platform/clock.h"
#include "platform/secrets.h"
#include "platform/services.h"
#include "platform/stop_signals.h"
#include "settings/register_windows.h"
#include "ui/forms.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>

namespace app {

const std::vector<Subsystem>& Program::subsystems() {
    static const std::vector<Subsystem> list = {
        // The main window comes with the neighbouring subsystems' services and the
        // administration's parts that work on its own controls.
        {"core",
         [](ui::Forms& forms, Links& links) {
             admin::AdminLink& admin = links.admin;
             core::RegisterCoreWindows(forms, Neighbours(), [&admin](core::frmMain& main) {
                 AttachAdministration(CommunicationControlsOf(main), admin, main);
             });
         }},
        {"settings",
         [](ui::Forms& forms, Links& links) { settings::RegisterWindows(forms, links.main); }},
        {"maps", [](ui::Forms& forms, Links& links) { maps::RegisterWindows(forms, links.main); }},
        {"admin",
         [](ui::Forms& forms, Links& links) { admin::RegisterWindows(forms, links.admin); }},
        {"desktop",
         [](ui::Forms& forms, Links& links) {
             desktop::RegisterDesktopWindows(forms, links.desktop, links.desktop);
         }},
    };
    return list;
}

core::Neighbours Neighbours() {
    core::Neighbours neighbours;
    neighbours.trayMenu = [](core::frmMain& main) {
        return MakeTrayMenu(TrayWindowControlsOf(main));
    };
    neighbours.pingMeter = [](core::frmMain& main) -> std::unique_ptr<core::PingMeter> {
        return std::make_unique<MainPingMeter>(main);
    };
    // None when the program's services take no global keys.
    neighbours.shortcutKeys = [](core::frmMain& main) -> std::unique_ptr<core::ShortcutKeys> {
        platform::GlobalKeys* keys = main.services().keys;
        if (!keys)
            return nullptr;
        return MakeShortcutKeys(KeysWindowControlsOf(main), *keys);
    };
    neighbours.chatMonitor = [](core::frmMain& main) {
        return MakeChatMonitor(ChatWindowControlsOf(main));
    };
    return neighbours;
}

Program::Program(platform::Services& services) : m_services(services), m_forms(services) {
    Links links{m_mainLink, m_adminLink, m_desktopLink};
    for (const Subsystem& subsystem : subsystems())
        subsystem.registerWindows(m_forms, links);
}

bool Program::start() {
    admin::chat::RemoveLeftClientSettings(m_services);
    base::CheckKeyBeforeSealing(m_services);
    if (m_services.stopSignals)
        m_services.stopSignals->setOnStop([this](int) { stop(); });
    return m_forms.load(QLatin1String(core::frmProfiles::kName)) != nullptr;
}

void Program::stop() {
    // The main window's own shutdown, as File > Exit ends the program, without the farewell
    // line: whoever asked (a logout, a service stop) will not wait for the server's queue.
    if (auto* main = m_forms.find<core::frmMain>(QLatin1String(core::frmMain::kName))) {
        const QPointer<core::frmMain> window(main);
        if (!std::exchange(m_stopping, true) && !main->shuttingDown())
            finishWhatWent(*main);
        if (window)
            window->Shutdown();
        return;
    }
    // Before the main window there is no client of ours; what a killed run left goes all the
    // same.
    admin::chat::RemoveLeftClientSettings(m_services);
    if (m_services.quit)
        m_services.quit();
    else
        QCoreApplication::exit(0);
}

void Program::finishWhatWent(core::frmMain& main) {
    base::RconTransport& transport = main.transport();
    transport.windDown();
    if (transport.queue().idle())
        return;
    const QPointer<core::frmMain> window(&main);
    platform::Clock& clock = *m_services.clock;
    // At the bound the shutdown runs from the task itself: a box a record opened meanwhile runs
    // its loop inside this wait, and the program's end ends it.
    const platform::Clock::TaskId bound = clock.schedule(kStopWaitMs, [window] {
        if (window)
            window->Shutdown();
    });
    clock.waitUntil([&] { return !window || window->shuttingDown() || transport.queue().idle(); });
    clock.cancel(bound);
}

}  // namespace app
