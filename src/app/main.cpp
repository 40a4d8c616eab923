// Wires the real services into the program and starts it.
#include "app/app_identity.h"
#include "app/program.h"
#include "base/program_identity.h"
#include "platform/icmp_echo.h"
#include "platform/instance_lock.h"
#include "platform/paths.h"
#include "platform/posix_stop_signals.h"
#include "platform/qt_child_processes.h"
#include "platform/qt_clock.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_host_lookup.h"
#include "platform/qt_http.h"
#include "platform/qt_process_launcher.h"
#include "platform/qt_tray.h"
#include "platform/qt_udp.h"
#include "platform/secret_store.h"
#include "platform/services.h"
#include "platform/system_routes.h"
#include "platform/thread_file_writer.h"
#include "platform/x11_global_keys.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app::SetApplicationIdentity();
    // The program lives on in the tray with no window shown; only its own shutdown ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    platform::QtClock clock;
    platform::QtDialogs dialogs;
    platform::QtUdpFactory udp;
    platform::SystemRoutes routes;
    platform::QtTray tray;
    platform::QtHttp http;
    platform::QtProcessLauncher process;
    platform::QtChildProcesses children;
    platform::IcmpEchoService echo(&process);
    platform::QtHostLookup lookup;
    platform::KeyFileSecretStore secrets(platform::KeyFileSecretStore::defaultFolder());
    platform::FileInstanceLock instance(platform::FileInstanceLock::defaultPath());
    // Made before the program and gone after it: the snapshots its windows handed over are
    // written before the program ends.
    platform::ThreadFileWriter files;
    // Taken before any window: a logout from here on ends the program through its shutdown.
    platform::PosixStopSignals stopSignals;
    const std::unique_ptr<platform::GlobalKeys> keys = platform::CreateDesktopGlobalKeys();

    const QString exeDir = QCoreApplication::applicationDirPath();
    platform::Services services;
    services.clock = &clock;
    services.dialogs = &dialogs;
    services.udp = &udp;
    services.routes = &routes;
    services.tray = &tray;
    services.files = &files;
    services.http = &http;
    services.process = &process;
    services.children = &children;
    services.uconClient = platform::HelperProgram(
        exeDir, QDir(exeDir).filePath(QStringLiteral(REZUV_UCON_CLIENT_DIR)),
        QLatin1String(base::kUconClientName));
    services.echo = &echo;
    services.lookup = &lookup;
    services.secrets = &secrets;
    services.instance = &instance;
    services.keys = keys.get();
    services.stopSignals = &stopSignals;
    const QString templateDir = platform::ProgramFolder::templateDir(
        exeDir, QStringLiteral(REZUV_BUILD_MARK), QStringLiteral(REZUV_TEMPLATE_DIR));
    services.folder =
        platform::ProgramFolder::locate(exeDir, templateDir, [&templateDir](const QString& root) {
            // Said once: the folder now holds a Preferences.ini and is not seeded again.
            qWarning(
                "No program folder template at %s: the new program folder %s starts with the "
                "program's defaults alone (no word lists, no window sizes).",
                qPrintable(QDir::toNativeSeparators(templateDir)),
                qPrintable(QDir::toNativeSeparators(root)));
        });
    // exit() rather than quit(): a quit request asks every window to close first, and the main
    // window's close box would hide it to the tray instead of letting the program end.
    // A quit asked before the event loop runs (a signal while the first windows load) would be
    // lost: exec() starts afresh. It is kept and read before the loop starts.
    bool quitAsked = false;
    services.quit = [&quitAsked] {
        quitAsked = true;
        QCoreApplication::exit(0);
    };

    app::Program program(services);
    // The profile window's load makes every start-up decision and shows the first window. It
    // unloads itself when the admin chose not to run a second copy: then the program ends here.
    if (!program.start() || quitAsked)
        return 0;
    return app.exec();
}
