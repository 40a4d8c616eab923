/*
 * Switches the controls that depend on which game the server runs. ShowGame and ShowUnknownGame
 * are the two results of the gamename step, and the smaller functions are shared with the failed
 * login and with Disconnect. GameTag and the window title are set last, once menus, buttons and
 * pictures are in place.
 */
#include "game_display.h"

#include "core/connect/connect_controls.h"
#include "core/connect/game_table.h"
#include "core/core_texts.h"
#include "core/helpers/menu_icon.h"
#include "core/main/game_tag.h"
#include "core/main/image_list.h"
#include "core/main/line_control.h"
#include "core/services/tray_menu.h"
#include "ui/auto_size.h"
#include "ui/form.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace core {

namespace {

using Item = TrayMenu::Item;

void setOptionButtons(const ConnectControls& main, bool visible) {
    main.cmdOptionsSettings->setVisible(visible);
    main.cmdOptionsMaps->setVisible(visible);
    main.cmdOptionsGametype->setVisible(visible);
}

// Restart and Next are on for known and unknown games alike. Only fast restart varies: off for the
// first two table rows, on for the other two and for an unknown game.
void setMapOptions(const ConnectControls& main, bool fastRestart) {
    main.cmdFastRestartMap->setEnabled(fastRestart);
    TrayMenu& tray = main.trayMenu;
    tray.setItemEnabled(Item::mnuTrayMapOptionsRestart, true);
    tray.setItemEnabled(Item::mnuTrayMapOptionsFastRestart, fastRestart);
    tray.setItemEnabled(Item::mnuTrayMapOptionsNext, true);
}

QString programTitle(const ConnectControls& main) {
    return main.lblAppNamer->text() + u' ' + main.lblAppVersionr->text();
}

}  // namespace

void ShowGame(const ConnectControls& main, const GameRow& game) {
    SetMenuIcon(main.mnuJoinGameJoinServer, main.menuPics.icon(game.picture));
    const std::span<const GameRow> games = GameTable();
    // The index serves both the table and gameOptionsMenus, so the two must keep the same order
    // and length.
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Compares addresses, not names: game must be a row of GameTable() itself, as FindGame
        // returns it. A copy would match no row and leave all four menus disabled.
        const bool mine = &games[i] == &game;
        main.gameOptionsMenus[i]->setEnabled(mine);
        main.trayMenu.setItemEnabled(games[i].trayItem, mine);
    }
    setMapOptions(main, game.fastRestart);
    setOptionButtons(main, true);
    ui::SetCaption(main.lblGame, QLatin1String(game.label));
    main.lblGame->show();
    main.lineSubGame->setX1(kSubGameLineWithGame);
    main.imgGame->setPixmap(main.imgMain.picture(game.picture));
    main.imgGame->show();
    SetWarCenter(main, game.warCenter);
    main.window.setTag(QLatin1String(game.tag));
    main.window.setWindowTitle(programTitle(main) + QLatin1String(game.captionEnding));
}

// With no row to choose by, nothing is narrowed down: all four games' menus stay usable. The tag
// and caption read as not connected, though the channel stays open.
void ShowUnknownGame(const ConnectControls& main, const lang::LangTexts& texts) {
    const std::span<const GameRow> games = GameTable();
    for (std::size_t i = 0; i < games.size(); ++i) {
        main.gameOptionsMenus[i]->setEnabled(true);
        main.trayMenu.setItemEnabled(games[i].trayItem, true);
    }
    setMapOptions(main, true);
    HideGame(main);
    SetWarCenter(main, true);
    main.window.setTag(QLatin1String(kNotConnectedTag));
    SetNotConnectedCaption(main, texts);
}

// Leaves the menus, GameTag and the caption alone; each caller sets those itself.
void HideGame(const ConnectControls& main) {
    setOptionButtons(main, false);
    main.lblGame->hide();
    main.lineSubGame->setX1(kSubGameLineWithoutGame);
    main.imgGame->hide();
}

void SetNotConnectedCaption(const ConnectControls& main, const lang::LangTexts& texts) {
    main.window.setWindowTitle(programTitle(main) + QLatin1String(" - ") +
                               lang::Tr(texts, core::texts::StatusMessages::NotConnectedTitle));
}

void SetPunkBusterControls(const ConnectControls& main, bool enabled) {
    main.cmdOptionsPB->setEnabled(enabled);
    main.mnuOptionsPunkbuster->setEnabled(enabled);
    main.trayMenu.setItemEnabled(Item::mnuTrayPunkbuster, enabled);
}

void SetWarCenter(const ConnectControls& main, bool enabled) {
    main.mnuOptionsWarCenter->setEnabled(enabled);
    main.trayMenu.setItemEnabled(Item::mnuTrayWarCenter, enabled);
}

}  // namespace core
