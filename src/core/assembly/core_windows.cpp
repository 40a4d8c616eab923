/*
 * Builds a main window, gives it its attachments in a fixed order, and registers the factory that
 * does so with the form registry. The connect part is attached first because both the console's
 * hooks and the Profiles List item call the sequence it returns. The caller's own attachment runs
 * last, on a window that already has all the core's parts.
 */
#include "core_windows.h"

#include "core/assembly/main_window_parts.h"
#include "core/assembly/startup_forms.h"
#include "core/connect/connect_sequence.h"
#include "core/main/frm_main.h"
#include "core/profiles/frm_profiles.h"
#include "ui/forms.h"

#include <QAction>

namespace core {

namespace {

// File > Profiles List: Disconnect, whether or not a connection stands, then the list.
void attachProfilesList(frmMain& main, ConnectSequence& connect) {
    // The window is the context object of the connection, so the handler goes away with it.
    QObject::connect(main.mnuFileProfilesList, &QAction::triggered, &main, [&main, &connect] {
        connect.Disconnect();
        if (auto* profiles = main.forms().load(QLatin1String(frmProfiles::kName)))
            static_cast<frmProfiles*>(profiles)->BackToList();
    });
}

}  // namespace

frmMain* CreateMainWindow(platform::Services& services, ui::Forms& forms, Neighbours neighbours,
                          const MainWindowAttachment& attach) {
    auto* main = new frmMain(services, forms, std::move(neighbours));
    ConnectSequence& connect = AttachConnect(*main);
    AttachConsole(*main, {[&connect] { connect.Connect(); }, [&connect] { connect.Disconnect(); }});
    AttachCommands(*main);
    AttachJoinGame(*main);
    AttachUpdateAndHelp(*main);
    attachProfilesList(*main, connect);
    // The default attachment is an empty std::function, and calling an empty one throws
    // std::bad_function_call.
    if (attach)
        attach(*main);
    return main;
}

void RegisterCoreWindows(ui::Forms& forms, Neighbours neighbours, MainWindowAttachment attach) {
    forms.registerForm(
        QLatin1String(frmMain::kName),
        [neighbours, attach = std::move(attach)](platform::Services& s, ui::Forms& f) -> ui::Form* {
            // The factory passes its captures on without moving them, so it can run again for
            // another window.
            return CreateMainWindow(s, f, neighbours, attach);
        });
    registerStartupForms(forms);
}

}  // namespace core
