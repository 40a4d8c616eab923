// A logout or a service stop while Kick Center waits for the server's answer to a ban or an unban:
// the program ends within a bounded wait, without a farewell, and the local ban list holds what
// the server took, no more and no less.
#include "program_rig.h"

#include "support/qt_printers.h"

#include "admin/frm_dialog_kick_center.h"
#include "base/transport/rcon_transport.h"
#include "platform/fake_stop_signals.h"
#include "ui/long_list_view.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

#include <csignal>

#include <gtest/gtest.h>

namespace {

using admin::frmDialogKickCenter;
using simserver::Game;

const QString kBanSay = QStringLiteral("Say ^4||^7 Player1 is banned by Admin ^4||");
const QString kBan = QStringLiteral("banClient \"0\"");
const QString kUnban = QStringLiteral("unbanuser \"Bob\"");

class StopRig : public ProgramRig {
public:
    StopRig() : server(addServer(Game::CoD4)) {
        server.setPlayerCount(4);
        world.services.stopSignals = &stop;
        writeFile(QStringLiteral("Bans.lst"), "Bob\r\n");
    }

    // Connected, with Kick Center listing the server's players, "No reason" ticked.
    frmDialogKickCenter* openKickCenter() {
        core::frmMain* window = startConnected();
        if (!window)
            return nullptr;
        world.run(600);
        window->cmdOptionsKickcenter->click();
        auto* kick = forms.find<frmDialogKickCenter>(QLatin1String(frmDialogKickCenter::kName));
        if (!kick)
            return nullptr;
        kick->cmdGetPlayerInfo->click();
        world.run(1100);
        kick->ckNoReason->setChecked(true);
        return kick;
    }

    // Runs until the server has received command, then ms more; false when it never came.
    bool runPast(const QString& command, std::int64_t ms) {
        if (!world.clock.runUntil([&] { return server.commands().contains(command); }, 10000))
            return false;
        world.run(int(ms));
        return true;
    }

    // The program's end writes what is still handed to the file writer.
    QByteArray bans() {
        world.files.finish();
        QFile file(world.services.folder.path(QStringLiteral("Bans.lst")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    simserver::SimGameServer& server;
    platform::FakeStopSignals stop;
};

TEST(ProgramStop, WhatTheServerTookBeforeAStopIsRecordedAndNothingMoreGoes) {
    enum class Action { Ban, IpBan, Unban };
    struct Case {
        const char* name;
        Action action;
        // The stop comes this long after the server received this command.
        QString stopAfter;
        std::int64_t stopAfterMs;
        // The server answers nothing from the click on.
        bool silent;
        QStringList sent;
        QByteArray bans;
        // How long the stop waits, at the most.
        std::int64_t waitsMs;
    } cases[] = {
        // The answer came; the reply wait has 0.69 s to go: it is read, and the ban recorded.
        {"ban answered",
         Action::Ban,
         kBan,
         310,
         false,
         {kBanSay, kBan},
         "Bob\r\nPlayer1\r\n",
         base::Request::kReplyWaitMs - 310},
        {"unban answered", Action::Unban, kUnban, 310, false, {kUnban}, "", 700},
        // The ban was only announced: it never goes, and nothing waits for it.
        {"ban not gone yet", Action::Ban, kBanSay, 500, false, {kBanSay}, "Bob\r\n", 0},
        // No answer comes: the wait ends with the reply's own, and nothing is recorded.
        {"silent server",
         Action::Ban,
         kBan,
         310,
         true,
         {kBanSay, kBan},
         "Bob\r\n",
         base::Request::kReplyWaitMs - 310},
        // The old list is read, and the ban that follows it is kept back.
        {"IP ban's list answered",
         Action::IpBan,
         QStringLiteral("g_banIPs"),
         310,
         false,
         {QStringLiteral("g_banIPs")},
         "Bob\r\n",
         base::Request::kReplyWaitMs - 310},
        // The old list is not asked for again, and the ban that would follow it never goes.
        {"IP ban's list unanswered",
         Action::IpBan,
         QStringLiteral("g_banIPs"),
         310,
         true,
         {QStringLiteral("g_banIPs")},
         "Bob\r\n",
         base::Request::kReplyWaitMs - 310},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StopRig rig;
        frmDialogKickCenter* window = rig.openKickCenter();
        ASSERT_NE(window, nullptr);
        const qsizetype before = rig.server.commands().size();
        rig.server.setSilent(c.silent);
        if (c.action != Action::Unban) {
            ASSERT_EQ(window->lv1->topLevelItem(0)->text(4), QStringLiteral("Player1"));
            window->lv1->topLevelItem(0)->setSelected(true);
            (c.action == Action::Ban ? window->cmdClientBan : window->cmdIPBan)->click();
        } else {
            window->ts1->setCurrentIndex(1);
            ASSERT_EQ(window->lstLocalBans->model()->rowCount(), 1);
            window->lstLocalBans->setCurrentIndex(window->lstLocalBans->model()->index(0, 0));
            window->cmdLocalUnban->click();
        }
        ASSERT_TRUE(rig.runPast(c.stopAfter, c.stopAfterMs));

        const std::int64_t stopAt = rig.world.clock.nowMs();
        ASSERT_TRUE(rig.stop.deliver(SIGTERM));
        EXPECT_EQ(rig.quits, 1);
        EXPECT_LE(rig.quitAtMs - stopAt, c.waitsMs);
        EXPECT_EQ(rig.bans(), c.bans);
        // No box holds the end, and nothing goes after the stop: no farewell, no command.
        EXPECT_EQ(rig.world.dialogs.messages(), QStringList());
        rig.world.run(5000);
        EXPECT_EQ(rig.server.commands().mid(before), c.sent);
    }
}

// A reply read longer than a stop may wait is given up at the bound; the program ends.
TEST(ProgramStop, AReplyLongerThanTheBoundIsGivenUp) {
    StopRig rig;
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    rig.world.run(600);
    bool read = false;
    const base::Ticket listing =
        main->transport().send({.command = QStringLiteral("status"),
                                .settleMs = 10000,
                                .done = [&read](const base::CaptureReply&) { read = true; }});
    rig.world.run(100);
    const std::int64_t stopAt = rig.world.clock.nowMs();
    ASSERT_TRUE(rig.stop.deliver(SIGTERM));
    EXPECT_EQ(rig.quits, 1);
    EXPECT_EQ(rig.quitAtMs - stopAt, app::Program::kStopWaitMs);
    EXPECT_FALSE(read);
}

}  // namespace
