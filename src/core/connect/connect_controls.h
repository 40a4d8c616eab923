#pragma once
// What the connect sequence, Disconnect and the game display use of the main window: its
// connection fields and buttons, the pictures and labels that follow the game, the game menus,
// the timers, the transport and the chat monitor's operations. The assembly fills it from the
// main window.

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

    QLineEdit* txtServerIP;
    QLineEdit* txtServerPORT;
    QLineEdit* txtServerRCON;
    QLineEdit* txtServerNAME;
    QPushButton* cmdConnect;
    QPushButton* cmdDisconnect;
    QAction* mnuFileConnect;
    QAction* mnuFileDisconnect;
    QLabel* imgServerType;
    QLabel* lblServerStatus;
    QProgressBar* pbConnectProcess;
    QCheckBox* ckColorNames;
    MainStatusBar* sb1;

    QLabel* lblAppNamer;
    QLabel* lblAppVersionr;
    QLabel* lblGame;
    QLabel* imgGame;
    LineControl* lineSubGame;
    QPushButton* cmdOptionsSettings;
    QPushButton* cmdOptionsMaps;
    QPushButton* cmdOptionsGametype;
    QPushButton* cmdOptionsPB;
    QPushButton* cmdFastRestartMap;
    QAction* mnuJoinGameJoinServer;
    QAction* mnuOptionsPunkbuster;
    QAction* mnuOptionsWarCenter;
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

}  // namespace core
