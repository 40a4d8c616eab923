#pragma once
// A maps or gametype window's surroundings: the transport rig with the maps and gametype windows
// registered.

#include "support/settle.h"
#include "support/transport_rig.h"

#include "base/server_link.h"
#include "maps/register_windows.h"
#include "platform/ini.h"
#include "ui/form.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPointer>

#include <gtest/gtest.h>

class MapsRig : public TransportRig, public base::ServerLink {
public:
    explicit MapsRig(simserver::Game game = simserver::Game::CoD,
                     const QString& tag = QStringLiteral("cod"))
        : TransportRig(game, QStringLiteral("secret"), tag) {
        maps::RegisterWindows(forms, *this);
    }

    base::RconTransport& transport() override { return *rcon; }
    QString gameTag() const override { return tag; }

    template <typename Window>
    Window* show(const QString& name) {
        auto* window = dynamic_cast<Window*>(forms.show(name));
        // The load goes on after the window is shown, a query at a time: lets it end and its
        // last datagrams arrive.
        settle(QPointer<const ui::Form>(dynamic_cast<const ui::Form*>(window)));
        world.run(100);
        return window;
    }

    // Presses a control of the window by name and lets the sends that follow arrive.
    void press(QWidget& window, const QString& name) {
        auto* button = window.findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        // The window may go inside the click.
        const QPointer<const ui::Form> form(dynamic_cast<const ui::Form*>(&window));
        button->click();
        settle(form);
        world.run(100);
    }

    // Until what the window's actions asked has ended (their replies read).
    void settle(const QPointer<const ui::Form>& window, TestPlace where = TestPlace::here()) {
        SettleChains(world.clock, window, where);
    }

    // What the server received since the last call, in order.
    // What the server received since the last call, once every request asked for so far has
    // gone out (the queue keeps the server's gap) and arrived.
    QStringList received() {
        world.clock.runUntil([this] { return rcon->queue().idle(); }, 60000);
        world.run(50);
        const QStringList all = server.commands();
        const QStringList fresh = all.mid(m_seen);
        m_seen = all.size();
        return fresh;
    }

    QString say(const QString& announcement) const {
        return rcon->AnnounceLine(announcement, true);
    }

    // A language file of name with text, chosen in Preferences.ini.
    void useLanguage(const QString& name, const QByteArray& text) {
        QDir(world.home.root()).mkpath(QStringLiteral("Lang"));
        QFile file(world.services.folder.languageFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        world.setPref("Settings", "Lang", name);
    }

private:
    qsizetype m_seen = 0;
};
