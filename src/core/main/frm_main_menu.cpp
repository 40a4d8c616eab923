// The main window's menu bar: every item a QAction named as the item, in the design's order.
#include "frm_main.h"

#include "ui/menu_builder.h"
#include "ui/mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <cstring>
#include <span>

namespace core {

namespace {

// The kind picks the ui::MenuBuilder call in makeItem, and Submenu rows are the only ones that
// parentMenu accepts as a parent. A kind added here without its own case in makeItem would be made
// as a plain item.
enum class MenuKind { Item, Checkable, Submenu, Separator };

// One item of the menu bar. parent names the submenu it is in (none: the bar itself) and comes
// before it; a separator without a name has no member.
struct MenuRow {
    // A pointer to member, because the table is constexpr and exists before any window does;
    // createMenus applies it to the window being built. Null for a separator without a name, so
    // test it before use.
    QAction* frmMain::*item;
    // Goes to the builder and is also the key by which later rows find their submenu. A Submenu
    // row must have a name, and a different one from the other submenus, since the first match
    // wins.
    const char* name;
    MenuKind kind;
    // UTF-8 text. Null for separators and for items that start without text, such as mnuHelpDonate
    // and the four game directories.
    const char* caption;
    // Has to equal the name of an earlier Submenu row letter for letter; null puts the item on the
    // bar itself, as with mnuFile and mnuCheckUpdate.
    const char* parent;
};

using K = MenuKind;

// clang-format off
constexpr MenuRow kMenus[] = {
    {&frmMain::mnuFile, "mnuFile", K::Submenu, "File", nullptr},
    {&frmMain::mnuFileConnect, "mnuFileConnect", K::Item, "Connect", "mnuFile"},
    {&frmMain::mnuFileDisconnect, "mnuFileDisconnect", K::Item, "Disconnect", "mnuFile"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuFile"},
    {&frmMain::mnuFileProfilesList, "mnuFileProfilesList", K::Item, "Profiles List", "mnuFile"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuFile"},
    {&frmMain::mnuFileExit, "mnuFileExit", K::Item, "Exit", "mnuFile"},

    {&frmMain::mnuJoinGame, "mnuJoinGame", K::Submenu, "Join game", nullptr},
    {&frmMain::mnuJoinGameJoinServer, "mnuJoinGameJoinServer", K::Item, "Join Server", "mnuJoinGame"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuJoinGame"},
    {&frmMain::mnuJoinGameDirectorys, "mnuJoinGameDirectorys", K::Submenu, "Directory's", "mnuJoinGame"},
    {&frmMain::mnuJoinGameDirectorysCoD, "mnuJoinGameDirectorysCoD", K::Item, nullptr, "mnuJoinGameDirectorys"},
    {&frmMain::mnuJoinGameDirectorysCoDUO, "mnuJoinGameDirectorysCoDUO", K::Item, nullptr, "mnuJoinGameDirectorys"},
    {&frmMain::mnuJoinGameDirectorysCoD2, "mnuJoinGameDirectorysCoD2", K::Item, nullptr, "mnuJoinGameDirectorys"},
    {&frmMain::mnuJoinGameDirectorysCoD4, "mnuJoinGameDirectorysCoD4", K::Item, nullptr, "mnuJoinGameDirectorys"},
    {&frmMain::mnuJoinGameSep2, "mnuJoinGameSep2", K::Separator, nullptr, "mnuJoinGameDirectorys"},
    {&frmMain::mnuJoinGameDirectorysSetDirectorys, "mnuJoinGameDirectorysSetDirectorys", K::Item, "Set Directory's", "mnuJoinGameDirectorys"},

    {&frmMain::mnuConsole, "mnuConsole", K::Submenu, "Console", nullptr},
    {&frmMain::mnuConsoleColor, "mnuConsoleColor", K::Submenu, "Color", "mnuConsole"},
    {&frmMain::mnuConsoleColorChange, "mnuConsoleColorChange", K::Item, "Change color...", "mnuConsoleColor"},
    {&frmMain::mnuConsoleColorDefault, "mnuConsoleColorDefault", K::Item, "Default", "mnuConsoleColor"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuConsole"},
    {&frmMain::mnuConsoleCopy, "mnuConsoleCopy", K::Item, "Copy", "mnuConsole"},
    {&frmMain::mnuConsoleClear, "mnuConsoleClear", K::Item, "Clear", "mnuConsole"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuConsole"},
    {&frmMain::mnuConsoleSearch, "mnuConsoleSearch", K::Item, "Search...", "mnuConsole"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuConsole"},
    {&frmMain::mnuConsoleSelectAll, "mnuConsoleSelectAll", K::Item, "Select All", "mnuConsole"},

    {&frmMain::mnuOptions, "mnuOptions", K::Submenu, "Options", nullptr},
    {&frmMain::mnuOptionsGeneral, "mnuOptionsGeneral", K::Item, "General", "mnuOptions"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuOptions"},
    {&frmMain::mnuOptionsCoD, "mnuOptionsCoD", K::Submenu, "CoD", "mnuOptions"},
    {&frmMain::mnuOptionsCoDSettings, "mnuOptionsCoDSettings", K::Item, "Settings", "mnuOptionsCoD"},
    {&frmMain::mnuOptionsCoDMaps, "mnuOptionsCoDMaps", K::Item, "Maps", "mnuOptionsCoD"},
    {&frmMain::mnuOptionsCoDGametype, "mnuOptionsCoDGametype", K::Item, "Gametype", "mnuOptionsCoD"},
    {&frmMain::mnuOptionsCoDUO, "mnuOptionsCoDUO", K::Submenu, "CoD:UO", "mnuOptions"},
    {&frmMain::mnuOptionsCoDUOSettings, "mnuOptionsCoDUOSettings", K::Item, "Settings", "mnuOptionsCoDUO"},
    {&frmMain::mnuOptionsCoDUOMaps, "mnuOptionsCoDUOMaps", K::Item, "Maps", "mnuOptionsCoDUO"},
    {&frmMain::mnuOptionsCoDUOGametype, "mnuOptionsCoDUOGametype", K::Item, "Gametype", "mnuOptionsCoDUO"},
    {&frmMain::mnuOptionsCoD2, "mnuOptionsCoD2", K::Submenu, "CoD 2", "mnuOptions"},
    {&frmMain::mnuOptionsCoD2Settings, "mnuOptionsCoD2Settings", K::Item, "Settings", "mnuOptionsCoD2"},
    {&frmMain::mnuOptionsCoD2Maps, "mnuOptionsCoD2Maps", K::Item, "Maps", "mnuOptionsCoD2"},
    {&frmMain::mnuOptionsCoD2Gametype, "mnuOptionsCoD2Gametype", K::Item, "Gametype", "mnuOptionsCoD2"},
    {&frmMain::mnuOptionsCoD4, "mnuOptionsCoD4", K::Submenu, "CoD 4", "mnuOptions"},
    {&frmMain::mnuOptionsCoD4Settings, "mnuOptionsCoD4Settings", K::Item, "Settings", "mnuOptionsCoD4"},
    {&frmMain::mnuOptionsCoD4Maps, "mnuOptionsCoD4Maps", K::Item, "Maps", "mnuOptionsCoD4"},
    {&frmMain::mnuOptionsCoD4Gametype, "mnuOptionsCoD4Gametype", K::Item, "Gametype", "mnuOptionsCoD4"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuOptions"},
    {&frmMain::mnuOptionsPunkbuster, "mnuOptionsPunkbuster", K::Item, "Punkbuster", "mnuOptions"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuOptions"},
    {&frmMain::mnuOptionsKickCenter, "mnuOptionsKickCenter", K::Item, "Kick Center", "mnuOptions"},
    {&frmMain::mnuOptionsMessagingCenter, "mnuOptionsMessagingCenter", K::Checkable, "Messaging Center", "mnuOptions"},
    {&frmMain::mnuOptionsWarCenter, "mnuOptionsWarCenter", K::Item, "War Center", "mnuOptions"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuOptions"},
    {&frmMain::mnuOptionsExecConfig, "mnuOptionsExecConfig", K::Item, "Config Executer", "mnuOptions"},

    {&frmMain::mnuExtra, "mnuExtra", K::Submenu, "Extra", nullptr},
    {&frmMain::mnuExtraAlwaysOnTop, "mnuExtraAlwaysOnTop", K::Checkable, "Always on top", "mnuExtra"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuExtra"},
    {&frmMain::mnuExtraServerStatus, "mnuExtraServerStatus", K::Item, "Server Status", "mnuExtra"},
    {&frmMain::mnuExtraLogger, "mnuExtraLogger", K::Item, "Logger", "mnuExtra"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuExtra"},
    {&frmMain::mnuExtraShortkeys, "mnuExtraShortkeys", K::Submenu, "Shortkeys", "mnuExtra"},
    {&frmMain::mnuExtraShortkeysEnable, "mnuExtraShortkeysEnable", K::Checkable, "Enable", "mnuExtraShortkeys"},
    {&frmMain::mnuExtraShortkeysDisable, "mnuExtraShortkeysDisable", K::Checkable, "Disable", "mnuExtraShortkeys"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuExtraShortkeys"},
    {&frmMain::mnuExtraShortkeysPreferences, "mnuExtraShortkeysPreferences", K::Item, "Setup", "mnuExtraShortkeys"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuExtra"},
    {&frmMain::mnuExtraPreferences, "mnuExtraPreferences", K::Item, "Preferences", "mnuExtra"},

    {&frmMain::mnuHelp, "mnuHelp", K::Submenu, "Help", nullptr},
    {&frmMain::mnuHelpVisitWebsite, "mnuHelpVisitWebsite", K::Item, nullptr, "mnuHelp"},
    {&frmMain::mnuHelpVisitForum, "mnuHelpVisitForum", K::Item, nullptr, "mnuHelp"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuHelp"},
    {&frmMain::mnuHelpDonate, "mnuHelpDonate", K::Item, nullptr, "mnuHelp"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuHelp"},
    {&frmMain::mnuHelpFMR, "mnuHelpFMR", K::Item, nullptr, "mnuHelp"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuHelp"},
    {&frmMain::mnuHelpBugReport, "mnuHelpBugReport", K::Item, "Bug report", "mnuHelp"},
    {&frmMain::mnuHelpManual, "mnuHelpManual", K::Item, "Manual", "mnuHelp"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuHelp"},
    {&frmMain::mnuHelpUpdater, "mnuHelpUpdater", K::Item, "Check for updates", "mnuHelp"},
    {nullptr, nullptr, K::Separator, nullptr, "mnuHelp"},
    {&frmMain::mnuHelpInfo, "mnuHelpInfo", K::Item, "About", "mnuHelp"},

    {&frmMain::mnuSeperator, "mnuSeperator", K::Item, nullptr, nullptr},
    {&frmMain::mnuMainSponsor, "mnuMainSponsor", K::Item, "Powered by: Farrowmoor", nullptr},
    {&frmMain::mnuCheckUpdate, "mnuCheckUpdate", K::Item, "Update available!", nullptr},
};
// clang-format on

// The submenu a row names as its parent; the rows before it made it.
QWidget* parentMenu(const frmMain& main, QMenuBar* bar, const char* parent) {
    if (!parent)
        return bar;
    // Searches the same table that createMenus is walking. The kind is tested before the name
    // because unnamed separators hold a null name, which strcmp must not get. The whole name is
    // compared, as "mnuOptionsCoD" is also the beginning of "mnuOptionsCoDUO". The member read on
    // a match was filled when that row was made; were a child placed before its submenu's row, the
    // member would still be null here and menu() would be called on nothing.
    for (const MenuRow& row : kMenus)
        if (row.kind == K::Submenu && std::strcmp(row.name, parent) == 0)
            return (main.*row.item)->menu();
    // Reached only by a parent name that matches no Submenu row, and the item then lands on the
    // bar. Each parent now in kMenus has its match, so a menu entry that turns up on the bar
    // points to a misspelt parent in a new row.
    return bar;
}

// Makes one row's action in the menu the builder was given and returns it, so that createMenus can
// store it. For a submenu this is the action that opens it, from which parentMenu later takes the
// QMenu.
QAction* makeItem(ui::MenuBuilder& menu, const MenuRow& row) {
    const QString caption = row.caption ? QString::fromUtf8(row.caption) : QString();
    switch (row.kind) {
        case K::Checkable:
            return menu.checkable(row.name, caption);
        case K::Submenu: {
            // Only there to satisfy the builder's third argument: later rows reach the submenu
            // through the returned action's menu().
            QMenu* sub = nullptr;
            return menu.submenu(row.name, caption, &sub);
        }
        // The name is null here except for mnuJoinGameSep2, the one separator with a member of its
        // own.
        case K::Separator:
            return menu.separator(row.name);
        // Leaves the switch for the return below it, which also gives the function a result on
        // every path.
        case K::Item:
            break;
    }
    return menu.item(row.name, caption);
}

}  // namespace

// Goes through kMenus once from top to bottom, so the order of the rows is the order on the bar
// and within each menu. Until its row has run, a mnu member is null; code that uses the items,
// such as the handlers' connections or the menu pictures, has to come after this call.
void frmMain::createMenus() {
    // The window is the bar's Qt parent and deletes it, so the plain pointer in menuBar needs no
    // delete of its own.
    menuBar = new QMenuBar(this);
    // The menu lives in the window, as on the desktop the program was made for.
    menuBar->setNativeMenuBar(false);
    for (const MenuRow& row : kMenus) {
        // A new builder for each row, since the parent can change from one row to the next:
        // "mnuFileConnect" names "mnuFile", so parentMenu returns mnuFile's menu, Connect is added
        // there, and the action goes into the member mnuFileConnect.
        ui::MenuBuilder menu(parentMenu(*this, menuBar, row.parent));
        QAction* action = makeItem(menu, row);
        // An unnamed separator has no member, and writing through a null pointer to member is
        // undefined.
        if (row.item)
            this->*row.item = action;
    }
    // Despite its name this is a plain item without a caption, standing on the bar between Help
    // and the sponsor's item; disabled, it cannot be chosen.
    mnuSeperator->setEnabled(false);
    // Made with the rest but kept out of sight, so that announcing an update only takes making it
    // visible and its place at the end of the bar is already fixed.
    mnuCheckUpdate->setVisible(false);
    // Alt and a letter open each menu, wherever the focus is: without marks the letter would be
    // typed into the focused field.
    ui::MarkMnemonics(menuBar);
}

}  // namespace core
