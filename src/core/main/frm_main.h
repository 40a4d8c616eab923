#pragma once
// The main window frmMain: the connection fields, console, communication panel, option and map
// buttons, menus, status bar, the rcon socket and most timers, which every other window reaches
// by name. This class holds the controls, the load, the close box, the one shutdown and the
// layout; the attachments (connect, console, commands, join game, update and Help: see
// core/assembly/) and the other windows work on its public members.

#include "base/transport/console_buffer.h"
#include "core/main/game_tag.h"
#include "core/main/image_list.h"
#include "core/main/main_layout.h"
#include "core/services/neighbours.h"
#include "platform/clock.h"
#include "ui/form.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QColor;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabBar;

namespace catalogue {
class Prefs;
}
namespace platform {
class UdpChannel;
}
namespace ui {
class ConsoleBox;
}

namespace base {
class RconTransport;
}

namespace core {

class ChatMonitor;
class LineControl;
class MainStatusBar;
class OwnProcesses;
class PingMeter;
class ShortcutKeys;
class TrayMenu;

class frmMain : public ui::Form {
public:
    static constexpr char kName[] = "frmMain";

    frmMain(platform::Services& services, ui::Forms& forms, Neighbours neighbours = {});
    ~frmMain() override;

    // GameTag, the window's Tag: "noco", "cod", "coduo", "cod2" or "cod4".
    QString GameTag() const { return tag(); }
    void setGameTag(const QString& gameTag) { setTag(gameTag); }
    // CurrentProfile, the Tag of status-bar panel 5; empty without a profile.
    QString CurrentProfile() const;
    void setCurrentProfile(const QString& profile);

    base::RconTransport& transport() { return *m_transport; }
    // The visible console's text (txtConsole shows it) and ReplyBuffer.
    base::ConsoleBuffer& console() { return m_console; }
    base::ConsoleBuffer& ReplyBuffer() { return txtConsoleCommands; }
    TrayMenu& trayMenu() { return *m_trayMenu; }
    ChatMonitor& chatMonitor() { return *m_chatMonitor; }
    // Null when the program takes no global keys.
    ShortcutKeys* shortcutKeys() { return m_shortcutKeys.get(); }

    // The handlers of the window's own events and menus; each attachment holds its own.
    void Form_Load() override;
    void Form_Resize();
    // The close box and every other unload; cancel keeps the window.
    void Form_Unload(bool& cancel);
    void mnuFileExit_Click();
    // Runs after the item's tick was toggled (QAction::trigger).
    void mnuExtraAlwaysOnTop_Click();
    void ts1_Click();

    // The chat monitor's operations on this window.
    void IngameChatCheck();
    void FillProcessList();
    void tmrKillPBUcon_Timer();

    // Every end of the program comes here (the close box, File > Exit, "/quit", the exit
    // window, the updater): saves the size, ends the UCON client this copy started, waits 1 s
    // first when waitForClient is set, removes the tray icon and quits. Runs once; a second call,
    // also one arriving during the wait, does nothing.
    void Shutdown(bool waitForClient = false);
    bool shuttingDown() const { return m_shutdownStarted; }
    // "Hide to the tray" of the close box and Join Server: hidden, with the tray menu's Tag and
    // its hide/show item saying so; minimised where the desktop has no tray, the menu untouched.
    void hideToTray();
    // The window out of sight until it is shown from the tray: hidden where the desktop has a
    // tray, minimised where it has none (the taskbar gives it back).
    void hideOrMinimise();
    // Shown again from the tray. A minimised window comes back in its normal state when
    // restoreMinimised asks for it, and always where the desktop has no tray: there minimising
    // was the hiding.
    void showFromTray(bool restoreMinimised);
    // [Settings] mWidth and mHeight: the outer size in twips.
    void saveWindowSize();
    // File > Exit once its last line had its turn: the size saved and the program ended, once.
    void endAfterLastLine();

    // The back colour of txtConsole; its text stays white.
    void setConsoleBackColor(const QColor& color);

    // The window's outer size in twips (OW, OH) and its client area under the menu bar (W, H).
    MainWindowSize windowSize() const;
    // Sets the outer size in twips; the resize rule then runs.
    void setOuterSize(int widthTwips, int heightTwips);
    const MainLayout& layoutNow() const { return m_layout; }

    // Server connection.
    QGroupBox* frameConnection = nullptr;
    QLabel* lblServerIP = nullptr;
    QLineEdit* txtServerIP = nullptr;
    QLabel* lblServerPORT = nullptr;
    QLineEdit* txtServerPORT = nullptr;
    QLabel* lblServerRCON = nullptr;
    QLineEdit* txtServerRCON = nullptr;
    QLabel* lblCommunicationName = nullptr;
    QLineEdit* txtServerNAME = nullptr;
    std::unique_ptr<platform::UdpChannel> UDPClient;
    QPushButton* cmdConnect = nullptr;
    QPushButton* cmdDisconnect = nullptr;
    QLabel* imgServerType = nullptr;
    QLabel* lblServerStatus = nullptr;
    QProgressBar* pbConnectProcess = nullptr;

    // Console and chat pages; tab 0 is the strip's index 1, "Console".
    QTabBar* ts1 = nullptr;
    QFrame* frameConsole = nullptr;
    ui::ConsoleBox* txtConsole = nullptr;
    QComboBox* cbCommand = nullptr;
    QPushButton* cmdConsoleClear = nullptr;
    QPushButton* cmdSystemInfo = nullptr;
    QPushButton* cmdServerInfo = nullptr;
    QPushButton* cmdStatus = nullptr;
    QFrame* frameIngameChat = nullptr;
    QPlainTextEdit* txtIngameChat = nullptr;
    QPushButton* cmdIngameChatClear = nullptr;

    // Right column.
    QGroupBox* frameCommunication = nullptr;
    QComboBox* cbCommunicationSay = nullptr;
    QPushButton* cmdCommunicationSend = nullptr;
    QPushButton* cmdCommunicationSendPM = nullptr;
    QComboBox* cbCommunicationPlayerList = nullptr;
    QPushButton* cmdCommunicationLoad = nullptr;
    QPushButton* cmdCommunicationAdd = nullptr;
    QPushButton* cmdCommunicationPlayerInfo = nullptr;
    QListWidget* lstCommunicationID = nullptr;
    QLabel* imgGame = nullptr;
    QLabel* lblGame = nullptr;
    LineControl* lineSubGame = nullptr;
    QPushButton* cmdOptionsGeneral = nullptr;
    QPushButton* cmdOptionsPB = nullptr;
    QPushButton* cmdOptionsMC = nullptr;
    QPushButton* cmdOptionsKickcenter = nullptr;
    QPushButton* cmdOptionsSettings = nullptr;
    QPushButton* cmdOptionsMaps = nullptr;
    QPushButton* cmdOptionsGametype = nullptr;
    QLabel* imgLogoBottom = nullptr;

    // Below the pages.
    QGroupBox* frameMapOptions = nullptr;
    QPushButton* cmdRestartMap = nullptr;
    QPushButton* cmdFastRestartMap = nullptr;
    QPushButton* cmdMapRotate = nullptr;

    MainStatusBar* sb1 = nullptr;

    // Hidden controls.
    base::ConsoleBuffer txtConsoleCommands{
        base::ConsoleBuffer::Bounds{base::kConsoleRowLimit, 0, base::kReplyBufferCharLimit}};
    QLineEdit* txtQuoteMark = nullptr;
    QLineEdit* txtQuotationMark = nullptr;
    QLabel* lblAppNamer = nullptr;
    QLabel* lblAppShortNamer = nullptr;
    QLabel* lblAppVersionr = nullptr;
    QLabel* lblWebsiter = nullptr;
    QLabel* lblWebsiteForumr = nullptr;
    QLabel* lblNewVersion = nullptr;
    QProgressBar* pbCheckUpdate = nullptr;
    QCheckBox* ckColorNames = nullptr;
    QListWidget* lstProcess = nullptr;
    QLabel* lblMyCreator = nullptr;
    // imgOverig: 2 and 3 not connected (large, status bar), 4 and 5 private, 6 and 7 public,
    // 9 the donation picture, 11 the sponsor's. imgMenu: the six menu pictures of the load.
    // imgMain and menuPics: the four games' emblems at 16 and 13 pixels.
    const ImageList imgOverig;
    const ImageList imgMenu;
    const ImageList menuPics;
    const ImageList imgMain;

    // The phase of the blinking "Update available!" menu: "1" or "0".
    QString UpdateBlinkState;

    // Timers, with their design intervals.
    platform::Timer tmrConnectProcess;
    platform::Timer tmrCOS;
    platform::Timer tmrConsoleClear;
    platform::Timer tmrConsoleStatus;
    platform::Timer tmrCheckUpdate;
    platform::Timer tmrCheckUpdateFlash;
    platform::Timer tmrCheckPingMeter;
    platform::Timer tmrPing;
    platform::Timer tmrIngameChat;
    platform::Timer tmrKillPBUcon;

    // The menu bar. Every item is a QAction named as the item; a submenu's item carries the
    // submenu (QAction::menu()). A menu item's Tag is its QAction::data() as text.
    QMenuBar* menuBar = nullptr;
    QAction* mnuFile = nullptr;
    QAction* mnuFileConnect = nullptr;
    QAction* mnuFileDisconnect = nullptr;
    QAction* mnuFileProfilesList = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuJoinGame = nullptr;
    QAction* mnuJoinGameJoinServer = nullptr;
    QAction* mnuJoinGameDirectorys = nullptr;
    QAction* mnuJoinGameDirectorysCoD = nullptr;
    QAction* mnuJoinGameDirectorysCoDUO = nullptr;
    QAction* mnuJoinGameDirectorysCoD2 = nullptr;
    QAction* mnuJoinGameDirectorysCoD4 = nullptr;
    QAction* mnuJoinGameSep2 = nullptr;
    QAction* mnuJoinGameDirectorysSetDirectorys = nullptr;
    QAction* mnuConsole = nullptr;
    QAction* mnuConsoleColor = nullptr;
    QAction* mnuConsoleColorChange = nullptr;
    QAction* mnuConsoleColorDefault = nullptr;
    QAction* mnuConsoleCopy = nullptr;
    QAction* mnuConsoleClear = nullptr;
    QAction* mnuConsoleSearch = nullptr;
    QAction* mnuConsoleSelectAll = nullptr;
    QAction* mnuOptions = nullptr;
    QAction* mnuOptionsGeneral = nullptr;
    QAction* mnuOptionsCoD = nullptr;
    QAction* mnuOptionsCoDSettings = nullptr;
    QAction* mnuOptionsCoDMaps = nullptr;
    QAction* mnuOptionsCoDGametype = nullptr;
    QAction* mnuOptionsCoDUO = nullptr;
    QAction* mnuOptionsCoDUOSettings = nullptr;
    QAction* mnuOptionsCoDUOMaps = nullptr;
    QAction* mnuOptionsCoDUOGametype = nullptr;
    QAction* mnuOptionsCoD2 = nullptr;
    QAction* mnuOptionsCoD2Settings = nullptr;
    QAction* mnuOptionsCoD2Maps = nullptr;
    QAction* mnuOptionsCoD2Gametype = nullptr;
    QAction* mnuOptionsCoD4 = nullptr;
    QAction* mnuOptionsCoD4Settings = nullptr;
    QAction* mnuOptionsCoD4Maps = nullptr;
    QAction* mnuOptionsCoD4Gametype = nullptr;
    QAction* mnuOptionsPunkbuster = nullptr;
    QAction* mnuOptionsKickCenter = nullptr;
    QAction* mnuOptionsMessagingCenter = nullptr;
    QAction* mnuOptionsWarCenter = nullptr;
    QAction* mnuOptionsExecConfig = nullptr;
    QAction* mnuExtra = nullptr;
    QAction* mnuExtraAlwaysOnTop = nullptr;
    QAction* mnuExtraServerStatus = nullptr;
    QAction* mnuExtraLogger = nullptr;
    QAction* mnuExtraShortkeys = nullptr;
    QAction* mnuExtraShortkeysEnable = nullptr;
    QAction* mnuExtraShortkeysDisable = nullptr;
    QAction* mnuExtraShortkeysPreferences = nullptr;
    QAction* mnuExtraPreferences = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuHelpVisitWebsite = nullptr;
    QAction* mnuHelpVisitForum = nullptr;
    QAction* mnuHelpDonate = nullptr;
    QAction* mnuHelpFMR = nullptr;
    QAction* mnuHelpBugReport = nullptr;
    QAction* mnuHelpManual = nullptr;
    QAction* mnuHelpUpdater = nullptr;
    QAction* mnuHelpInfo = nullptr;
    QAction* mnuSeperator = nullptr;
    QAction* mnuMainSponsor = nullptr;
    QAction* mnuCheckUpdate = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void createControls();
    void createHiddenControls();
    void createMenus();
    void placeDesign();
    void applyLayout();
    void connectHandlers();
    // The steps of Form_Load: the console colour, always on top and the stored size; the
    // not-connected status; the menu items' pictures; the name, version and web labels.
    void loadWindowLook(const catalogue::Prefs& prefs);
    void showNotConnected();
    void setMenuPictures();
    void setIdentityLabels();
    QSize frameMargins() const;
    void updateMinimumSize();
    void resizeOuter(const QSize& outerTwips);
    // Asks again for an outer size set before the window's frame was known.
    void matchPendingOuterSize();
    void quit();
    bool trayAvailable();

    Neighbours m_neighbours;
    QWidget* m_client = nullptr;  // the client area under the menu bar
    // The design's controls by name, as they were made: placed again from here.
    QHash<QString, QWidget*> m_designed;
    QFrame* m_ts1Page = nullptr;  // the tab strip's page frame, behind the two pages
    base::ConsoleBuffer m_console{
        base::ConsoleBuffer::Bounds{base::kConsoleRowLimit, base::kConsoleLineLimit, 0}};
    std::unique_ptr<base::RconTransport> m_transport;
    std::unique_ptr<TrayMenu> m_trayMenu;
    std::unique_ptr<ChatMonitor> m_chatMonitor;
    std::unique_ptr<PingMeter> m_pingMeter;
    std::unique_ptr<ShortcutKeys> m_shortcutKeys;
    // The record of own processes when the neighbours bring none.
    std::unique_ptr<OwnProcesses> m_ownedProcesses;
    OwnProcesses* m_ownProcesses = nullptr;
    MainLayout m_layout;
    std::optional<QSize> m_pendingOuter;
    bool m_centred = false;
    bool m_shutdownStarted = false;
    bool m_shutdownDone = false;
};

}  // namespace core
