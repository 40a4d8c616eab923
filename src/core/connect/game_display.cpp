#include "game_display.h"

#include "base/core_texts.h"
#include "core/connect/game_table.h"
#include "core/helpers/menu_icon.h"
#include "core/main/frm_main.h"
#include "core/main/line_control.h"
#include "core/services/tray_menu.h"
#include "ui/auto_size.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace core {

namespace {

using Item = TrayMenu::Item;

void setOptionButtons(frmMain& main, bool visible) {
    main.cmdOptionsSettings->setVisible(visible);
    main.cmdOptionsMaps->setVisible(visible);
    main.cmdOptionsGametype->setVisible(visible);
}

void setMapOptions(frmMain& main, bool fastRestart) {
    main.cmdFastRestartMap->setEnabled(fastRestart);
    TrayMenu& tray = main.trayMenu();
    tray.setItemEnabled(Item::mnuTrayMapOptionsRestart, true);
    tray.setItemEnabled(Item::mnuTrayMapOptionsFastRestart, fastRestart);
    tray.setItemEnabled(Item::mnuTrayMapOptionsNext, true);
}

QString programTitle(const frmMain& main) {
    return main.lblAppNamer->text() + u' ' + main.lblAppVersionr->text();
}

}  // namespace

void ShowGame(frmMain& main, const GameRow& game) {
    SetMenuIcon(main.mnuJoinGameJoinServer, main.menuPics.icon(game.picture));
    for (const GameRow& row : GameTable()) {
        const bool mine = &row == &game;
        (main.*row.optionsMenu)->setEnabled(mine);
        main.trayMenu().setItemEnabled(row.trayItem, mine);
    }
    setMapOptions(main, game.fastRestart);
    setOptionButtons(main, true);
    ui::SetCaption(main.lblGame, QLatin1String(game.label));
    main.lblGame->show();
    main.lineSubGame->setX1(kSubGameLineWithGame);
    main.imgGame->setPixmap(main.imgMain.picture(game.picture));
    main.imgGame->show();
    SetWarCenter(main, game.warCenter);
    main.setGameTag(QLatin1String(game.tag));
    main.setWindowTitle(programTitle(main) + QLatin1String(game.captionEnding));
}

void ShowUnknownGame(frmMain& main, const lang::LangTexts& texts) {
    for (const GameRow& row : GameTable()) {
        (main.*row.optionsMenu)->setEnabled(true);
        main.trayMenu().setItemEnabled(row.trayItem, true);
    }
    setMapOptions(main, true);
    HideGame(main);
    SetWarCenter(main, true);
    main.setGameTag(QLatin1String(frmMain::kNotConnectedTag));
    SetNotConnectedCaption(main, texts);
}

void HideGame(frmMain& main) {
    setOptionButtons(main, false);
    main.lblGame->hide();
    main.lineSubGame->setX1(kSubGameLineWithoutGame);
    main.imgGame->hide();
}

void SetNotConnectedCaption(frmMain& main, const lang::LangTexts& texts) {
    main.setWindowTitle(programTitle(main) + QLatin1String(" - ") +
                        lang::Tr(texts, core::texts::StatusMessages::NotConnectedTitle));
}

void SetPunkBusterControls(frmMain& main, bool enabled) {
    main.cmdOptionsPB->setEnabled(enabled);
    main.mnuOptionsPunkbuster->setEnabled(enabled);
    main.trayMenu().setItemEnabled(Item::mnuTrayPunkbuster, enabled);
}

void SetWarCenter(frmMain& main, bool enabled) {
    main.mnuOptionsWarCenter->setEnabled(enabled);
    main.trayMenu().setItemEnabled(Item::mnuTrayWarCenter, enabled);
}

}  // namespace core
