// The chat monitor's set-up in the assembled program: where our client listens (the address that
// routes to the server, a port of each session's own unless one is set), the settings a killed
// run left behind, and its failure box over the preferences window that started it, which the
// admin closes meanwhile.
#include "chat_rig.h"

#include "desktop/preferences/frm_preferences.h"
#include "platform/instance_lock.h"
#include "platform/qt_dialogs.h"
#include "ucon/ucon_ini.h"

#include "support/shown_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The last registration the server received.
QString uconAddOf(const QStringList& commands) {
    for (auto command = commands.crbegin(); command != commands.crend(); ++command) {
        if (command->startsWith("pb_sv_uconadd "))
            return *command;
    }
    return {};
}

TEST(ChatSetup, OurClientListensWhereTheServerIsReachedOnThePortSetOrOneOfTheSessionsOwn) {
    struct Case {
        const char* name;
        const char* port;   // [IngameChat] Port
        const char* local;  // this machine's address towards the server
        bool chosen;        // a port of the session's own
    } cases[] = {
        {"port set", "28970", "203.0.113.7", false},
        {"no port set", "", "203.0.113.7", true},
        // Behind a router that forwards the port: the server streams to the public address.
        {"behind a router", "", "192.168.1.20", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatRig rig;
        rig.setPref("IngameChat", "Port", QLatin1String(c.port));
        rig.world.routes.setLocalAddress(QHostAddress(QLatin1String(c.local)));
        std::vector<quint16> ports;
        for (int session = 0; session < 2; ++session) {
            if (session == 0) {
                ASSERT_TRUE(rig.startChat());
            } else {
                rig.main()->cmdDisconnect->click();
                rig.world.run(100);
                rig.http.answer({true, ChatRig::kPublicAddress.toLatin1()});
                ASSERT_TRUE(rig.fillAndConnect());
                ASSERT_TRUE(rig.world.clock.runUntil(
                    [&] { return rig.main()->tmrIngameChat.enabled(); }, 10000));
            }
            const std::optional<platform::Endpoint> at = rig.uconClients.listening();
            ASSERT_TRUE(at.has_value());
            EXPECT_EQ(at->address, QHostAddress(QLatin1String(c.local)));
            if (!c.chosen) {
                EXPECT_EQ(at->port, ChatRig::kChatPort);
            }
            ASSERT_NE(at->port, 0);
            ports.push_back(at->port);
            // The server is told the public address and the port the client listens on.
            const QString endpoint = ChatRig::kPublicAddress + ':' + QString::number(at->port);
            EXPECT_TRUE(
                uconAddOf(rig.server.commands()).startsWith("pb_sv_uconadd 3 " + endpoint + ' '))
                << uconAddOf(rig.server.commands()).toStdString();
            EXPECT_TRUE(bytesOf(rig.chatFile("rurovaz.ini"))
                            .contains("\r\nmyaddr=" + endpoint.toLatin1() + "\r\n"));
        }
        EXPECT_EQ(ports[0] != ports[1], c.chosen);
        if (QLatin1String(c.local) == ChatRig::kPublicAddress) {
            // Without a router in between, the stream reaches it.
            rig.server.say(1, "hello");
            rig.world.run(2100);
            EXPECT_TRUE(rig.chatBox().endsWith("Player2: hello")) << rig.chatBox().toStdString();
        }
    }
}

TEST(ChatSetup, AServerNoAddressOfThisComputerReachesStartsNothing) {
    ChatRig rig;
    rig.world.routes.setLocalAddress(QHostAddress());
    rig.http.answer({true, ChatRig::kPublicAddress.toLatin1()});
    ASSERT_NE(rig.startWithProfile(), nullptr);
    ASSERT_TRUE(rig.fillAndConnect());
    rig.world.run(5000);
    EXPECT_EQ(
        rig.world.dialogs.messages(),
        QStringList{"The chat monitor was not started: no address of this computer reaches "
                    "the game server 127.0.0.1, so its client would have nowhere to listen."});
    EXPECT_TRUE(rig.http.requests().empty());
    EXPECT_FALSE(rig.server.commands().join(";").contains("pb_sv_ucon"));
    EXPECT_TRUE(rig.children.starts().empty());
}

TEST(ChatSetup, TheSettingsAKilledRunLeftGoAtTheNextStartUnlessAnotherCopyRuns) {
    for (const bool anotherCopy : {false, true}) {
        SCOPED_TRACE(anotherCopy ? "another copy runs" : "no other copy");
        ChatRig rig;
        const QString left = rig.chatFile("rurovaz.ini");
        QFile file(left);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        file.write(
            "server=127.0.0.1:28960\r\nmyaddr=203.0.113.7:28970\r\nlogin=rezuvold\r\n"
            "password=leftbehind\r\n");
        file.close();
        platform::FileInstanceLock other(rig.runtime.filePath(QStringLiteral("rez-uvelvane.lock")));
        if (anotherCopy) {
            ASSERT_FALSE(other.alreadyRunning());
        }
        ASSERT_NE(rig.start(), nullptr);
        EXPECT_EQ(QFile::exists(left), anotherCopy);
    }
}

TEST(ChatSetup, PreferencesClosedWhileTheSetUpsFailureBoxIsOpenGoAfterTheBox) {
    // The desktop's own boxes, with a loop of their own, in place of the scripted ones: what a
    // box's loop deletes is what this is about. Made first, so it outlives the program.
    platform::QtDialogs desktopDialogs;
    ChatRig rig;
    rig.setProfile("IngameChat Settings", "Enabled", "0");
    for (int i = 0; i < 3; ++i)
        rig.http.answer({false, {}});
    ASSERT_NE(rig.startWithProfile(), nullptr);
    ASSERT_TRUE(rig.fillAndConnect());
    rig.world.services.dialogs = &desktopDialogs;

    QPointer<desktop::frmPreferences> preferences = dynamic_cast<desktop::frmPreferences*>(
        rig.forms.show(QLatin1String(desktop::frmPreferences::kName), true));
    ASSERT_NE(preferences, nullptr);
    const QWidget* shown = preferences;
    QApplication::setActiveWindow(preferences);
    preferences->ckIngameChat->setChecked(true);

    QObject context;
    const QWidget* owner = nullptr;
    QString said;
    QPointer<QMessageBox> open;
    bool stayed = false;
    // The look-up fails while the window is up; with the box open the admin presses OK there.
    whenShown<QMessageBox>(context, [&](QMessageBox* box) {
        owner = box->parentWidget();
        said = box->text();
        open = box;
        preferences->cmdOK->click();
        whenShown<QWidget>(context, [&](QWidget*) {
            stayed = !open.isNull() && open->isVisible() && !preferences.isNull();
            if (open)
                open->button(QMessageBox::Ok)->click();
        });
    });
    preferences->cmdApply->click();
    rig.world.run(1000);

    EXPECT_EQ(owner, shown);
    EXPECT_TRUE(said.startsWith("The chat monitor was not started: no public address"))
        << said.toStdString();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(rig.forms.find(QLatin1String(desktop::frmPreferences::kName)), nullptr);
    EXPECT_TRUE(preferences.isNull());
    EXPECT_TRUE(rig.main()->isVisible());
    rig.world.services.dialogs = &rig.world.dialogs;
}

}  // namespace
