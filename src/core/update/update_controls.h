#pragma once
// What the update check, the Help menu and the updater's start use of the main window: the two
// update timers, the notice in the menu bar and its blink state, the Help items, the hidden
// name, version and address labels, the tray menu and the program's one shutdown. The assembly
// fills it from the main window.

#include <functional>

class QAction;
class QLabel;
class QProgressBar;
class QString;

namespace platform {
class Timer;
}
namespace ui {
class Form;
}

namespace core {

class TrayMenu;

struct UpdateControls {
    // The main window: its services and forms; the parts are its children.
    ui::Form& window;
    TrayMenu& trayMenu;

    platform::Timer& tmrCheckUpdate;
    platform::Timer& tmrCheckUpdateFlash;
    QAction* mnuCheckUpdate;
    QProgressBar* pbCheckUpdate;
    QLabel* lblNewVersion;
    // The phase of the blinking notice: "1" or "0".
    QString& UpdateBlinkState;

    QLabel* lblAppNamer;
    QLabel* lblAppVersionr;
    QLabel* lblWebsiter;
    QLabel* lblWebsiteForumr;

    QAction* mnuHelpVisitWebsite;
    QAction* mnuHelpVisitForum;
    QAction* mnuHelpDonate;
    QAction* mnuHelpFMR;
    QAction* mnuHelpBugReport;
    QAction* mnuHelpManual;
    QAction* mnuHelpUpdater;
    QAction* mnuHelpInfo;
    QAction* mnuMainSponsor;

    std::function<void(bool waitForClient)> Shutdown;
};

}  // namespace core
