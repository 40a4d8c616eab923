#pragma once
// A settings window's surroundings: the transport rig with the main window's profile and the
// settings windows registered.

#include "support/qt_printers.h"
#include "support/transport_rig.h"

#include "platform/ini.h"
#include "settings/model/server_link.h"
#include "settings/register_windows.h"
#include "settings/settings_window.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

// A table's name as the windows use it.
inline QString name(const char* latin1) {
    return QString::fromLatin1(latin1);
}

// An announcement as SendCommandWithMessage says it, with the rig's admin name.
inline QString sayLine(const QString& announcement) {
    return QStringLiteral("Say ^7ReZ UV 9.1 ^4||^7 %1 by ^4Admin").arg(announcement);
}

class SettingsRig : public TransportRig, public settings::ServerLink {
public:
    explicit SettingsRig(simserver::Game game, const QString& tag)
        : TransportRig(game, QStringLiteral("pw"), tag) {
        settings::RegisterWindows(forms, *this);
        QDir(world.home.root()).mkpath(QStringLiteral("Profiles/Test"));
    }

    base::RconTransport& transport() override { return *rcon; }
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

private:
    std::size_t m_seen = 0;
};
