// Whatever closes the tool windows, and however many at once, each opens again from its
// main-window button: closed in one event, by Escape in each, by an Escape held down, while a
// busy handler waits, and while a box is open.
#include "program_rig.h"

#include "admin/frm_dialog_kick_center.h"
#include "admin/frm_dialog_messaging_center.h"
#include "admin/frm_dialog_punkbuster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using simserver::Game;

struct ToolButton {
    QPushButton* core::frmMain::*button;
    const char* window;
};

const ToolButton kTools[] = {
    {&core::frmMain::cmdOptionsKickcenter, admin::frmDialogKickCenter::kName},
    {&core::frmMain::cmdOptionsPB, admin::frmDialogPunkbuster::kName},
    {&core::frmMain::cmdOptionsMC, admin::frmDialogMessagingCenter::kName},
};

class ToolWindowsReopen : public ::testing::Test {
protected:
    void SetUp() override {
        server = &rig.addServer(Game::CoD4);
        server->setPlayerCount(2);
        main = rig.startConnected();
        ASSERT_NE(main, nullptr);
        rig.world.run(600);
    }

    ui::Form* shown(const ToolButton& tool) const {
        ui::Form* form = rig.forms.find(QLatin1String(tool.window));
        return form && form->isVisible() ? form : nullptr;
    }

    void openAll() {
        for (const ToolButton& tool : kTools) {
            (main->*tool.button)->click();
            ASSERT_NE(shown(tool), nullptr) << tool.window;
        }
    }

    // Every window opens again from its button, and the main window still sends.
    void expectEachOpensAgain(const char* how) {
        rig.world.run(100);
        for (const ToolButton& tool : kTools)
            EXPECT_EQ(shown(tool), nullptr) << how << ": " << tool.window << " still open";
        for (const ToolButton& tool : kTools) {
            (main->*tool.button)->click();
            rig.world.run(50);
            EXPECT_NE(shown(tool), nullptr) << how << ": " << tool.window << " did not open";
        }
        const qsizetype before = server->commands().size();
        main->cmdStatus->click();
        rig.world.run(200);
        EXPECT_TRUE(server->commands().mid(before).contains(QStringLiteral("status"))) << how;
    }

    // Runs close inside one event of the loop, as a sent key or the desktop's request comes.
    void inOneEvent(const std::function<void()>& close) {
        QMetaObject::invokeMethod(main, close, Qt::QueuedConnection);
        rig.world.clock.flushEvents();
    }

    void closeAll() {
        for (const ToolButton& tool : kTools)
            if (ui::Form* form = shown(tool))
                form->close();
    }

    ProgramRig rig;
    simserver::SimGameServer* server = nullptr;
    core::frmMain* main = nullptr;
};

TEST_F(ToolWindowsReopen, ClosedTogetherInOneEvent) {
    openAll();
    inOneEvent([this] { closeAll(); });
    expectEachOpensAgain("closed in one event");
}

TEST_F(ToolWindowsReopen, EscapeInEachInOneEvent) {
    openAll();
    inOneEvent([this] {
        for (const ToolButton& tool : kTools) {
            ui::Form* form = shown(tool);
            ASSERT_NE(form, nullptr);
            QWidget* focus = form->focusWidget() ? form->focusWidget() : form;
            QTest::keyClick(focus, Qt::Key_Escape);
        }
    });
    expectEachOpensAgain("Escape in each");
}

// The desktop repeats a key held down into whichever window has the focus, also one that
// opened after the key went down: a release and a press at the same moment, marked as repeats,
// or not marked when Qt read the two apart.
void sendRepeat(QWidget* window) {
    static quint64 moment = 1000;
    QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
    for (const bool marked : {true, false}) {
        moment += 40;
        for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent repeat(type, Qt::Key_Escape, Qt::NoModifier, QString(), marked);
            repeat.setTimestamp(moment);
            QCoreApplication::sendEvent(focus, &repeat);
        }
    }
}

TEST_F(ToolWindowsReopen, EscapeHeldDownClosesOnlyTheWindowItWentDownIn) {
    openAll();
    ui::Form* kick = shown(kTools[0]);
    inOneEvent([kick] {
        QWidget* focus = kick->focusWidget() ? kick->focusWidget() : kick;
        // The press alone: no release follows.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &press);
    });
    rig.world.run(100);
    EXPECT_EQ(shown(kTools[0]), nullptr) << "the press closes the window it went down in";
    for (const ToolButton& tool : kTools) {
        if (ui::Form* form = shown(tool))
            sendRepeat(form);
    }
    sendRepeat(main);
    rig.world.run(100);
    for (const ToolButton& tool : {kTools[1], kTools[2]})
        EXPECT_NE(shown(tool), nullptr) << tool.window << " closed on another window's key";
    for (const ToolButton& tool : kTools) {
        (main->*tool.button)->click();
        ASSERT_NE(shown(tool), nullptr) << tool.window << " did not open";
        sendRepeat(shown(tool));
        rig.world.run(100);
        EXPECT_NE(shown(tool), nullptr) << tool.window << " closed on a repeat";
    }
    // Once the key has come up, the next press closes as ever.
    inOneEvent([this] {
        for (const ToolButton& tool : kTools) {
            ui::Form* form = shown(tool);
            ASSERT_NE(form, nullptr);
            QTest::keyClick(form->focusWidget() ? form->focusWidget() : form, Qt::Key_Escape);
        }
    });
    expectEachOpensAgain("Escape after a held one");
}

TEST_F(ToolWindowsReopen, ClosedWhileTheKickCenterWaitsForItsList) {
    openAll();
    auto* kick = static_cast<admin::frmDialogKickCenter*>(shown(kTools[0]));
    kick->cmdGetPlayerInfo->click();
    inOneEvent([this] { closeAll(); });
    // The list arrives for a window that is gone.
    rig.world.run(2000);
    expectEachOpensAgain("closed while a handler waits");
}

TEST_F(ToolWindowsReopen, ClosedWhileABoxIsOpen) {
    openAll();
    rig.world.dialogs.setHoldMs(500);
    // A box stands open for 500 ms; the windows are closed behind it.
    rig.world.clock.schedule(100, [this] { closeAll(); });
    rig.world.services.dialogs->messageBox(QStringLiteral("box"), QStringLiteral("title"),
                                           platform::MsgIcon::Information,
                                           platform::MsgButtons::Ok);
    rig.world.dialogs.setHoldMs(0);
    expectEachOpensAgain("closed while a box was open");
}

}  // namespace
