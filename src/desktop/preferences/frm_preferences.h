#pragma once
// The preferences window frmPreferences: six pages over both settings files and the chat
// monitor's word lists. Apply writes every setting and adjusts what runs in the main window (the
// ping meter, and while connected the console timers and the chat monitor); OK applies and
// unloads, Cancel only unloads. Loaded afresh at every showing.

#include "desktop/preferences/game_folder_rows.h"
#include "platform/clock.h"
#include "ui/form.h"
#include "ui/paged_form.h"

#include <QColor>
#include <QStringList>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTabWidget;

namespace catalogue {
class Prefs;
}

namespace desktop {

class DesktopLink;

class frmPreferences : public ui::Form, public ui::PagedForm {
public:
    static constexpr char kName[] = "frmPreferences";
    static constexpr int kDefaultWidthTwips = 13815;
    static constexpr int kDefaultHeightTwips = 9420;
    // The sliders' positions when their key holds no usable number.
    static constexpr int kPingSliderStart = 5;
    static constexpr int kConsoleSliderStart = 30;

    frmPreferences(platform::Services& services, ui::Forms& forms, DesktopLink& link);

    void Form_Load() override;
    void LoadPreferences();
    void ApplyPreferences();
    void LoadBadWordsList();
    void LoadAdvertisingList();

    void lstMenu_Click();
    void showPage(int row) override;
    void cmbLanguage_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdDefWinSize_Click();
    void cmdMessagesPMColor_Click(int index);
    void cmdIngameChatBadWordsAdd_Click();
    void cmdIngameChatBadWordsRemove_Click();
    void cmdIngameChatAdvertisingAdd_Click();
    void cmdIngameChatAdvertisingRemove_Click();
    void cmdIngameChatFile_Click();
    void cmdSetDir_Click(int row);
    void cmdResetDir_Click(int row);
    void cmdTest_Click(int row);
    void tmrGameDir_Timer();
    void tmrConsoleFunctions_Timer();
    void tmrIngameChat_Timer();

    // The colour lblMessagesCurColor shows; none until one is chosen or a stored one loaded.
    std::optional<QColor> currentColor() const { return m_color; }

    QListWidget* lstMenu = nullptr;
    QLabel* lblPrefTitle = nullptr;
    QStackedWidget* pages = nullptr;
    QGroupBox* frameGeneral = nullptr;
    QGroupBox* frameServer = nullptr;
    QGroupBox* frameConsole = nullptr;
    QGroupBox* frameMessages = nullptr;
    QGroupBox* frameIngameChat = nullptr;
    QGroupBox* frameGameDirectory = nullptr;
    QLabel* lblRestart = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;

    // General.
    QGroupBox* frameLanguage = nullptr;
    QLabel* lblLanguage = nullptr;
    QComboBox* cmbLanguage = nullptr;
    QCheckBox* ckMainCloseButton = nullptr;
    QCheckBox* ckServProWin = nullptr;
    QCheckBox* ckCheckForUpdate = nullptr;
    QCheckBox* ckConnectOnSelect = nullptr;
    QPushButton* cmdDefWinSize = nullptr;
    QCheckBox* ckRetrieveWhenOpening = nullptr;

    // Server.
    QCheckBox* ckPingMeter = nullptr;
    QSlider* sldPingMeter = nullptr;

    // Console.
    QCheckBox* ckConsoleHideColorNames = nullptr;
    QCheckBox* ckConsoleClear = nullptr;
    QSlider* slrConsoleClear = nullptr;
    QCheckBox* ckConsoleStatus = nullptr;
    QSlider* slrConsoleStatus = nullptr;

    // Messages.
    QCheckBox* ckIngameMess = nullptr;
    QCheckBox* ckIngameMessOnChange = nullptr;
    QCheckBox* ckIngameMessOnAuto = nullptr;
    QLabel* lblMessagesTextColor = nullptr;
    std::array<QPushButton*, 10> cmdMessagesPMColor{};
    QLabel* lblMessagesCurrentColor = nullptr;
    QLabel* lblMessagesCurColor = nullptr;

    // Ingame Chat.
    QCheckBox* ckIngameChat = nullptr;
    QLabel* lblIngameChatPort = nullptr;
    QLineEdit* txtIngameChatPort = nullptr;
    QLabel* lblIngameChatUconLogin = nullptr;
    QLineEdit* txtIngameChatUconLogin = nullptr;
    QLabel* lblIngameChatUconPassword = nullptr;
    QLineEdit* txtIngameChatUconPassword = nullptr;
    QLabel* lblIngameChatMessages = nullptr;
    QCheckBox* ckIngameChatShowJoinLeave = nullptr;
    QCheckBox* ckIngameChatWelcome = nullptr;
    QTabWidget* ssMessages = nullptr;
    QCheckBox* ckIngameChatBadWordsWarn = nullptr;
    QCheckBox* ckIngameChatBadWordsKick = nullptr;
    QCheckBox* ckIngameChatBadWordsBan = nullptr;
    QListWidget* lstIngameChatBadWords = nullptr;
    QPushButton* cmdIngameChatBadWordsRemove = nullptr;
    QPushButton* cmdIngameChatBadWordsAdd = nullptr;
    QCheckBox* ckIngameChatAdvertisingWarn = nullptr;
    QCheckBox* ckIngameChatAdvertisingKick = nullptr;
    QCheckBox* ckIngameChatAdvertisingBan = nullptr;
    QListWidget* lstIngameChatAdvertising = nullptr;
    QPushButton* cmdIngameChatAdvertisingRemove = nullptr;
    QPushButton* cmdIngameChatAdvertisingAdd = nullptr;
    QLabel* lblIngameChatNote = nullptr;
    QPushButton* cmdIngameChatFile = nullptr;

    // Game Directory's: a row per game, in the order of GameFolderRows().
    QCheckBox* ckCloseOnStart = nullptr;
    QCheckBox* ckNameShowJoin = nullptr;
    struct GameRow {
        // The game's name above the row.
        QLabel* heading = nullptr;
        QLabel* folder = nullptr;
        QPushButton* cmdTest = nullptr;
        QPushButton* cmdReset = nullptr;
        QPushButton* cmdSet = nullptr;
        // The open dialog's starting folder.
        QString start;
    };
    std::array<GameRow, 4> gameRows;

    platform::Timer tmrGameDir;
    platform::Timer tmrConsoleFunctions;
    platform::Timer tmrIngameChat;

protected:
    // A window manager that shows a close box anyway gets Cancel from it.
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void layOutGeneralPage();
    void layOutServerPage();
    void layOutConsolePage();
    void layOutMessagesPage();
    void layOutWordTab(QCheckBox* warn, QCheckBox* kick, QCheckBox* ban, QListWidget* list,
                       QPushButton* remove, QPushButton* add);
    void layOutIngameChatPage();
    void layOutGameDirectoryPage();
    void connectHandlers();
    void setColor(const std::optional<QColor>& color);
    void loadList(QListWidget* list, const QString& file);
    void addWord(QListWidget* list, const QString& prompt, const QString& title);
    catalogue::Prefs prefs();
    // The steps of Apply: the global keys (and the ping meter), the profile's keys and word
    // lists, the messages' and game folders' keys, the console's keys and timers.
    class ApplyWrites;
    void applyGeneral(ApplyWrites& write);
    void applyProfile(ApplyWrites& write);
    void applyIngameAndFolders(ApplyWrites& write);
    void applyConsole(ApplyWrites& write, bool connected);

    DesktopLink& m_link;
    std::optional<QColor> m_color;
    // The profile's [FTP Settings], which no control shows: written back as they were read.
    std::array<QString, 5> m_ftp;
    // A digest of what this window's last Apply stored; none before its first.
    QByteArray m_lastApplied;
};

// Registers the window under "frmPreferences".
void RegisterPreferencesWindow(ui::Forms& forms, DesktopLink& link);

}  // namespace desktop
