#pragma once
// The tray menu on the main window: hands the desktop's frmTray the main window's transport,
// labels and visibility (the icon, the menu's Tag and hide/show item, the items the connect
// sequence enables). The program serves it to the main window as its tray-menu neighbour.

#include "ui/control_face.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;

namespace ui {
class Form;
}
namespace base {
class RconTransport;
}

namespace core {
class TrayMenu;
}  // namespace core

namespace app {

// The face's controls, each by its type and its name on the main window (ui/control_face.h).
#define REZUV_TRAY_WINDOW_CONTROLS(X) \
    X(QLabel, lblAppNamer)            \
    X(QLabel, lblAppShortNamer)       \
    X(QLabel, lblAppVersionr)         \
    X(QLabel, lblWebsiter)            \
    X(QLineEdit, txtQuoteMark)

// What the tray menu uses of the main window; the program fills it.
struct TrayWindowControls {
    // The main window: its services, forms and GameTag (the Tag).
    ui::Form& window;
    base::RconTransport& transport;
    REZUV_FACE_CONTROLS(TrayWindowControls, REZUV_TRAY_WINDOW_CONTROLS)
    std::function<void()> hideOrMinimise;
    std::function<void(bool restoreMinimised)> showFromTray;
};
#undef REZUV_TRAY_WINDOW_CONTROLS

std::unique_ptr<core::TrayMenu> MakeTrayMenu(const TrayWindowControls& main);

}  // namespace app
