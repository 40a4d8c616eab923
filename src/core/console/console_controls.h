#pragma once
// What the console's parts use of the main window: the command line and the connection fields,
// the console box, its Clear button and the Console menu's items, the two console timers, the
// transport and what the slash commands do to the window. The assembly fills it from the main
// window.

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

struct ConsoleControls {
    // The main window: its services, GameTag (the Tag), focus and visibility; the parts are its
    // children.
    ui::Form& window;
    base::RconTransport& transport;
    TrayMenu& trayMenu;
    // The visible console's text and ReplyBuffer.
    base::ConsoleBuffer& console;
    base::ConsoleBuffer& ReplyBuffer;

    QComboBox* cbCommand;
    QLineEdit* txtServerIP;
    QLineEdit* txtServerPORT;
    QLineEdit* txtServerRCON;
    QLineEdit* txtServerNAME;
    QLabel* lblAppNamer;
    QLabel* lblAppVersionr;

    ui::ConsoleBox* txtConsole;
    QPushButton* cmdConsoleClear;
    QAction* mnuConsoleClear;
    QAction* mnuConsoleColorChange;
    QAction* mnuConsoleColorDefault;
    QAction* mnuConsoleCopy;
    QAction* mnuConsoleSelectAll;

    platform::Timer& tmrConsoleClear;
    platform::Timer& tmrConsoleStatus;

    // The main window's own operations: its outer size in twips, the console's back colour and
    // the program's one shutdown.
    std::function<void(int widthTwips, int heightTwips)> setOuterSize;
    std::function<void(const QColor& color)> setConsoleBackColor;
    std::function<void(bool waitForClient)> Shutdown;
};

}  // namespace core
