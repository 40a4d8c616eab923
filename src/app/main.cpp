// Wires the real services and starts the program.
#include "core/main/frm_main.h"
#include "core/profiles/frm_profiles.h"
#include "core/startup/startup_forms.h"
#include "platform/instance_lock.h"
#include "platform/paths.h"
#include "platform/qt_clock.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_tray.h"
#include "platform/qt_udp.h"
#include "platform/secret_store.h"
#include "platform/services.h"
#include "ui/forms.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rez-uvelvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("ReZ Uvelvane"));
    // The program lives on in the tray with no window shown; only its own shutdown ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    platform::QtClock clock;
    platform::QtDialogs dialogs;
    platform::QtUdpFactory udp;
    platform::QtTray tray;
    platform::KeyFileSecretStore secrets(platform::KeyFileSecretStore::defaultFolder());
    platform::FileInstanceLock instance(platform::FileInstanceLock::defaultPath());

    const QString exeDir = QCoreApplication::applicationDirPath();
    platform::Services services;
    services.clock = &clock;
    services.dialogs = &dialogs;
    services.udp = &udp;
    services.tray = &tray;
    services.secrets = &secrets;
    services.instance = &instance;
    services.folder = platform::ProgramFolder::locate(
        exeDir,
        platform::ProgramFolder::defaultTemplateDir(exeDir, QStringLiteral(REZUV_TEMPLATE_DIR)));
    services.quit = [] { QCoreApplication::quit(); };

    ui::Forms forms(services);
    forms.registerForm(
        QLatin1String(core::frmMain::kName),
        [](platform::Services& s, ui::Forms& f) -> ui::Form* { return new core::frmMain(s, f); });
    core::registerStartupForms(forms);
    // The profile window's load makes every start-up decision and shows the first window. It
    // unloads itself when the admin chose not to run a second copy: then the program ends here.
    if (!forms.load(QLatin1String(core::frmProfiles::kName)))
        return 0;
    return app.exec();
}
