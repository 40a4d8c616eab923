// The main window's menu bar: every item a QAction named as the item, in the design's order.
#include "frm_main.h"

#include "ui/menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace core {

using ui::MenuBuilder;

void frmMain::createMenus() {
    menuBar = new QMenuBar(this);
    // The menu lives in the window, as on the desktop the program was made for.
    menuBar->setNativeMenuBar(false);
    MenuBuilder bar(menuBar);
    QMenu* menu = nullptr;
    QMenu* sub = nullptr;

    mnuFile = bar.submenu("mnuFile", QStringLiteral("File"), &menu);
    {
        MenuBuilder m(menu);
        mnuFileConnect = m.item("mnuFileConnect", QStringLiteral("Connect"));
        mnuFileDisconnect = m.item("mnuFileDisconnect", QStringLiteral("Disconnect"));
        m.separator();
        mnuFileProfilesList = m.item("mnuFileProfilesList", QStringLiteral("Profiles List"));
        m.separator();
        mnuFileExit = m.item("mnuFileExit", QStringLiteral("Exit"));
    }

    mnuJoinGame = bar.submenu("mnuJoinGame", QStringLiteral("Join game"), &menu);
    {
        MenuBuilder m(menu);
        mnuJoinGameJoinServer = m.item("mnuJoinGameJoinServer", QStringLiteral("Join Server"));
        m.separator();
        mnuJoinGameDirectorys =
            m.submenu("mnuJoinGameDirectorys", QStringLiteral("Directory's"), &sub);
        MenuBuilder d(sub);
        mnuJoinGameDirectorysCoD = d.item("mnuJoinGameDirectorysCoD", QString());
        mnuJoinGameDirectorysCoDUO = d.item("mnuJoinGameDirectorysCoDUO", QString());
        mnuJoinGameDirectorysCoD2 = d.item("mnuJoinGameDirectorysCoD2", QString());
        mnuJoinGameDirectorysCoD4 = d.item("mnuJoinGameDirectorysCoD4", QString());
        mnuJoinGameSep2 = d.separator("mnuJoinGameSep2");
        mnuJoinGameDirectorysSetDirectorys =
            d.item("mnuJoinGameDirectorysSetDirectorys", QStringLiteral("Set Directory's"));
    }

    mnuConsole = bar.submenu("mnuConsole", QStringLiteral("Console"), &menu);
    {
        MenuBuilder m(menu);
        mnuConsoleColor = m.submenu("mnuConsoleColor", QStringLiteral("Color"), &sub);
        MenuBuilder c(sub);
        mnuConsoleColorChange = c.item("mnuConsoleColorChange", QStringLiteral("Change color..."));
        mnuConsoleColorDefault = c.item("mnuConsoleColorDefault", QStringLiteral("Default"));
        m.separator();
        mnuConsoleCopy = m.item("mnuConsoleCopy", QStringLiteral("Copy"));
        mnuConsoleClear = m.item("mnuConsoleClear", QStringLiteral("Clear"));
        m.separator();
        mnuConsoleSearch = m.item("mnuConsoleSearch", QStringLiteral("Search..."));
        m.separator();
        mnuConsoleSelectAll = m.item("mnuConsoleSelectAll", QStringLiteral("Select All"));
    }

    mnuOptions = bar.submenu("mnuOptions", QStringLiteral("Options"), &menu);
    {
        MenuBuilder m(menu);
        mnuOptionsGeneral = m.item("mnuOptionsGeneral", QStringLiteral("General"));
        m.separator();
        struct Game {
            const char* menu;
            const char* caption;
            const char* settings;
            const char* maps;
            const char* gametype;
            QAction** menuItem;
            QAction** settingsItem;
            QAction** mapsItem;
            QAction** gametypeItem;
        };
        const Game games[] = {
            {"mnuOptionsCoD", "CoD", "mnuOptionsCoDSettings", "mnuOptionsCoDMaps",
             "mnuOptionsCoDGametype", &mnuOptionsCoD, &mnuOptionsCoDSettings, &mnuOptionsCoDMaps,
             &mnuOptionsCoDGametype},
            {"mnuOptionsCoDUO", "CoD:UO", "mnuOptionsCoDUOSettings", "mnuOptionsCoDUOMaps",
             "mnuOptionsCoDUOGametype", &mnuOptionsCoDUO, &mnuOptionsCoDUOSettings,
             &mnuOptionsCoDUOMaps, &mnuOptionsCoDUOGametype},
            {"mnuOptionsCoD2", "CoD 2", "mnuOptionsCoD2Settings", "mnuOptionsCoD2Maps",
             "mnuOptionsCoD2Gametype", &mnuOptionsCoD2, &mnuOptionsCoD2Settings,
             &mnuOptionsCoD2Maps, &mnuOptionsCoD2Gametype},
            {"mnuOptionsCoD4", "CoD 4", "mnuOptionsCoD4Settings", "mnuOptionsCoD4Maps",
             "mnuOptionsCoD4Gametype", &mnuOptionsCoD4, &mnuOptionsCoD4Settings,
             &mnuOptionsCoD4Maps, &mnuOptionsCoD4Gametype},
        };
        for (const Game& game : games) {
            *game.menuItem = m.submenu(game.menu, QLatin1String(game.caption), &sub);
            MenuBuilder g(sub);
            *game.settingsItem = g.item(game.settings, QStringLiteral("Settings"));
            *game.mapsItem = g.item(game.maps, QStringLiteral("Maps"));
            *game.gametypeItem = g.item(game.gametype, QStringLiteral("Gametype"));
        }
        m.separator();
        mnuOptionsPunkbuster = m.item("mnuOptionsPunkbuster", QStringLiteral("Punkbuster"));
        m.separator();
        mnuOptionsKickCenter = m.item("mnuOptionsKickCenter", QStringLiteral("Kick Center"));
        mnuOptionsMessagingCenter =
            m.checkable("mnuOptionsMessagingCenter", QStringLiteral("Messaging Center"));
        mnuOptionsWarCenter = m.item("mnuOptionsWarCenter", QStringLiteral("War Center"));
        m.separator();
        mnuOptionsExecConfig = m.item("mnuOptionsExecConfig", QStringLiteral("Config Executer"));
    }

    mnuExtra = bar.submenu("mnuExtra", QStringLiteral("Extra"), &menu);
    {
        MenuBuilder m(menu);
        mnuExtraAlwaysOnTop = m.checkable("mnuExtraAlwaysOnTop", QStringLiteral("Always on top"));
        m.separator();
        mnuExtraServerStatus = m.item("mnuExtraServerStatus", QStringLiteral("Server Status"));
        mnuExtraLogger = m.item("mnuExtraLogger", QStringLiteral("Logger"));
        m.separator();
        mnuExtraShortkeys = m.submenu("mnuExtraShortkeys", QStringLiteral("Shortkeys"), &sub);
        MenuBuilder k(sub);
        mnuExtraShortkeysEnable = k.checkable("mnuExtraShortkeysEnable", QStringLiteral("Enable"));
        mnuExtraShortkeysDisable =
            k.checkable("mnuExtraShortkeysDisable", QStringLiteral("Disable"));
        k.separator();
        mnuExtraShortkeysPreferences =
            k.item("mnuExtraShortkeysPreferences", QStringLiteral("Setup"));
        m.separator();
        mnuExtraPreferences = m.item("mnuExtraPreferences", QStringLiteral("Preferences"));
    }

    mnuHelp = bar.submenu("mnuHelp", QStringLiteral("Help"), &menu);
    {
        MenuBuilder m(menu);
        mnuHelpVisitWebsite = m.item("mnuHelpVisitWebsite", QString());
        mnuHelpVisitForum = m.item("mnuHelpVisitForum", QString());
        m.separator();
        mnuHelpDonate = m.item("mnuHelpDonate", QString());
        m.separator();
        mnuHelpFMR = m.item("mnuHelpFMR", QString());
        m.separator();
        mnuHelpBugReport = m.item("mnuHelpBugReport", QStringLiteral("Bug report"));
        mnuHelpManual = m.item("mnuHelpManual", QStringLiteral("Manual"));
        m.separator();
        mnuHelpUpdater = m.item("mnuHelpUpdater", QStringLiteral("Check for updates"));
        m.separator();
        mnuHelpInfo = m.item("mnuHelpInfo", QStringLiteral("About"));
    }

    mnuSeperator = bar.item("mnuSeperator", QString());
    mnuSeperator->setEnabled(false);
    mnuMainSponsor = bar.item("mnuMainSponsor", QStringLiteral("Powered by: Farrowmoor"));
    mnuCheckUpdate = bar.item("mnuCheckUpdate", QStringLiteral("Update available!"));
    mnuCheckUpdate->setVisible(false);
}

}  // namespace core
