#pragma once
// What the console's parts use of the main window: the command line and the connection fields,
// the console box, its Clear button and the Console menu's items, the two console timers, the
// transport and what the slash commands do to the window. The assembly fills it from the main
// window.

#include "ui/control_face.h"

#include <functional>

class QAction;
class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Timer;
}
namespace ui {
class ConsoleBox;
class Form;
}  // namespace ui

namespace base {
class ConsoleBuffer;
class RconTransport;
}  // namespace base

namespace core {

class TrayMenu;

// The face's controls, each by its type and its name on the main window (ui/control_face.h).
#define REZUV_CONSOLE_CONTROLS(X)      \
    X(QComboBox, cbCommand)            \
    X(QLineEdit, txtServerIP)          \
    X(QLineEdit, txtServerPORT)        \
    X(QLineEdit, txtServerRCON)        \
    X(QLineEdit, txtServerNAME)        \
    X(QLabel, lblAppNamer)             \
    X(QLabel, lblAppVersionr)          \
    X(ui::ConsoleBox, txtConsole)      \
    X(QPushButton, cmdConsoleClear)    \
    X(QAction, mnuConsoleClear)        \
    X(QAction, mnuConsoleColorChange)  \
    X(QAction, mnuConsoleColorDefault) \
    X(QAction, mnuConsoleCopy)         \
    X(QAction, mnuConsoleSelectAll)

struct ConsoleControls {
    // The main window: its services, GameTag (the Tag), focus and visibility; the parts are its
    // children.
    ui::Form& window;
    base::RconTransport& transport;
    TrayMenu& trayMenu;
    // The visible console's text and ReplyBuffer.
    base::ConsoleBuffer& console;
    base::ConsoleBuffer& ReplyBuffer;

    REZUV_FACE_CONTROLS(ConsoleControls, REZUV_CONSOLE_CONTROLS)

    platform::Timer& tmrConsoleClear;
    platform::Timer& tmrConsoleStatus;

    // The main window's own operations: its outer size in twips, the console's back colour and
    // the program's one shutdown.
    std::function<void(int widthTwips, int heightTwips)> setOuterSize;
    std::function<void(const QColor& color)> setConsoleBackColor;
    std::function<void(bool waitForClient)> Shutdown;
};
#undef REZUV_CONSOLE_CONTROLS

}  // namespace core
