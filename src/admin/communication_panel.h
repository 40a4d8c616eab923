#pragma once
// The main window's communication panel: the player list from a fresh `status`, the admin's say
// line (kept in the say history and shown in the chat box), private messages, player info and
// the name put into the say text. The panel works on the main window's controls, which the
// program hands over, and reaches the server through the administration link.

#include "admin/model/admin_link.h"
#include "base/transport/request_chains.h"
#include "ui/control_face.h"

#include <QObject>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace platform {
struct Services;
}

namespace admin {

// The face's controls, each by its type and its name on the main window (ui/control_face.h).
#define REZUV_COMMUNICATION_CONTROLS(X)                               \
    X(QComboBox, cbCommunicationSay)                                  \
    X(QPushButton, cmdCommunicationSend)                              \
    X(QPushButton, cmdCommunicationSendPM)                            \
    X(QComboBox, cbCommunicationPlayerList)                           \
    X(QPushButton, cmdCommunicationLoad)                              \
    X(QPushButton, cmdCommunicationAdd)                               \
    X(QPushButton, cmdCommunicationPlayerInfo)                        \
    /* The chat box, where each line said from the panel is shown. */ \
    X(QPlainTextEdit, txtIngameChat)

// The main window's controls the panel works on; they must outlive the panel.
struct CommunicationControls {
    REZUV_FACE_CONTROLS(CommunicationControls, REZUV_COMMUNICATION_CONTROLS)
};
#undef REZUV_COMMUNICATION_CONTROLS

class CommunicationPanel : public QObject {
public:
    // A child of owner (the main window); connects to the controls' events.
    CommunicationPanel(const CommunicationControls& controls, AdminLink& link,
                       platform::Services& services, QObject* owner);

    // Load playerlist. A second press while the first waits for its reply does nothing.
    void LoadPlayerList();
    // Send, and Enter in the say text whatever Shift or Ctrl.
    void SendSayLine();
    // Send PM.
    void SendPrivateMessage();
    // Get playerinfo.
    void RequestPlayerInfo();
    // Add: the chosen name in place of the say text's selection, or at its caret.
    void cmdCommunicationAdd_Click();

    bool loading() const { return m_loading; }

private:
    void showSelectPlayer(bool forInfo);

    CommunicationControls m_controls;
    AdminLink& m_link;
    platform::Services& m_services;
    bool m_loading = false;
    base::RequestChains m_chains;
};

}  // namespace admin
