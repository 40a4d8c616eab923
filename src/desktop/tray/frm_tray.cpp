/*
 * Builds a menu and answers its items. Two tables describe the items that show a window:
 * createMenu turns their entries into actions kept in members, and connectHandlers goes through
 * the same tables to have each action show its window by name. The other working items lead to
 * Click methods, which send commands to the game server over the link's transport or toggle the
 * main window. The actions must exist before they are connected, and the title gets its text only
 * in Form_Load.
 */
#include "frm_tray.h"

#include "desktop/tray/tray_link.h"

#include "base/transport/rcon_transport.h"
#include "platform/services.h"
#include "ui/apply_language.h"
#include "ui/forms.h"
#include "ui/menu_builder.h"
#include "ui/mnemonics.h"

#include <QAction>
#include <QMenu>

namespace desktop {

namespace {

// An item that shows a window, loading it first when it is not loaded; never modal.
struct WindowItem {
    // A pointer to the member that keeps the action, so one loop can fill and later connect
    // different members.
    QAction* frmTray::*item;
    const char* name;
    const char* caption;
    // The name given to forms().show when the item is triggered.
    const char* window;
};

// A game's submenu with its settings, maps and gametype windows.
struct GameMenu {
    // The member for the entry that opens the submenu, not for the submenu itself.
    QAction* frmTray::*menu;
    const char* name;
    const char* caption;
    WindowItem items[3];
};

// The order here is the order of the submenus. connectHandlers reads the table too, so a new game
// needs an entry and its members, but no new connection.
const GameMenu kGames[] = {
    {&frmTray::mnuTrayCoD,
     "mnuTrayCoD",
     "CoD",
     {{&frmTray::mnuTrayCoDSettings, "mnuTrayCoDSettings", "Settings", "frmDialogCoD"},
      {&frmTray::mnuTrayCoDMaps, "mnuTrayCoDMaps", "Maps", "frmDialogCoDMaps"},
      {&frmTray::mnuTrayCoDGameType, "mnuTrayCoDGameType", "Gametype", "frmDialogCoDGametype"}}},
    {&frmTray::mnuTrayCoDUO,
     "mnuTrayCoDUO",
     "CoD: UO",
     {{&frmTray::mnuTrayCoDUOSettings, "mnuTrayCoDUOSettings", "Settings", "frmDialogCoDUO"},
      {&frmTray::mnuTrayCoDUOMaps, "mnuTrayCoDUOMaps", "Maps", "frmDialogCoDUOMaps"},
      {&frmTray::mnuTrayCoDUOGametype, "mnuTrayCoDUOGametype", "Gametype",
       "frmDialogCoDUOGametype"}}},
    {&frmTray::mnuTrayCoD2,
     "mnuTrayCoD2",
     "CoD 2",
     {{&frmTray::mnuTrayCoD2Settings, "mnuTrayCoD2Settings", "Settings", "frmDialogCoD2"},
      {&frmTray::mnuTrayCoD2Maps, "mnuTrayCoD2Maps", "Maps", "frmDialogCoD2Maps"},
      {&frmTray::mnuTrayCoD2Gametype, "mnuTrayCoD2Gametype", "Gametype", "frmDialogCoD2Gametype"}}},
    {&frmTray::mnuTrayCoD4,
     "mnuTrayCoD4",
     "CoD 4",
     {{&frmTray::mnuTrayCoD4Settings, "mnuTrayCoD4Settings", "Settings", "frmDialogCoD4"},
      {&frmTray::mnuTrayCoD4Maps, "mnuTrayCoD4Maps", "Maps", "frmDialogCoD4Maps"},
      {&frmTray::mnuTrayCoD4Gametype, "mnuTrayCoD4Gametype", "Gametype", "frmDialogcoD4Gametype"}}},
};

// The other items that show a window, in the menu's order.
const WindowItem kWindows[] = {
    {&frmTray::mnuTrayPunkbuster, "mnuTrayPunkbuster", "Punkbuster", "frmDialogPunkbuster"},
    {&frmTray::mnuTrayKickCenter, "mnuTrayKickCenter", "Kick Center", "frmDialogKickCenter"},
    {&frmTray::mnuTrayMessagingCenter, "mnuTrayMessagingCenter", "Messaging Center",
     "frmDialogMessagingCenter"},
    {&frmTray::mnuTrayWarCenter, "mnuTrayWarCenter", "War Center", "frmDialogWarCenter"},
    {&frmTray::mnuPreferences, "mnuPreferences", "Preferences", "frmPreferences"},
    {&frmTray::mnuTrayExit, "mnuTrayExit", "Exit", "frmExit"},
};

}  // namespace

// connectHandlers reads the members that createMenu fills, so the two calls cannot change places.
frmTray::frmTray(platform::Services& services, ui::Forms& forms, TrayLink& link)
    : ui::Form(QLatin1String(kName), services, forms), m_link(link) {
    createMenu();
    connectHandlers();
}

void frmTray::createMenu() {
    mnuTrayMain = new QMenu(this);
    mnuTrayMain->setObjectName(QStringLiteral("mnuTrayMain"));
    ui::MenuBuilder m(mnuTrayMain);
    // Each call of m.submenu puts the new submenu here, and a builder of its own then fills it.
    // The variable is used again for the next one.
    QMenu* sub = nullptr;
    const auto window = [this, &m](const WindowItem& row) {
        this->*row.item = m.item(row.name, QLatin1String(row.caption));
    };

    // Stays without text until Form_Load puts in the name and the version.
    mnuTrayTitle = m.item("mnuTrayTitle", QString());
    // Disabled, the entry serves as a heading that cannot be chosen.
    mnuTrayTitle->setEnabled(false);
    mnuTraySep1 = m.separator("mnuTraySep1");
    for (const GameMenu& game : kGames) {
        this->*game.menu = m.submenu(game.name, QLatin1String(game.caption), &sub);
        ui::MenuBuilder g(sub);
        for (const WindowItem& row : game.items)
            this->*row.item = g.item(row.name, QLatin1String(row.caption));
    }
    mnuTraySep2 = m.separator("mnuTraySep2");
    // The entries of kWindows are placed by index because separators and other items stand between
    // them. A change of order or a new entry in the table has to be followed here, up to
    // kWindows[5], or items land in the wrong place.
    window(kWindows[0]);
    mnuTraySep3 = m.separator("mnuTraySep3");
    window(kWindows[1]);
    window(kWindows[2]);
    window(kWindows[3]);
    mnuTraySep4 = m.separator("mnuTraySep4");
    mnuTrayMapOptions = m.submenu("mnuTrayMapOptions", QStringLiteral("Map Options"), &sub);
    {
        ui::MenuBuilder o(sub);
        mnuTrayMapOptionsRestart = o.item("mnuTrayMapOptionsRestart", QStringLiteral("Restart"));
        mnuTrayMapOptionsFastRestart =
            o.item("mnuTrayMapOptionsFastRestart", QStringLiteral("Fast Restart"));
        mnuTraySep5 = o.separator("mnuTraySep5");
        mnuTrayMapOptionsNext = o.item("mnuTrayMapOptionsNext", QStringLiteral("Next"));
    }
    mnuTraySep6 = m.separator("mnuTraySep6");
    mnuPromote = m.item("mnuPromote", QStringLiteral("Promote this tool!"));
    mnuTraySep7 = m.separator("mnuTraySep7");
    window(kWindows[4]);
    mnuTraySep8 = m.separator("mnuTraySep8");
    mnuMainWindowStatus = m.item("mnuMainWindowStatus", QStringLiteral("Hide Window"));
    mnuTraySep9 = m.separator("mnuTraySep9");
    window(kWindows[5]);
    // Comes last, when the whole menu with its submenus is in place.
    ui::MarkMnemonics(mnuTrayMain);
}

void frmTray::connectHandlers() {
    // Connects one table entry. It takes the entry by reference, which is enough as the connection
    // keeps only the name.
    const auto shows = [this](const WindowItem& row) {
        const QString name = QLatin1String(row.window);
        // The name is captured by value, because the inner lambda runs long after this call has
        // returned.
        connect(this->*row.item, &QAction::triggered, this, [this, name] { forms().show(name); });
    };
    for (const GameMenu& game : kGames) {
        for (const WindowItem& row : game.items)
            shows(row);
    }
    for (const WindowItem& row : kWindows)
        shows(row);

    // The items with a handler of their own. A plain item added to createMenu does nothing until
    // it is listed here or in one of the tables.
    const std::pair<QAction*, void (frmTray::*)()> items[] = {
        {mnuTrayMapOptionsRestart, &frmTray::mnuTrayMapOptionsRestart_Click},
        {mnuTrayMapOptionsFastRestart, &frmTray::mnuTrayMapOptionsFastRestart_Click},
        {mnuTrayMapOptionsNext, &frmTray::mnuTrayMapOptionsNext_Click},
        {mnuPromote, &frmTray::mnuPromote_Click},
        {mnuMainWindowStatus, &frmTray::mnuMainWindowStatus_Click},
    };
    // No structured binding here: clang before 16 cannot capture one in a lambda.
    for (const auto& item : items) {
        // A copy of the member pointer, as the array is gone when the function returns. The lambda
        // also drops the checked flag that triggered carries, which the handlers do not take.
        const auto handler = item.second;
        connect(item.first, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    }
}

void frmTray::Form_Load() {
    ui::ApplyLanguage(*this);
    // Set after the language pass, so the title ends up as name, space and version whatever the
    // pass did to the entry.
    mnuTrayTitle->setText(m_link.appName() + u' ' + m_link.appVersion());
}

// The tag is kept as data on the menu's own action. Before setMainTag has stored one, the result
// is an empty string.
QString frmTray::mainTag() const {
    return mnuTrayMain->menuAction()->data().toString();
}

void frmTray::setMainTag(const QString& tag) {
    mnuTrayMain->menuAction()->setData(tag);
}

// The first text is the command for the server, the second the message that goes with it. The two
// handlers below follow the same pattern.
void frmTray::mnuTrayMapOptionsRestart_Click() {
    m_link.transport().SendCommandWithMessage(QStringLiteral("map_restart"),
                                              QStringLiteral("map restart"));
}

void frmTray::mnuTrayMapOptionsFastRestart_Click() {
    m_link.transport().SendCommandWithMessage(QStringLiteral("fast_restart"),
                                              QStringLiteral("fast map restart"));
}

void frmTray::mnuTrayMapOptionsNext_Click() {
    m_link.transport().SendCommandWithMessage(QStringLiteral("map_rotate"),
                                              QStringLiteral("next map"));
}

// The quote mark from the link encloses everything after say, so the server gets the text as one
// argument. In the game's chat ^4 and ^7 switch the colour to blue and white.
void frmTray::mnuPromote_Click() {
    const QString quote = m_link.quoteMark();
    m_link.transport().SendCommand(
        QStringLiteral("say ") + quote + QStringLiteral("^4|| ^7This server is using ^4") +
        m_link.appShortName() + u' ' + m_link.appVersion() + QStringLiteral(" || ^7Visit ^4") +
        m_link.website() + QStringLiteral(". ^7Made by ^4Brindlejack. ||") + quote);
}

void frmTray::mnuMainWindowStatus_Click() {
    ToggleMainWindow(*this, services().folder);
}

// The new caption replaces the marked one, so the mnemonics of the whole menu are worked out
// again, as at the end of createMenu.
void frmTray::setMainWindowStatusCaption(const QString& caption) {
    mnuMainWindowStatus->setText(ui::MenuCaption(caption));
    ui::MarkMnemonics(mnuTrayMain);
}

void frmTray::hideMainWindow() {
    m_link.hideMainWindow();
}

void frmTray::showMainWindow(bool restoreMinimised) {
    m_link.showMainWindow(restoreMinimised);
}

}  // namespace desktop
