#pragma once
// The main window with its Connect attached, on the simulated world: a chat monitor that counts
// its checks, a record of the program's own children, a server that answers what a test
// scripts, and helpers that fill the fields and run a sequence to its end.

#include "main_window_rig.h"

#include "core/connect/attach_connect.h"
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

class ConnectRig {
public:
    static constexpr quint16 kPort = 28960;

    ConnectRig() {
        world.services.tray = &tray;
        world.services.quit = [] {};
        forms.registerForm(QLatin1String(core::frmMain::kName),
                           [this](platform::Services& s, ui::Forms& f) -> ui::Form* {
                               core::Neighbours neighbours;
                               neighbours.ownProcesses = &processes;
                               neighbours.chatMonitor = [this](core::frmMain&) {
                                   return std::make_unique<CountingChatMonitor>(chatChecks);
                               };
                               return new core::frmMain(s, f, neighbours);
                           });
        forms.show(QLatin1String(core::frmMain::kName));
        main = forms.find<core::frmMain>(QLatin1String(core::frmMain::kName));
        sequence = &core::AttachConnect(*main);
        fill();
    }

    void fill(const QString& ip = QStringLiteral("127.0.0.1"),
              const QString& port = QString::number(kPort),
              const QString& rcon = QStringLiteral("pw"),
              const QString& name = QStringLiteral("Admin")) {
        main->txtServerIP->setText(ip);
        main->txtServerPORT->setText(port);
        main->txtServerRCON->setText(rcon);
        main->txtServerNAME->setText(name);
    }

    simserver::SimGameServer& addServer(simserver::Game game, const QString& password = "pw",
                                        quint16 port = kPort) {
        return world.addServer(game, password, QStringLiteral("127.0.0.1"), port);
    }
    ScriptedServer& addScripted(ScriptedServer::Answer answer, quint16 port = kPort) {
        scripted.push_back(std::make_unique<ScriptedServer>(
            world.network, platform::Endpoint{QHostAddress(QStringLiteral("127.0.0.1")), port},
            std::move(answer)));
        return *scripted.back();
    }

    // The sequence has run its last step: the window takes input again, the step timer is off.
    bool ended() const { return main->isEnabled() && !main->tmrConnectProcess.enabled(); }
    // Runs the sequence the action started to its end; the virtual ms it took.
    std::int64_t runToEnd() {
        const std::int64_t start = world.clock.nowMs();
        world.clock.runUntil([this] { return ended(); }, 20000);
        return world.clock.nowMs() - start;
    }
    std::int64_t connect() {
        main->cmdConnect->click();
        return runToEnd();
    }

    void writeLanguage(const QString& language, const QByteArray& content) {
        const QString path = world.services.folder.languageFile(language);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    bool channelOpen() const {
        return main->UDPClient->state() == platform::UdpChannel::State::Open;
    }
    bool trayItem(core::TrayMenu::Item item) const { return main->trayMenu().itemEnabled(item); }

    SimWorld world;
    platform::SimTray tray;
    FakeOwnProcesses processes;
    int chatChecks = 0;
    ui::Forms forms{world.services};
    std::vector<std::unique_ptr<ScriptedServer>> scripted;
    core::frmMain* main = nullptr;
    core::ConnectSequence* sequence = nullptr;
};
