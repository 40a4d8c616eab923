#pragma once
// The program with the chat monitor on: a simulated server of a game with three players, the
// profile "Home" with the monitor enabled, the Ingame Chat port and a web server that answers
// the public-address look-up. Connecting sets the monitor up; our client then runs on the
// simulated network and the server streams its players' lines to it.

#include "program_rig.h"

#include "support/fresh_requests.h"
#include "support/qt_printers.h"

#include "platform/ini.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

class ChatRig : public ProgramRig {
public:
    static constexpr quint16 kChatPort = 28970;
    static inline const QString kPublicAddress = QStringLiteral("203.0.113.7");
    static inline const QString kProfile = QStringLiteral("Home");

    explicit ChatRig(simserver::Game game = simserver::Game::CoD4) : server(addServer(game)) {
        server.setPlayerCount(3);
        QDir(world.services.folder.path(QStringLiteral("Profiles"))).mkpath(kProfile);
        setProfile("IngameChat Settings", "Enabled", "1");
        setPref("IngameChat", "Port", QString::number(kChatPort));
        setPref("Web", "Website", "http://lookup.test/");
        // No router in between: this machine reaches the server from its public address.
        world.routes.setLocalAddress(QHostAddress(kPublicAddress));
    }

    void setProfile(const QString& section, const QString& key, const QString& value) {
        platform::WriteINI(profileFile(), section, key, value);
    }
    QString profileFile() const { return world.services.folder.profilePreferences(kProfile); }

    // Started on the main window with the profile loaded, not connected.
    core::frmMain* startWithProfile() {
        core::frmMain* window = start();
        if (window)
            window->setCurrentProfile(kProfile);
        return window;
    }
    // Started and connected, the look-up answered; true once the log reader runs.
    bool startChat() {
        http.answer({true, kPublicAddress.toLatin1()});
        if (!startWithProfile() || !fillAndConnect())
            return false;
        if (!world.clock.runUntil([this] { return main()->tmrIngameChat.enabled(); }, 10000))
            return false;
        // The last command of the set-up reaches the server.
        world.run(100);
        return true;
    }

    // The commands the server received since the last call, with the virtual time of each.
    std::vector<simserver::SimGameServer::Request> fresh() { return m_requests.fresh(); }
    QStringList received() { return m_requests.received(); }
    QString chatBox() const { return main()->txtIngameChat->toPlainText(); }
    QString chatFile(const char* name) const {
        return world.services.folder.path(QStringLiteral("Chat/") + QLatin1String(name));
    }
    void writeList(const char* file, const QByteArray& lines) {
        writeFile(QLatin1String(file), lines);
    }

    simserver::SimGameServer& server;

private:
    FreshRequests m_requests{server};
};
