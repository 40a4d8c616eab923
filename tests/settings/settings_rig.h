#pragma once
// A settings window's surroundings in small: the simulated world with one game server, the open
// channel, the transport with its console and ReplyBuffer, the main window's GameTag and profile,
// and the window registry with the settings windows registered.

#include "support/sim_world.h"

#include "core/transport/console_buffer.h"
#include "core/transport/rcon_transport.h"
#include "platform/ini.h"
#include "settings/register_windows.h"
#include "settings/server_link.h"
#include "settings/settings_window.h"
#include "ui/forms.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (const QString& text : list)
        *os << " \"" << text.toStdString() << '"';
    *os << " }";
}

// A table's name as the windows use it.
inline QString name(const char* latin1) {
    return QString::fromLatin1(latin1);
}

// An announcement as SendCommandWithMessage says it, with the rig's admin name.
inline QString sayLine(const QString& announcement) {
    return QStringLiteral("Say ^7ReZ UV 9.1 ^4||^7 %1 by ^4Admin").arg(announcement);
}

class SettingsRig : public settings::ServerLink {
public:
    explicit SettingsRig(simserver::Game game, const QString& tag)
        : server(world.addServer(game, QStringLiteral("pw"))), tag(tag) {
        // Replies as the servers send them: the colour codes stay.
        world.setPref("Console", "ColorNames", "0");
        channel = world.udpFactory.createChannel();
        channel->open(QStringLiteral("127.0.0.1"), 28960);
        transportObject = std::make_unique<core::RconTransport>(
            world.services, *channel, console, replyBuffer,
            core::RconTransport::Fields{[] { return QStringLiteral("pw"); },
                                        [] { return QStringLiteral("Admin"); }});
        settings::RegisterWindows(forms, *this);
        QDir(world.home.root()).mkpath(QStringLiteral("Profiles/Test"));
    }

    // Windows closed during the test are deleted later; that must happen while their world lives.
    ~SettingsRig() override { world.clock.flushEvents(); }

    core::RconTransport& transport() override { return *transportObject; }
    QString gameTag() const override { return tag; }
    QString profilePreferences() const override {
        return world.services.folder.profilePreferences(QStringLiteral("Test"));
    }

    void setRetrieveWhenDialog(const QString& value) {
        platform::WriteINI(profilePreferences(), QStringLiteral("Dialogs"),
                           QStringLiteral("RetrieveWhenDialog"), value);
    }

    template <typename Window>
    Window& show(const QString& name) {
        auto* window = dynamic_cast<Window*>(forms.show(name));
        EXPECT_NE(window, nullptr) << name.toStdString();
        return *window;
    }

    // Clicks a control of the window by its name, failing the test when it is missing.
    static void click(settings::SettingsWindow& window, const QString& name) {
        auto* button = window.control<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        button->click();
    }

    static void type(settings::SettingsWindow& window, const QString& box, const QString& text) {
        auto* edit = window.control<QLineEdit>(box);
        ASSERT_NE(edit, nullptr) << box.toStdString();
        edit->setText(text);
    }

    // Lets the last datagrams reach the server (50 ms), then everything it received since the
    // last call, in order.
    QStringList received() {
        QStringList commands;
        for (const simserver::SimGameServer::Request& request : fresh())
            commands.append(request.command);
        return commands;
    }

    // The same with the virtual time each arrived at.
    std::vector<simserver::SimGameServer::Request> fresh() {
        world.run(50);
        const auto& all = server.requests();
        std::vector<simserver::SimGameServer::Request> since(all.begin() + m_seen, all.end());
        m_seen = all.size();
        return since;
    }

    SimWorld world;
    simserver::SimGameServer& server;
    QString tag;
    std::unique_ptr<platform::UdpChannel> channel;
    core::ConsoleBuffer console;
    core::ConsoleBuffer replyBuffer;
    std::unique_ptr<core::RconTransport> transportObject;
    ui::Forms forms{world.services};

private:
    std::size_t m_seen = 0;
};
