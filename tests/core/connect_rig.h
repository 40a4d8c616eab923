#pragma once
// The main window with its Connect attached, on the simulated world: a chat monitor that counts
// its checks and a server that answers what a test scripts.

#include "support/main_window_rig.h"

#include "core/assembly/main_window_parts.h"
#include "core/connect/connect_sequence.h"
#include "core/main/main_status_bar.h"
#include "core/services/chat_monitor.h"
#include "core/services/tray_menu.h"
#include "lib/rcon_wire.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

// Counts the checks the PunkBuster step asks for; starts nothing.
class CountingChatMonitor : public core::ChatMonitor {
public:
    explicit CountingChatMonitor(int& checks) : m_checks(checks) {}
    void IngameChatCheck() override { ++m_checks; }
    void tmrIngameChat_Timer() override {}
    void clientEnded() override {}

private:
    int& m_checks;
};

// A server that answers each rcon command with the texts the test gives, one datagram each:
// for replies no simulated game sends.
class ScriptedServer : public platform::SimPeer {
public:
    using Answer = std::function<QStringList(const QString& command)>;

    ScriptedServer(platform::SimNetwork& net, const platform::Endpoint& at, Answer answer)
        : m_net(net), m_at(at), m_answer(std::move(answer)) {
        m_net.bind(m_at, this);
    }
    ~ScriptedServer() override { m_net.unbind(m_at); }

    void receive(const QByteArray& datagram, const platform::Endpoint& from,
                 platform::SimNetwork& net) override {
        const std::optional<simserver::RconRequest> request = simserver::parseRconRequest(datagram);
        if (!request)
            return;
        commands.append(request->command);
        for (const QString& text : m_answer(request->command))
            net.send(m_at, from, simserver::kPrintHeader + text.toLatin1());
    }

    QStringList commands;

private:
    platform::SimNetwork& m_net;
    platform::Endpoint m_at;
    Answer m_answer;
};

class ConnectRig : public MainWindowRig {
public:
    ConnectRig() {
        neighbours.chatMonitor = [this](core::frmMain&) {
            return std::make_unique<CountingChatMonitor>(chatChecks);
        };
        load();
        sequence = &core::AttachConnect(*main());
        fill();
    }

    ScriptedServer& addScripted(ScriptedServer::Answer answer, quint16 port = kPort) {
        scripted.push_back(std::make_unique<ScriptedServer>(
            world.network, platform::Endpoint{QHostAddress(QStringLiteral("127.0.0.1")), port},
            std::move(answer)));
        return *scripted.back();
    }

    bool trayItem(core::TrayMenu::Item item) const { return main()->trayMenu().itemEnabled(item); }

    int chatChecks = 0;
    std::vector<std::unique_ptr<ScriptedServer>> scripted;
    core::ConnectSequence* sequence = nullptr;
};
