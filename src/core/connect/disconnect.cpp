/*
 * Takes the main window back to its not-connected look and drops the connection behind it.
 * RunDisconnect does not ask whether a connection is open; it sets every control it touches to a
 * fixed state, so running it twice ends in the same display. The Connect action uses EndUconClient
 * alone when it replaces an open channel.
 */
#include "disconnect.h"

#include "base/transport/rcon_transport.h"
#include "core/connect/connect_controls.h"
#include "core/connect/game_display.h"
#include "core/core_texts.h"
#include "core/main/game_tag.h"
#include "core/main/image_list.h"
#include "core/main/main_status_bar.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "platform/udp.h"
#include "ui/form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace core {

void RunDisconnect(const ConnectControls& main) {
    namespace msg = core::texts::StatusMessages;
    main.cmdConnect->setEnabled(true);
    main.cmdDisconnect->setEnabled(false);
    const lang::LangTexts texts(main.window.services().folder);
    main.console.clear();
    main.sb1->setPanelText(2, QStringLiteral("Details: ") + lang::Tr(texts, msg::Disconnect) +
                                  u' ' + main.txtServerIP->text() + u':' +
                                  main.txtServerPORT->text() + u' ');
    main.sb1->setPanelPicture(1, main.imgOverig.picture(3));
    main.sb1->setPanelText(1, lang::Tr(texts, msg::Disconnect2) + u' ');
    main.imgServerType->setPixmap(main.imgOverig.picture(2));
    main.lblServerStatus->setText(lang::Tr(texts, msg::Disconnect3));
    main.UDPClient->close();
    // Nothing asked of this server goes later, to it or to the next.
    main.transport.reset();
    HideGame(main);
    SetPunkBusterControls(main, true);
    // ShowGame leaves only the connected game's submenu enabled, so all four are enabled again
    // here.
    for (QAction* menu : main.gameOptionsMenus)
        menu->setEnabled(true);
    SetWarCenter(main, true);
    SetNotConnectedCaption(main, texts);
    main.window.setTag(QLatin1String(kNotConnectedTag));
    main.tmrConsoleClear.setEnabled(false);
    main.tmrConsoleStatus.setEnabled(false);
    EndUconClient(main);
}

// Only starts the ending: the process list is filled first and the timer switched on after it, so
// the timer's work comes after this has returned.
void EndUconClient(const ConnectControls& main) {
    main.FillProcessList();
    main.tmrKillPBUcon.setEnabled(true);
}

}  // namespace core
