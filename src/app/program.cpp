#include "program.h"

#include "admin/chat/chat_setup.h"
#include "admin/register_windows.h"
#include "app/admin_attachments.h"
#include "app/chat_window_link.h"
#include "app/keys_window_link.h"
#include "app/tray_window_link.h"
#include "core/assembly/core_windows.h"
#include "core/assembly/main_window_parts.h"
#include "core/connect/disconnect.h"
#include "core/main/frm_main.h"
#include "core/profiles/frm_profiles.h"
#include "core/services/chat_monitor.h"
#include "core/services/shortcut_keys.h"
#include "core/services/tray_menu.h"
#include "desktop/assembly/desktop_windows.h"
#include "maps/register_windows.h"
#include "platform/services.h"
#include "settings/register_windows.h"
#include "ui/forms.h"

namespace app {

namespace {

admin::CommunicationControls communicationControls(core::frmMain& main) {
    admin::CommunicationControls panel;
    panel.cbCommunicationSay = main.cbCommunicationSay;
    panel.cmdCommunicationSend = main.cmdCommunicationSend;
    panel.cmdCommunicationSendPM = main.cmdCommunicationSendPM;
    panel.cbCommunicationPlayerList = main.cbCommunicationPlayerList;
    panel.cmdCommunicationLoad = main.cmdCommunicationLoad;
    panel.cmdCommunicationAdd = main.cmdCommunicationAdd;
    panel.cmdCommunicationPlayerInfo = main.cmdCommunicationPlayerInfo;
    panel.txtIngameChat = main.txtIngameChat;
    return panel;
}

TrayWindowControls trayControls(core::frmMain& main) {
    core::frmMain* window = &main;
    return TrayWindowControls{
        .window = main,
        .transport = main.transport(),
        .lblAppNamer = main.lblAppNamer,
        .lblAppShortNamer = main.lblAppShortNamer,
        .lblAppVersionr = main.lblAppVersionr,
        .lblWebsiter = main.lblWebsiter,
        .txtQuoteMark = main.txtQuoteMark,
        .hideOrMinimise = [window] { window->hideOrMinimise(); },
        .showFromTray = [window](bool restore) { window->showFromTray(restore); },
    };
}

KeysWindowControls keysControls(core::frmMain& main) {
    core::frmMain* window = &main;
    return KeysWindowControls{
        .window = main,
        .transport = main.transport(),
        .trayMenu = main.trayMenu(),
        .mnuExtraShortkeys = main.mnuExtraShortkeys,
        .sb1 = main.sb1,
        .lblAppShortNamer = main.lblAppShortNamer,
        .lblAppVersionr = main.lblAppVersionr,
        .lblWebsiter = main.lblWebsiter,
        .EnableShortcutKeys = [window] { core::EnableShortcutKeys(*window); },
        .DisableShortcutKeys = [window] { core::DisableShortcutKeys(*window); },
        .hideOrMinimise = [window] { window->hideOrMinimise(); },
        .showFromTray = [window](bool restore) { window->showFromTray(restore); },
    };
}

ChatWindowControls chatControls(core::frmMain& main) {
    core::frmMain* window = &main;
    return ChatWindowControls{
        .window = main,
        .transport = main.transport(),
        .lblAppShortNamer = main.lblAppShortNamer,
        .lblAppVersionr = main.lblAppVersionr,
        .txtIngameChat = main.txtIngameChat,
        .tmrIngameChat = main.tmrIngameChat,
        .CurrentProfile = [window] { return window->CurrentProfile(); },
        .endUconClient = [window] { core::EndUconClient(core::ConnectControlsOf(*window)); },
    };
}

}  // namespace

const std::vector<Subsystem>& Program::subsystems() {
    static const std::vector<Subsystem> list = {
        // The main window comes with the neighbouring subsystems' services and the
        // administration's parts that work on its own controls.
        {"core",
         [](ui::Forms& forms, Links& links) {
             admin::AdminLink& admin = links.admin;
             core::RegisterCoreWindows(forms, Neighbours(), [&admin](core::frmMain& main) {
                 AttachAdministration(communicationControls(main), admin, main);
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
    neighbours.trayMenu = [](core::frmMain& main) { return MakeTrayMenu(trayControls(main)); };
    neighbours.pingMeter = [](core::frmMain& main) -> std::unique_ptr<core::PingMeter> {
        return std::make_unique<MainPingMeter>(main);
    };
    // None when the program's services take no global keys.
    neighbours.shortcutKeys = [](core::frmMain& main) -> std::unique_ptr<core::ShortcutKeys> {
        platform::GlobalKeys* keys = main.services().keys;
        if (!keys)
            return nullptr;
        return MakeShortcutKeys(keysControls(main), *keys);
    };
    neighbours.chatMonitor = [](core::frmMain& main) {
        return MakeChatMonitor(chatControls(main));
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
    return m_forms.load(QLatin1String(core::frmProfiles::kName)) != nullptr;
}

}  // namespace app
