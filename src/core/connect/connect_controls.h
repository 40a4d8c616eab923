#pragma once
// What the connect sequence, Disconnect and the game display use of the main window: its
// connection fields and buttons, the pictures and labels that follow the game, the game menus,
// the timers, the transport and the chat monitor's operations. The assembly fills it from the
// main window.

#include "ui/control_face.h"

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace platform {
class Timer;
class UdpChannel;
}  // namespace platform
namespace ui {
class Form;
}

namespace base {
class ConsoleBuffer;
class RconTransport;
}  // namespace base

namespace core {

class ImageList;
class LineControl;
class MainStatusBar;
class TrayMenu;

// The face's controls, each by its type and its name on the main window (ui/control_face.h).
#define REZUV_CONNECT_CONTROLS(X)      \
    X(QLineEdit, txtServerIP)          \
    X(QLineEdit, txtServerPORT)        \
    X(QLineEdit, txtServerRCON)        \
    X(QLineEdit, txtServerNAME)        \
    X(QPushButton, cmdConnect)         \
    X(QPushButton, cmdDisconnect)      \
    X(QAction, mnuFileConnect)         \
    X(QAction, mnuFileDisconnect)      \
    X(QLabel, imgServerType)           \
    X(QLabel, lblServerStatus)         \
    X(QProgressBar, pbConnectProcess)  \
    X(QCheckBox, ckColorNames)         \
    X(MainStatusBar, sb1)              \
    X(QLabel, lblAppNamer)             \
    X(QLabel, lblAppVersionr)          \
    X(QLabel, lblGame)                 \
    X(QLabel, imgGame)                 \
    X(LineControl, lineSubGame)        \
    X(QPushButton, cmdOptionsSettings) \
    X(QPushButton, cmdOptionsMaps)     \
    X(QPushButton, cmdOptionsGametype) \
    X(QPushButton, cmdOptionsPB)       \
    X(QPushButton, cmdFastRestartMap)  \
    X(QAction, mnuJoinGameJoinServer)  \
    X(QAction, mnuOptionsPunkbuster)   \
    X(QAction, mnuOptionsWarCenter)

struct ConnectControls {
    // The main window: its services, GameTag (the Tag), caption and input; the parts are its
    // children.
    ui::Form& window;
    base::RconTransport& transport;
    platform::UdpChannel* UDPClient;
    TrayMenu& trayMenu;
    // The visible console's text and ReplyBuffer.
    base::ConsoleBuffer& console;
    base::ConsoleBuffer& ReplyBuffer;

    REZUV_FACE_CONTROLS(ConnectControls, REZUV_CONNECT_CONTROLS)

    // Each game's Options submenu, in the order of GameTable().
    std::array<QAction*, 4> gameOptionsMenus;

    const ImageList& imgOverig;
    const ImageList& imgMain;
    const ImageList& menuPics;

    platform::Timer& tmrCOS;
    platform::Timer& tmrConnectProcess;
    platform::Timer& tmrConsoleClear;
    platform::Timer& tmrConsoleStatus;
    platform::Timer& tmrKillPBUcon;

    // The chat monitor's operations on the main window.
    std::function<void()> IngameChatCheck;
    std::function<void()> FillProcessList;
    // The console timers from the settings, as the sequence's last step starts them.
    std::function<void()> ArmConsoleTimers;
};
#undef REZUV_CONNECT_CONTROLS

}  // namespace core
