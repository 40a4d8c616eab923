#pragma once
// A maps or gametype window's surroundings: the simulated world with one game server, the
// transport on an open channel, the GameTag, and the registry with the windows registered.

#include "support/sim_world.h"

#include "core/transport/console_buffer.h"
#include "core/transport/rcon_transport.h"
#include "maps/register_windows.h"
#include "maps/server_link.h"
#include "platform/ini.h"
#include "ui/forms.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

class MapsRig : public maps::ServerLink {
public:
    explicit MapsRig(simserver::Game game = simserver::Game::CoD,
                     const QString& tag = QStringLiteral("cod"))
        : server(world.addServer(game, QStringLiteral("secret"))), tag(tag) {
        // Replies reach the buffer as the servers send them, colour codes included.
        world.setPref("Console", "ColorNames", "0");
        channel = world.udpFactory.createChannel();
        channel->open(QStringLiteral("127.0.0.1"), 28960);
        core::RconTransport::Fields fields;
        fields.password = [] { return QStringLiteral("secret"); };
        fields.adminName = [] { return QStringLiteral("Admin"); };
        link = std::make_unique<core::RconTransport>(world.services, *channel, console, replyBuffer,
                                                     std::move(fields));
        maps::RegisterWindows(forms, *this);
    }

    core::RconTransport& transport() override { return *link; }
    QString gameTag() const override { return tag; }

    template <typename Window>
    Window* show(const QString& name) {
        auto* window = dynamic_cast<Window*>(forms.show(name));
        // Lets the last datagrams of the load arrive.
        world.run(100);
        return window;
    }

    // Presses a control of the window by name and lets the sends that follow arrive.
    void press(QWidget& window, const QString& name) {
        auto* button = window.findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        button->click();
        world.run(100);
    }

    // What the server received since the last call, in order.
    QStringList received() {
        const QStringList all = server.commands();
        const QStringList fresh = all.mid(m_seen);
        m_seen = all.size();
        return fresh;
    }

    QString say(const QString& announcement) const {
        return link->AnnounceLine(announcement, true);
    }

    // A language file of name with text, chosen in Preferences.ini.
    void useLanguage(const QString& name, const QByteArray& text) {
        QDir(world.home.root()).mkpath(QStringLiteral("Lang"));
        QFile file(world.services.folder.languageFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        world.setPref("Settings", "Lang", name);
    }

    SimWorld world;
    simserver::SimGameServer& server;
    QString tag;
    std::unique_ptr<platform::UdpChannel> channel;
    core::ConsoleBuffer console;
    core::ConsoleBuffer replyBuffer;
    std::unique_ptr<core::RconTransport> link;
    ui::Forms forms{world.services};

private:
    qsizetype m_seen = 0;
};
