#pragma once
// What the update check, the Help menu and the updater's start use of the main window: the two
// update timers, the notice in the menu bar and its blink state, the Help items, the hidden
// name, version and address labels, the tray menu and the program's one shutdown. The assembly
// fills it from the main window.

#include "ui/control_face.h"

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

// The face's controls, each by its type and its name on the main window (ui/control_face.h).
#define REZUV_UPDATE_CONTROLS(X)    \
    X(QAction, mnuCheckUpdate)      \
    X(QProgressBar, pbCheckUpdate)  \
    X(QLabel, lblNewVersion)        \
    X(QLabel, lblAppNamer)          \
    X(QLabel, lblAppVersionr)       \
    X(QLabel, lblWebsiter)          \
    X(QLabel, lblWebsiteForumr)     \
    X(QAction, mnuHelpVisitWebsite) \
    X(QAction, mnuHelpVisitForum)   \
    X(QAction, mnuHelpDonate)       \
    X(QAction, mnuHelpFMR)          \
    X(QAction, mnuHelpBugReport)    \
    X(QAction, mnuHelpManual)       \
    X(QAction, mnuHelpUpdater)      \
    X(QAction, mnuHelpInfo)         \
    X(QAction, mnuMainSponsor)

struct UpdateControls {
    // The main window: its services and forms; the parts are its children.
    ui::Form& window;
    TrayMenu& trayMenu;

    platform::Timer& tmrCheckUpdate;
    platform::Timer& tmrCheckUpdateFlash;
    REZUV_FACE_CONTROLS(UpdateControls, REZUV_UPDATE_CONTROLS)
    // The phase of the blinking notice: "1" or "0".
    QString& UpdateBlinkState;

    std::function<void(bool waitForClient)> Shutdown;
};
#undef REZUV_UPDATE_CONTROLS

}  // namespace core
