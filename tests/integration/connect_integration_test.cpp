// The connect sequence on the real clock and real UDP at 127.0.0.1: against the simserver program
// as each of the four games, and, when it is installed, against a real Quake-3-engine server
// (Debian's openarena-server), whose gamename names none of the four games, with the right and
// a wrong rcon password. Each sequence runs about 5.6 s; every wait is bounded.
#include "openarena_server.h"
#include "real_wait.h"
#include "server_process.h"
#include "support/fake_tray_menu.h"
#include "support/temp_program_folder.h"

#include "core/assembly/main_window_parts.h"
#include "core/main/frm_main.h"
#include "core/main/main_status_bar.h"
#include "platform/qt_clock.h"
#include "platform/qt_udp.h"
#include "platform/scripted_dialogs.h"
#include "platform/services.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// The main window with its Connect, on real services; boxes answer OK at once.
class RealMain {
public:
    // The services are filled in before show(), since the main window is built from them.
    RealMain() {
        services.clock = &clock;
        services.dialogs = &dialogs;
        services.udp = &udp;
        services.folder = home.folder();
        services.quit = [] {};
        forms.registerForm(QLatin1String(core::frmMain::kName),
                           [](platform::Services& s, ui::Forms& f) -> ui::Form* {
                               core::Neighbours neighbours;
                               // Stands in for the tray menu, so the run needs no notification
                               // area.
                               neighbours.trayMenu = [](core::frmMain&) {
                                   return std::make_unique<FakeTrayMenu>(nullptr);
                               };
                               return new core::frmMain(s, f, std::move(neighbours));
                           });
        forms.show(QLatin1String(core::frmMain::kName));
        main = forms.find<core::frmMain>(QLatin1String(core::frmMain::kName));
        core::AttachConnect(*main);
    }

    // Fills the fields, presses File > Connect and waits for the last step.
    bool connect(quint16 port, const QString& rcon) {
        main->txtServerIP->setText(QStringLiteral("127.0.0.1"));
        main->txtServerPORT->setText(QString::number(port));
        main->txtServerRCON->setText(rcon);
        main->txtServerNAME->setText(QStringLiteral("Admin"));
        main->mnuFileConnect->trigger();
        // Both conditions mark the end of the sequence: the window takes input again and the
        // connect timer has stopped. True means finished, not connected, as a refused password
        // gives true as well; the checks after it tell the two apart. The limit of 10 s leaves
        // room above the usual 5.6 s.
        return RunRealUntil(
            clock, [this] { return main->isEnabled() && !main->tmrConnectProcess.enabled(); },
            10000);
    }

    bool channelOpen() const {
        return main->UDPClient->state() == platform::UdpChannel::State::Open;
    }

    // Order matters from here on: forms is built on services, and services points at the clock,
    // dialogs and udp. Members are destroyed in reverse, so forms goes while all of them still
    // exist.
    platform::QtClock clock;
    platform::ScriptedDialogs dialogs;
    platform::QtUdpFactory udp;
    TempProgramFolder home;
    platform::Services services;
    ui::Forms forms{services};
    // Null until the constructor has shown the form and looked it up by name.
    core::frmMain* main = nullptr;
};

// ---- the simserver program as each game ----

struct GameCase {
    // Used three times: as the simserver's --game argument, as the GameTag() expected after
    // connecting and as the suffix of the test's name.
    const char* tag;
    const char* caption;
};

class ConnectSimServer : public ::testing::TestWithParam<GameCase> {};

TEST_P(ConnectSimServer, IdentifiesTheGame) {
    const QString program = qEnvironmentVariable("REZUV_SIMSERVER");
    if (program.isEmpty() || !QFileInfo(program).isExecutable())
        GTEST_SKIP() << "REZUV_SIMSERVER is not set to the simserver program";
    // The same port goes to the server's command line, to the connect fields and into the expected
    // status text.
    const quint16 port = FreeUdpPort();
    ServerProcess server(
        program, {"--game", GetParam().tag, "--port", QString::number(port), "--rcon", "simpw"});
    ASSERT_TRUE(server.started());
    // A started process may not be listening yet, and UDP would not report that to the sender, so
    // the test waits for the server's own output before connecting.
    ASSERT_TRUE(server.waitForLine("simserver:", 10000));

    RealMain rig;
    ASSERT_TRUE(rig.connect(port, "simpw"));
    core::frmMain& main = *rig.main;
    EXPECT_EQ(main.GameTag(), GetParam().tag);
    EXPECT_EQ(main.windowTitle(), GetParam().caption);
    EXPECT_EQ(main.sb1->panelText(1), QStringLiteral("Connected with: 127.0.0.1:%1").arg(port));
    EXPECT_EQ(main.sb1->panelText(2), "Details: public ");
    EXPECT_TRUE(rig.channelOpen());
    // isHidden() reads the button's own flag, so the result does not depend on whether its parents
    // are on screen. The button shows for a recognised game and is hidden for an unknown one, as
    // the OpenArena test checks.
    EXPECT_FALSE(main.cmdOptionsSettings->isHidden());
    // Boxes are answered at once, so an unexpected one would not stall the run; it would show up
    // only in this list.
    EXPECT_TRUE(rig.dialogs.shown().empty());
}

// The last argument names each case by its tag, which gives for example
// Games/ConnectSimServer.IdentifiesTheGame/cod2. Tags therefore have to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Games, ConnectSimServer,
    ::testing::Values(GameCase{"cod", "ReZ Uvelvane 9.1 - Call of Duty"},
                      GameCase{"coduo", "ReZ Uvelvane 9.1 - Call of Duty United Offensive"},
                      GameCase{"cod2", "ReZ Uvelvane 9.1 - Call of Duty 2"},
                      GameCase{"cod4", "ReZ Uvelvane 9.1 - Call of Duty 4"}),
    [](const auto& info) { return std::string(info.param.tag); });

// ---- a real Quake-3-engine server ----

// The rcon password is "oapw".
class ConnectOpenArena : public OpenArenaSuite {};

// Connecting and recognising the game are separate results: the channel opens and the status says
// connected, while the tag and the window title stay those of an unconnected program.
TEST_F(ConnectOpenArena, ConnectsToAGameOfNoneOfTheFour) {
    RealMain rig;
    ASSERT_TRUE(rig.connect(s_port, "oapw"));
    core::frmMain& main = *rig.main;
    EXPECT_EQ(main.sb1->panelText(1), QStringLiteral("Connected with: 127.0.0.1:%1").arg(s_port));
    EXPECT_EQ(main.sb1->panelText(2), "Details: public ");
    EXPECT_EQ(main.lblServerStatus->text(), "Connected!");
    EXPECT_EQ(main.GameTag(), "noco");
    EXPECT_EQ(main.windowTitle(), "ReZ Uvelvane 9.1 - Not Connected to a server!");
    EXPECT_TRUE(rig.channelOpen());
    EXPECT_TRUE(main.cmdDisconnect->isEnabled());
    // With no game recognised none of the four option menus is singled out, so all of them have to
    // be enabled.
    for (const QAction* menu :
         {main.mnuOptionsCoD, main.mnuOptionsCoDUO, main.mnuOptionsCoD2, main.mnuOptionsCoD4})
        EXPECT_TRUE(menu->isEnabled()) << menu->objectName().toStdString();
    EXPECT_TRUE(main.cmdOptionsSettings->isHidden());
    EXPECT_TRUE(rig.dialogs.shown().empty());
}

TEST_F(ConnectOpenArena, WrongPasswordIsRefused) {
    RealMain rig;
    // Taken before connect() so that the limit covers the whole attempt. 4000 ms lies below the
    // 5.6 s of a full sequence, so a refusal that still ran through every step would fail the
    // check.
    const std::int64_t start = rig.clock.nowMs();
    ASSERT_TRUE(rig.connect(s_port, "wrong"));
    // The failure ends at the second tick.
    EXPECT_LT(rig.clock.nowMs() - start, 4000);
    core::frmMain& main = *rig.main;
    // An assertion and not an expectation, because front() on the next line needs an entry.
    ASSERT_EQ(rig.dialogs.shown().size(), 1u);
    EXPECT_EQ(rig.dialogs.shown().front().title, "Bad rconpassword");
    // The trailing space is part of the text the status bar shows, here and in the other panel
    // checks that end in one.
    EXPECT_EQ(main.sb1->panelText(2),
              QStringLiteral("Details: wrong rconpassword for: 127.0.0.1:%1 ").arg(s_port));
    EXPECT_EQ(main.sb1->panelText(1), "Connection error! ");
    EXPECT_EQ(main.GameTag(), "noco");
    // A refusal must leave the channel closed and the Connect button usable, so that another
    // attempt can follow.
    EXPECT_FALSE(rig.channelOpen());
    EXPECT_TRUE(main.cmdConnect->isEnabled());
}

}  // namespace
