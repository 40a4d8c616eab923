#pragma once
// frmTray, the window that only carries the tray menu mnuTrayMain: the program's one shared
// popup menu, which the tray icon and the in-game window's Options menu pop up. It is never
// shown; it lives as long as the main window. Its items open the game, administration and
// preferences windows, send the map commands and the promotion line, hide and show the main
// window, and open the exit window.

#include "desktop/tray/main_window_status.h"

#include "ui/form.h"

class QAction;
class QMenu;

namespace desktop {

class TrayLink;

class frmTray : public ui::Form, private MainWindowSite {
public:
    static constexpr char kName[] = "frmTray";

    frmTray(platform::Services& services, ui::Forms& forms, TrayLink& link);

    // Translates the captions, then sets the title item to the program's name and version.
    void Form_Load() override;

    // The Tag of mnuTrayMain: kWindowOpen while the main window is shown, kWindowClosed while
    // it is hidden to the tray.
    QString mainTag() const;
    void setMainTag(const QString& tag);

    // The handlers of the items that do more than show a window.
    void mnuTrayMapOptionsRestart_Click();
    void mnuTrayMapOptionsFastRestart_Click();
    void mnuTrayMapOptionsNext_Click();
    void mnuPromote_Click();
    void mnuMainWindowStatus_Click();

    QMenu* mnuTrayMain = nullptr;
    QAction* mnuTrayTitle = nullptr;
    QAction* mnuTraySep1 = nullptr;
    QAction* mnuTrayCoD = nullptr;
    QAction* mnuTrayCoDSettings = nullptr;
    QAction* mnuTrayCoDMaps = nullptr;
    QAction* mnuTrayCoDGameType = nullptr;
    QAction* mnuTrayCoDUO = nullptr;
    QAction* mnuTrayCoDUOSettings = nullptr;
    QAction* mnuTrayCoDUOMaps = nullptr;
    QAction* mnuTrayCoDUOGametype = nullptr;
    QAction* mnuTrayCoD2 = nullptr;
    QAction* mnuTrayCoD2Settings = nullptr;
    QAction* mnuTrayCoD2Maps = nullptr;
    QAction* mnuTrayCoD2Gametype = nullptr;
    QAction* mnuTrayCoD4 = nullptr;
    QAction* mnuTrayCoD4Settings = nullptr;
    QAction* mnuTrayCoD4Maps = nullptr;
    QAction* mnuTrayCoD4Gametype = nullptr;
    QAction* mnuTraySep2 = nullptr;
    QAction* mnuTrayPunkbuster = nullptr;
    QAction* mnuTraySep3 = nullptr;
    QAction* mnuTrayKickCenter = nullptr;
    QAction* mnuTrayMessagingCenter = nullptr;
    QAction* mnuTrayWarCenter = nullptr;
    QAction* mnuTraySep4 = nullptr;
    QAction* mnuTrayMapOptions = nullptr;
    QAction* mnuTrayMapOptionsRestart = nullptr;
    QAction* mnuTrayMapOptionsFastRestart = nullptr;
    QAction* mnuTraySep5 = nullptr;
    QAction* mnuTrayMapOptionsNext = nullptr;
    QAction* mnuTraySep6 = nullptr;
    QAction* mnuPromote = nullptr;
    QAction* mnuTraySep7 = nullptr;
    QAction* mnuPreferences = nullptr;
    QAction* mnuTraySep8 = nullptr;
    QAction* mnuMainWindowStatus = nullptr;
    QAction* mnuTraySep9 = nullptr;
    QAction* mnuTrayExit = nullptr;

private:
    void createMenu();
    void connectHandlers();

    // The hide/show steps' view of the menu and the main window.
    QString trayMainTag() const override { return mainTag(); }
    void setTrayMainTag(const QString& tag) override { setMainTag(tag); }
    void setMainWindowStatusCaption(const QString& caption) override;
    void hideMainWindow() override;
    void showMainWindow(bool restoreMinimised) override;

    TrayLink& m_link;
};

}  // namespace desktop
