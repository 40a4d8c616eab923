// The whole program on the one command road: windows that send at once share the server's pace
// without a request lost, a server that stops answering is shown, and a say line never carries a
// command in the admin's name.
#include "program_rig.h"
#include "support/fresh_requests.h"

#include "admin/frm_dialog_exec_config.h"
#include "admin/frm_dialog_messaging_center.h"
#include "base/transport/rcon_text.h"
#include "core/main/main_status_bar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using simserver::Game;

// Two windows send on their own schedules over one connection: a message line every second and a
// config listing asked for in the middle of the rotation. The listing must arrive complete and the
// rotation must keep going, so neither may push the other's request out.
TEST(CommandRoad, AMessageRotationOfOneSecondBesideAConfigListingLosesNothing) {
    ProgramRig rig;
    simserver::SimGameServer& server = rig.addServer(Game::CoD4);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    rig.world.run(600);

    main->mnuOptionsMessagingCenter->trigger();
    auto* center = rig.forms.find<admin::frmDialogMessagingCenter>(
        QLatin1String(admin::frmDialogMessagingCenter::kName));
    ASSERT_NE(center, nullptr);
    center->txtMessage->setText(QStringLiteral("Welcome"));
    center->txtTime->setText(QStringLiteral("1"));
    center->cmdAdd->click();
    rig.world.run(20);
    center->cmdStart->click();
    // The rotation runs 2.3 s on its own before the listing is asked for, so the listing's request
    // joins traffic that is already flowing.
    rig.world.run(2300);

    main->mnuOptionsExecConfig->trigger();
    auto* executer = rig.forms.find<admin::frmDialogExecConfig>(
        QLatin1String(admin::frmDialogExecConfig::kName));
    ASSERT_NE(executer, nullptr);
    executer->cmdGetConfigs->click();
    rig.world.run(4000);
    QStringList listed;
    for (int i = 0; i < executer->cbConfigs->count(); ++i)
        listed.append(executer->cbConfigs->itemText(i));
    // The first entry is the box's prompt, not a file. The comparison covers the whole list in
    // order, so a lost or partial reply shows up as missing names.
    EXPECT_EQ(listed,
              QStringList({"Choose a configfile...", "server.cfg", "war.cfg", "match_5v5.cfg"}));
    EXPECT_TRUE(AllAnswered(server));
    EXPECT_TRUE(server.commands().contains(QStringLiteral("dir / cfg")));
    // The rotation has had 2.3 s + 4 s = 6.3 s at one message a second. Asking for at least three
    // leaves room for lines that were held back while the listing was under way.
    EXPECT_GE(server.commands().count(QStringLiteral("Say ReZ UV 9.1 ^4|| ^7\"Welcome\"")), 3)
        << server.commands().join(u'|').toStdString();
    center->cmdStop->click();
}

// One unanswered request is enough to change the status and one answered request restores it.
// Panel 1, the console and the label are checked against each other, since all of them report the
// same state.
TEST(CommandRoad, AServerThatStopsAnsweringIsShownUntilItAnswersAgain) {
    ProgramRig rig;
    simserver::SimGameServer& server = rig.addServer(Game::CoD2);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    // The text is kept so that the recovery can be compared with exactly what stood there before
    // the silence.
    const QString connected = main->sb1->panelText(1);
    ASSERT_EQ(connected, "Connected with: 127.0.0.1:28960");
    rig.world.run(600);

    server.setSilent(true);
    main->cmdStatus->click();
    // These two waits bracket the moment of the report: 4.9 s after the click the panel must still
    // show the connection, and at 4.9 + 1.1 = 6.0 s it must show the silence. A change to the
    // reply wait or to the resending can move the report out of this window.
    rig.world.run(4900);
    EXPECT_EQ(main->sb1->panelText(1), connected);
    rig.world.run(1100);
    // Panel 1 carries a trailing space that the label does not, so the two expected texts differ
    // on purpose.
    EXPECT_EQ(main->sb1->panelText(1), "No reply from the server! ");
    EXPECT_EQ(main->console().text().count(QStringLiteral("No reply from the server!")), 1);
    // The connection word beside the picture says no more than panel 1.
    EXPECT_EQ(main->lblServerStatus->text(), "No reply from the server!");

    server.setSilent(false);
    main->cmdStatus->click();
    rig.world.run(200);
    EXPECT_EQ(main->sb1->panelText(1), connected);
    EXPECT_EQ(main->lblServerStatus->text(), "Connected!");
}

// The server's password changed at its console: the status says it is refused until a request
// is taken again.
TEST(CommandRoad, AServerThatStopsTakingThePasswordIsShownUntilItTakesOneAgain) {
    const struct {
        const char* name;
        Game game;
        // Both lines are entered at the server's own console, so the program learns of the change
        // only from the answer to its next request.
        const char* changed;
        const char* restored;
        // Kept without the trailing space: the label is compared with it as it stands, panel 1
        // with a space added.
        const char* word;
        const char* details;
    } cases[] = {
        {"a new password", Game::CoD2, "rcon_password changed", "rcon_password pw",
         "Bad rconpassword", "Details: wrong rconpassword for: 127.0.0.1:28960 "},
        {"no password", Game::CoD, "rconpassword \"\"", "rconpassword pw", "No rconpassword",
         "Details: 127.0.0.1:28960 has no rconpassword set "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own program and server, so a changed password or an old status cannot
        // carry over into the next case.
        ProgramRig rig;
        simserver::SimGameServer& server = rig.addServer(c.game);
        core::frmMain* main = rig.startConnected();
        ASSERT_NE(main, nullptr);
        const QString connected = main->sb1->panelText(1);
        const QString details = main->sb1->panelText(2);
        ASSERT_EQ(main->lblServerStatus->text(), "Connected!");
        rig.world.run(600);

        server.console(QLatin1String(c.changed));
        main->cmdStatus->click();
        rig.world.run(700);
        EXPECT_EQ(main->sb1->panelText(1), QLatin1String(c.word) + u' ');
        EXPECT_EQ(main->lblServerStatus->text(), QLatin1String(c.word));
        EXPECT_EQ(main->sb1->panelText(2), QLatin1String(c.details));
        // Said as long as the server refuses.
        main->cmdServerInfo->click();
        // A second request, from another button, is refused as well; the word must survive it and
        // not fall back to the connected text.
        rig.world.run(700);
        EXPECT_EQ(main->lblServerStatus->text(), QLatin1String(c.word));

        server.console(QLatin1String(c.restored));
        main->cmdStatus->click();
        rig.world.run(700);
        EXPECT_EQ(main->sb1->panelText(1), connected);
        EXPECT_EQ(main->sb1->panelText(2), details);
        EXPECT_EQ(main->lblServerStatus->text(), "Connected!");
    }
}

TEST(CommandRoad, OneDroppedRequestIsToldOnceAndIsNoSilentServer) {
    // Another client's request comes just before the admin's command: the throttle drops it. A
    // say line goes once and is named; a cvar set goes again and holds. Either way the console
    // tells the admin's command once, and the next request, seconds later, is answered: the
    // server never stopped answering.
    struct Case {
        const char* command;
        // Counts what reached the server, the dropped request included: 1 means it was never
        // repeated, 2 means one repeat.
        int tries;
        const char* told;
    };
    const Case cases[] = {
        {"say hello", 1, "The server did not answer: say hello"},
        {"g_speed 250", 2, "No answer yet, sent again: g_speed 250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ProgramRig rig;
        simserver::SimGameServer& server = rig.addServer(Game::CoD2);
        core::frmMain* main = rig.startConnected();
        ASSERT_NE(main, nullptr);
        const QString connected = main->sb1->panelText(1);
        rig.world.run(600);
        // Handed straight to the server at the current virtual time, past the program's own
        // pacing. No time may run between this and the Return key below, or the throttle would no
        // longer drop the admin's command.
        server.handle(base::RconRequest(QStringLiteral("other"), QStringLiteral("status")),
                      rig.world.clock.nowMs());
        main->cbCommand->setFocus();
        QTest::keyClicks(main->cbCommand->lineEdit(), QLatin1String(c.command));
        QTest::keyClick(main->cbCommand->lineEdit(), Qt::Key_Return);
        // Long enough for the reply wait to end and for a repeated command to be answered, so the
        // status request that follows stands alone.
        rig.world.run(7000);
        main->cmdStatus->click();
        rig.world.run(1500);

        int tries = 0;
        // Matching on the command text leaves out the other client's request and the program's own
        // status requests.
        for (const auto& request : server.requests())
            tries += request.command == QLatin1String(c.command) ? 1 : 0;
        EXPECT_EQ(tries, c.tries);
        const QString console = main->console().text();
        // The bracket and space mark the echo of a typed command. The notice "sent again: g_speed
        // 250" has a colon before the command, so it is not counted here, and a repeat must not
        // echo the command a second time.
        EXPECT_EQ(console.count("] " + QLatin1String(c.command)), 1) << console.toStdString();
        EXPECT_EQ(console.count(QLatin1String(c.told)), 1) << console.toStdString();
        EXPECT_FALSE(console.contains("No reply from the server!")) << console.toStdString();
        EXPECT_EQ(main->sb1->panelText(1), connected);
    }
}

// The semicolon would split the say line into two commands at the server. The whole action is held
// back, not just the part after the semicolon.
TEST(CommandRoad, AnAdminNameThatWouldAddACommandKeepsTheSayLineBack) {
    ProgramRig rig;
    simserver::SimGameServer& server = rig.addServer(Game::CoD4);
    core::frmMain* main = rig.startConnected();
    ASSERT_NE(main, nullptr);
    rig.world.run(600);
    // Taken after the 600 ms run, so that whatever connecting still sends is already counted and
    // cannot upset the comparison below.
    const qsizetype before = server.commands().size();

    main->txtServerNAME->setText(QStringLiteral("Bob;killserver"));
    main->cmdRestartMap->click();
    rig.world.run(3000);
    // An unchanged count also covers the map restart itself: with its announcement refused, it
    // must not go out alone.
    EXPECT_EQ(server.commands().size(), before);
    EXPECT_FALSE(server.executed().contains(QStringLiteral("killserver")));
    // Has to stop the test when empty, because the next line takes the last element of the list.
    ASSERT_FALSE(rig.world.dialogs.messages().isEmpty());
    EXPECT_TRUE(rig.world.dialogs.messages().last().contains("The name cannot hold"));
}

}  // namespace
