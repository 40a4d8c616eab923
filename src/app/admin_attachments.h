#pragma once
// The parts of the player administration that work on the main window's own controls: the
// communication panel. The program attaches them to every main window it makes.

#include "admin/communication_panel.h"
#include "admin/model/admin_link.h"
#include "core/main/frm_main.h"

namespace app {

inline void AttachAdministration(core::frmMain& main, admin::AdminLink& link) {
    admin::CommunicationControls panel;
    panel.cbCommunicationSay = main.cbCommunicationSay;
    panel.cmdCommunicationSend = main.cmdCommunicationSend;
    panel.cmdCommunicationSendPM = main.cmdCommunicationSendPM;
    panel.cbCommunicationPlayerList = main.cbCommunicationPlayerList;
    panel.cmdCommunicationLoad = main.cmdCommunicationLoad;
    panel.cmdCommunicationAdd = main.cmdCommunicationAdd;
    panel.cmdCommunicationPlayerInfo = main.cmdCommunicationPlayerInfo;
    panel.txtIngameChat = main.txtIngameChat;
    // A child of the main window: it goes with it.
    new admin::CommunicationPanel(panel, link, main.services(), &main);
}

}  // namespace app
