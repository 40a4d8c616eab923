/*
 * Connects the map and query buttons to handlers that send console commands through the transport.
 * The map commands go out with a message text beside them, while the queries share one path that
 * empties the reply buffer first. The object keeps its own copy of the face, so the face it was
 * built from may be a temporary.
 */
#include "server_commands.h"

#include "base/transport/console_buffer.h"
#include "base/transport/rcon_transport.h"
#include "ui/form.h"

#include <QPushButton>

namespace core {

ServerCommands::ServerCommands(const CommandControls& main) : QObject(&main.window), m_main(main) {
    // Takes the handler as a member pointer so that one helper serves all six buttons; the object
    // is the context, so the connections end with it.
    const auto on = [this](QPushButton* button, void (ServerCommands::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    on(m_main.cmdRestartMap, &ServerCommands::cmdRestartMap_Click);
    on(m_main.cmdFastRestartMap, &ServerCommands::cmdFastRestartMap_Click);
    on(m_main.cmdMapRotate, &ServerCommands::cmdMapRotate_Click);
    on(m_main.cmdServerInfo, &ServerCommands::cmdServerInfo_Click);
    on(m_main.cmdStatus, &ServerCommands::cmdStatus_Click);
    on(m_main.cmdSystemInfo, &ServerCommands::cmdSystemInfo_Click);
}

void ServerCommands::cmdRestartMap_Click() {
    m_main.transport.SendCommandWithMessage(QStringLiteral("map_restart"),
                                            QStringLiteral("Map restart"));
}

void ServerCommands::cmdFastRestartMap_Click() {
    m_main.transport.SendCommandWithMessage(QStringLiteral("fast_restart"),
                                            QStringLiteral("Fast map restart"));
}

void ServerCommands::cmdMapRotate_Click() {
    m_main.transport.SendCommandWithMessage(QStringLiteral("map_rotate"),
                                            QStringLiteral("Next map"));
}

void ServerCommands::cmdServerInfo_Click() {
    query(QStringLiteral("serverinfo"));
}

void ServerCommands::cmdStatus_Click() {
    query(QStringLiteral("status"));
}

void ServerCommands::cmdSystemInfo_Click() {
    query(QStringLiteral("systeminfo"));
}

// Clearing has to come before sending, because clearing afterwards could throw away a reply that
// had already arrived. A click on Status, for example, empties the buffer and then sends "status".
void ServerCommands::query(const QString& command) {
    // Only what answers this query stays in the buffer, even while another window waits in it.
    m_main.ReplyBuffer.clear();
    m_main.transport.SendCommand(command);
}

}  // namespace core
