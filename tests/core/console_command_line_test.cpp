// The command line: which lines are the program's own commands, what each of them does, what
// goes to the server, and the history kept in the list and in Logs/Console/Commands.log.
#include "console_rig.h"

#include "core/console/slash_commands.h"
#include "core/main/main_layout.h"
#include "core/services/tray_menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using core::SlashCommand;
using simserver::Game;

// Types lines into the command field of a loaded main window and checks them against a simulated
// server, the recorded message boxes and the kept history. A typical case builds a ConsoleRig,
// loads the window, opens a connection, enters lines and then runs the simulated clock, because
// commands need simulated time to arrive. History files and settings have to be in place before
// load(), which reads them. Answers to message boxes are likewise set before the key press that
// opens the box. The helper here turns the history list into plain strings, so that order,
// duplicates and empty lines can be compared at once.
QStringList items(const QComboBox* combo) {
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// Each command's effect has its own case below; here the near misses that are no command.
TEST(ConsoleCommandLine, SlashCommandsComparedExactly) {
    // An empty optional means that the line is no command of the program and so belongs to the
    // server.
    struct Row {
        const char* line;
        std::optional<SlashCommand> command;
    };
    // One small change is enough to lose the match: another letter case, a space at either end, a
    // trailing carriage return or a missing slash.
    const Row rows[] = {
        {"/clear", SlashCommand::Clear},
        {"/clearall", SlashCommand::ClearAll},
        {"/c", SlashCommand::Credits},
        {"/Clear", std::nullopt},
        {" /clear", std::nullopt},
        {"/clear ", std::nullopt},
        {"/CLEARALL", std::nullopt},
        {"/unknown", std::nullopt},
        {"clear", std::nullopt},
        {"/", std::nullopt},
        {"/C", std::nullopt},
        {"/quit\r", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // The optionals are compared whole, so a near miss fails as soon as it finds some command.
        EXPECT_EQ(core::FindSlashCommand(QString::fromLatin1(row.line)), row.command);
    }
}

// A line that is no exact command is not trimmed, corrected or reported as unknown. Even the empty
// line counts as something to send.
TEST(ConsoleCommandLine, OtherLinesGoToTheServerAsTheyStand) {
    ConsoleRig rig;
    core::frmMain& main = rig.load();
    simserver::SimGameServer& server = rig.openAsConnected();
    const QStringList lines = {"/Clear", " /clear", "/unknown", "", "sv_hostname"};

    for (const QString& line : lines) {
        rig.enter(line);
        rig.world.run(100);
    }
    // The lines were entered only 100 ms apart. The extra time lets the last of them arrive before
    // the whole list is compared.
    rig.world.run(3000);

    // Comparing the full list checks the order and the count as well as the text: the leading
    // space in " /clear" and the empty fourth entry must both survive.
    EXPECT_EQ(server.commands(), lines);
    // "/Clear" cleared nothing: every echo and reply is still there.
    EXPECT_EQ(main.console().text().count(QStringLiteral("] /Clear\r\n")), 1);
    EXPECT_TRUE(main.console().text().contains(QStringLiteral("] /unknown\r\n")));
    EXPECT_TRUE(rig.world.dialogs.shown().empty());
}

// The first half presses keys that must not send, the second half the two that must. Without the
// first check, a field that sent its text on losing the focus could pass unnoticed.
TEST(ConsoleCommandLine, OnlyEnterCarriesTheLineOut) {
    ConsoleRig rig;
    core::frmMain& main = rig.load();
    simserver::SimGameServer& server = rig.openAsConnected();

    main.cbCommand->setEditText(QStringLiteral("status"));
    QTest::keyClick(main.cbCommand, Qt::Key_Tab);
    QTest::keyClick(main.cbCommand->lineEdit(), Qt::Key_Space);
    EXPECT_TRUE(server.commands().isEmpty());

    // Either Enter key, whatever shift keys are held.
    main.cbCommand->setEditText(QStringLiteral("status"));
    // Key_Enter is the keypad's key and goes to the inner line edit; Key_Return below goes to the
    // combo box itself. Between them both keys and both receivers are covered.
    QTest::keyClick(main.cbCommand->lineEdit(), Qt::Key_Enter, Qt::ShiftModifier);
    main.cbCommand->setEditText(QStringLiteral("serverinfo"));
    QTest::keyClick(main.cbCommand, Qt::Key_Return, Qt::ControlModifier);
    rig.world.run(700);

    EXPECT_EQ(server.commands(), QStringList({"status", "serverinfo"}));
    EXPECT_EQ(main.cbCommand->currentText(), "");
}

// The same line takes two forms: masked in the log and the list, in clear text on the way to the
// server. Masking before sending would set the password to asterisks.
TEST(ConsoleCommandLine, HistoryKeepsEveryLineWithPasswordsMasked) {
    ConsoleRig rig;
    rig.load();
    simserver::SimGameServer& server = rig.openAsConnected();

    // Only a password name followed by a value is masked, so "g_password" alone, which merely asks
    // for the value, stays as it is. The repeated "status", the empty line and the slash commands
    // are kept too.
    for (const char* line : {"status", "", "status", "rcon_password secret", "set g_password abc",
                             "g_password", "/clear", "/?"})
        rig.enter(QLatin1String(line));
    rig.world.run(5000);

    const QStringList history = {
        "status",     "",       "status", "rcon_password ********", "set g_password ********",
        "g_password", "/clear", "/?"};
    // join() puts a line break between entries only, so the last one is added by hand: the log
    // ends every line, including the last, with "\r\n".
    EXPECT_EQ(rig.commandsLog(), history.join("\r\n").toLatin1() + "\r\n");
    EXPECT_EQ(items(rig.main()->cbCommand), history);
    // The server needs the passwords as typed.
    EXPECT_TRUE(server.commands().contains("rcon_password secret"));
    EXPECT_TRUE(server.commands().contains("set g_password abc"));

    // The next start shows the same history, and the file only grows.
    rig.forms.unload(QLatin1String(core::frmMain::kName));
    // Pending events are run between the unload and the next load. After that the window is asked
    // for again through rig.main() rather than through a reference held from before.
    rig.world.clock.flushEvents();
    rig.load();
    EXPECT_EQ(items(rig.main()->cbCommand), history);
    rig.enter("status");
    // Eight lines from the first run plus one new one: loading must neither write the old lines a
    // second time nor start the file afresh.
    EXPECT_EQ(rig.commandsLog(),
              (history + QStringList{"status"}).join("\r\n").toLatin1() + "\r\n");
}

// Replaces the whole file, whose path is relative to the rig's services folder, and has to run
// before load(). A failed open marks the test as failed but returns only from this helper, so the
// calling test goes on.
void writeHistory(ConsoleRig& rig, const char* file, const QByteArray& lines) {
    QFile out(rig.world.services.folder.path(QLatin1String(file)));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(lines);
}

// Guards against completion that fills the rest of an old line into the field. Typing "g_motd" to
// read the value would then send "g_motd Hello" and set it instead.
TEST(ConsoleCommandLine, TypedPrefixOfAHistoryLineGoesOutAsTyped) {
    ConsoleRig rig;
    writeHistory(rig, "Logs/Console/Commands.log",
                 "g_password ********\r\ng_motd Hello\r\nrcon_password ********\r\nstatus\r\n");
    writeHistory(rig, "Logs/Communication/Communication.log", "Hello everybody\r\n");
    core::frmMain& main = rig.load();
    simserver::SimGameServer& server = rig.openAsConnected();

    // The admin clicks into the field and types, as the completion needs the focus.
    QApplication::setActiveWindow(&main);
    // Focus only takes effect in an active window, hence the activation before it.
    main.cbCommand->setFocus();
    // Read the values, not set them to the rest of an old line.
    const QStringList typed = {"g_password", "g_motd", "G_MOTD", "rcon_pa", "stat"};
    // The five lines are whole names, a name in another letter case and beginnings cut short, and
    // each of them starts some history line.
    for (const QString& line : typed) {
        // keyClicks() sends one key event per character, which gives completion its chance to act.
        // setEditText(), as used by enter(), would bypass the typing.
        QTest::keyClicks(main.cbCommand, line);
        EXPECT_EQ(main.cbCommand->currentText(), line);
        QTest::keyClick(main.cbCommand, Qt::Key_Return);
        rig.world.run(600);
    }
    EXPECT_EQ(server.commands(), typed);

    // The say field has its own history, so the same check is made there, with "Hello" against the
    // stored "Hello everybody".
    main.cbCommunicationSay->setFocus();
    QTest::keyClicks(main.cbCommunicationSay, "Hello");
    EXPECT_EQ(main.cbCommunicationSay->currentText(), "Hello");
}

TEST(ConsoleCommandLine, BothFieldsStartEmptyBesideTheirHistory) {
    ConsoleRig rig;
    writeHistory(rig, "Logs/Console/Commands.log", "killserver\r\nstatus\r\n");
    writeHistory(rig, "Logs/Communication/Communication.log", "Hello everybody\r\n");
    core::frmMain& main = rig.load();
    simserver::SimGameServer& server = rig.openAsConnected();

    // A QComboBox selects its first row when items are added to an empty list. Left like that, the
    // field would open with "killserver" in it, one Enter away from being sent.
    EXPECT_EQ(main.cbCommand->currentText(), "");
    EXPECT_EQ(main.cbCommunicationSay->currentText(), "");
    EXPECT_EQ(items(main.cbCommand), QStringList({"killserver", "status"}));
    EXPECT_EQ(items(main.cbCommunicationSay), QStringList({"Hello everybody"}));

    // One Enter repeats nothing.
    QTest::keyClick(main.cbCommand, Qt::Key_Return);
    rig.world.run(100);
    // Exactly one empty command arrived, which shows that Enter took the field's text and not a
    // row of the list.
    EXPECT_EQ(server.commands(), QStringList({""}));
}

// The log holds only the mask, so a recalled password line no longer knows its value. Sending it
// would make "********" the password, and the program has to stop it with a box.
TEST(ConsoleCommandLine, AMaskedHistoryLineIsNotSentBackAsThePassword) {
    ConsoleRig rig;
    writeHistory(rig, "Logs/Console/Commands.log", "status\r\ng_password ********\r\n");
    core::frmMain& main = rig.load();
    simserver::SimGameServer& server = rig.openAsConnected();
    QApplication::setActiveWindow(&main);
    main.cbCommand->setFocus();

    // The admin walks the list up to the masked line and presses Enter.
    QTest::keyClick(main.cbCommand, Qt::Key_Down);
    // No row is chosen at the start, so the first Down shows "status" and this one the masked
    // line. The check below makes sure of that before Enter is pressed.
    QTest::keyClick(main.cbCommand, Qt::Key_Down);
    ASSERT_EQ(main.cbCommand->currentText(), "g_password ********");
    QTest::keyClick(main.cbCommand, Qt::Key_Return);
    rig.world.run(600);

    EXPECT_TRUE(server.commands().isEmpty());
    // The server's own value is looked at as well, so the mask cannot have got there by another
    // way than the command list.
    EXPECT_EQ(server.cvar("g_password"), "");
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(rig.world.dialogs.shown()[0].title, "Not sent");
    EXPECT_TRUE(rig.world.dialogs.shown()[0].text.contains("********"));
    // The line waits in the field for the password; history and list are as they were.
    EXPECT_EQ(main.cbCommand->currentText(), "g_password ********");
    // Still the two lines from the file: a refused line is not added again.
    EXPECT_EQ(main.cbCommand->count(), 2);
    EXPECT_EQ(rig.commandsLog(), "status\r\ng_password ********\r\n");

    // With the password typed in place of the mask it goes out.
    main.cbCommand->lineEdit()->selectAll();
    // The old text was selected first, so the first key replaces it and the line holds no mask any
    // more.
    QTest::keyClicks(main.cbCommand, "g_password secret");
    QTest::keyClick(main.cbCommand, Qt::Key_Return);
    rig.world.run(600);
    EXPECT_EQ(server.commands(), QStringList({"g_password secret"}));
}

// After a line is sent the list must have no current row. If it stayed on the row just added, Down
// would go on from there instead of starting at the oldest line.
TEST(ConsoleCommandLine, TheArrowKeysWalkTheHistoryFromItsStartAfterEachLine) {
    ConsoleRig rig;
    core::frmMain& main = rig.load();
    simserver::SimGameServer& server = rig.openAsConnected();
    QApplication::setActiveWindow(&main);
    main.cbCommand->setFocus();
    for (const char* line : {"status", "serverinfo"}) {
        QTest::keyClicks(main.cbCommand, QLatin1String(line));
        QTest::keyClick(main.cbCommand, Qt::Key_Return);
        rig.world.run(600);
    }
    // The list now holds "status" and "serverinfo"; one Down from no row lands on the first.
    QTest::keyClick(main.cbCommand, Qt::Key_Down);
    EXPECT_EQ(main.cbCommand->currentText(), "status");
    QTest::keyClick(main.cbCommand, Qt::Key_Return);
    rig.world.run(600);
    EXPECT_EQ(server.commands(), QStringList({"status", "serverinfo", "status"}));
}

// The box is asked before anything else happens to the line. No therefore leaves the server, the
// log and the field untouched, while Yes sends the line and empties the field.
TEST(ConsoleCommandLine, ALineTheServerWouldCutGoesOnlyAfterAYes) {
    ConsoleRig rig;
    core::frmMain& main = rig.load();
    simserver::SimGameServer& server = rig.openAsConnected();
    // 4 characters of "say " and 1100 letters make 1104 bytes, 81 more than the 1023 the box
    // speaks of.
    const QString line = QStringLiteral("say ") + QString(1100, u'a');

    // The answer is set ahead, since the box opens and is answered while enter() is still running.
    rig.world.dialogs.answerMessage(platform::MsgAnswer::No);
    rig.enter(line);
    rig.world.run(1000);
    // Taken back: nothing went, nothing is in the history, the line stays to be shortened.
    EXPECT_TRUE(server.commands().isEmpty());
    EXPECT_EQ(rig.commandsLog(), "");
    EXPECT_EQ(main.cbCommand->currentText(), line);
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(rig.world.dialogs.shown()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_TRUE(rig.world.dialogs.shown()[0].text.contains("only the first 1023 bytes"));

    rig.world.dialogs.answerMessage(platform::MsgAnswer::Yes);
    rig.enter(line);
    rig.world.run(1000);
    // The program passes on the whole line after the Yes and does not shorten it itself.
    EXPECT_EQ(server.commands(), QStringList{line});
    EXPECT_EQ(main.cbCommand->currentText(), "");
}

// Typed key by key, as the admin's keyboard sends it: the letters Windows-1252 lacks would reach
// the server as "?", so the line goes only after a Yes, with the box the say line asks.
TEST(ConsoleCommandLine, CharactersTheWireCannotCarryAskFirst) {
    ConsoleRig rig;
    core::frmMain& main = rig.load();
    simserver::SimGameServer& server = rig.openAsConnected();
    QApplication::setActiveWindow(&main);
    main.cbCommand->setFocus();
    // Used once for each answer. The ASSERT inside leaves only this lambda when it fails, not the
    // test around it.
    const auto type = [&] {
        QTest::keyClicks(main.cbCommand, "say hello ");
        // keyClicks() works with 8-bit characters, so these three letters are sent as key events
        // that carry their text and no known key code.
        for (const QChar c : QStringLiteral("\u65e5\u672c\u8a9e"))
            QTest::sendKeyEvent(QTest::Click, main.cbCommand, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        ASSERT_EQ(main.cbCommand->currentText(), "say hello \u65e5\u672c\u8a9e");
        QTest::keyClick(main.cbCommand, Qt::Key_Return);
        rig.world.run(1000);
    };

    rig.world.dialogs.answerMessage(platform::MsgAnswer::No);
    type();
    // Taken back: nothing went, nothing is in the history, the line stays as typed.
    EXPECT_TRUE(server.commands().isEmpty());
    EXPECT_EQ(rig.commandsLog(), "");
    EXPECT_EQ(main.cbCommand->currentText(), "say hello \u65e5\u672c\u8a9e");
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(rig.world.dialogs.shown()[0].buttons, platform::MsgButtons::YesNo);
    // The box names just the characters that would be lost, separated by spaces, and leaves out
    // the part of the line that can be sent.
    EXPECT_EQ(rig.world.dialogs.shown()[0].text,
              "These characters reach the players as ?: \u65e5 \u672c \u8a9e\r\n\r\nSend it "
              "anyway?");

    // Yes: the line goes as the wire carries it.
    main.cbCommand->lineEdit()->clear();
    rig.world.dialogs.answerMessage(platform::MsgAnswer::Yes);
    // The refused line was still in the field and had to be cleared, or the new keys would have
    // been added behind it.
    type();
    // Three letters become three question marks, one for one; the rest of the line is unchanged.
    EXPECT_EQ(server.commands(), QStringList{"say hello ???"});
    EXPECT_EQ(main.cbCommand->currentText(), "");
    EXPECT_EQ(rig.world.dialogs.shown().size(), 2u);
}

// No connection is opened here. Unlike a line refused over its mask or its length, this one is
// logged, listed and taken out of the field although nothing could be sent.
TEST(ConsoleCommandLine, NotConnectedLineStillKept) {
    ConsoleRig rig;
    core::frmMain& main = rig.load();

    rig.enter("status");

    EXPECT_EQ(rig.world.dialogs.messages(), QStringList{"You are not connected to a server!"});
    EXPECT_EQ(rig.commandsLog(), "status\r\n");
    EXPECT_EQ(items(main.cbCommand), QStringList{"status"});
    EXPECT_EQ(main.cbCommand->currentText(), "");
}

TEST(ConsoleCommandLine, HelpBlockWithNoLanguage) {
    ConsoleRig rig;
    core::frmMain& main = rig.load();
    // Text already in the console shows that the help is added below it and replaces nothing.
    main.console().append(QStringLiteral("before"));

    rig.enter("/?");

    const QString rule(30, u'=');
    // The whole text is compared, which also proves that "/?" itself is not echoed the way a
    // server command is.
    EXPECT_EQ(main.console().text(),
              "before\r\n"
              "ReZ Uvelvane 9.1 commandlist::\r\n" +
                  rule +
                  "\r\n"
                  "/clear - clears the console\r\n"
                  "/clearall - clears all the fields in the main window\r\n"
                  "/mini - minimizes application to the system tray\r\n"
                  "/def - goes back to default width and height for the mainwindow\r\n"
                  "/connect - connects to the given ip and port\r\n"
                  "/disconnect - disconnects from the current server\r\n"
                  "/quit - shuts down the application\r\n" +
                  rule + "\r\n");
    // The text widget separates lines with "\n", while the console's own text uses "\r\n".
    EXPECT_TRUE(main.txtConsole->toPlainText().endsWith(rule + "\n"));
}

// Both commands empty the console, its widget and ReplyBuffer. Only "/clearall" goes on to the
// four server fields, and that changes the password of later commands.
TEST(ConsoleCommandLine, ClearAndClearAll) {
    struct Row {
        const char* line;
        bool fieldsEmptied;
    };
    for (const Row row : {Row{"/clear", false}, Row{"/clearall", true}}) {
        SCOPED_TRACE(row.line);
        ConsoleRig rig;
        core::frmMain& main = rig.load();
        simserver::SimGameServer& server = rig.openAsConnected();
        rig.enter("status");
        rig.world.run(100);
        // The reply must have arrived first, or finding the buffer empty afterwards would prove
        // nothing.
        ASSERT_FALSE(main.ReplyBuffer().isEmpty());

        rig.enter(QLatin1String(row.line));

        EXPECT_TRUE(main.console().isEmpty());
        EXPECT_TRUE(main.txtConsole->toPlainText().isEmpty());
        EXPECT_TRUE(main.ReplyBuffer().isEmpty());
        for (const QLineEdit* field :
             {main.txtServerIP, main.txtServerPORT, main.txtServerRCON, main.txtServerNAME})
            EXPECT_EQ(field->text().isEmpty(), row.fieldsEmptied)
                << field->objectName().toStdString();
        // The connection stays; what follows goes out with the password the field now holds.
        EXPECT_EQ(main.UDPClient->state(), platform::UdpChannel::State::Open);
        rig.enter("serverinfo");
        rig.world.run(700);
        EXPECT_EQ(server.requests().back().command, "serverinfo");
        // The password is read from the field when the line is sent, not remembered from the
        // connect: "pw" after "/clear", an empty one after "/clearall".
        EXPECT_EQ(server.requests().back().password, row.fieldsEmptied ? "" : "pw");
    }
}

TEST(ConsoleCommandLine, DefGivesTheMinimumLayout) {
    ConsoleRig rig;
    core::frmMain& main = rig.load();
    main.setOuterSize(16000, 11000);
    // Makes sure the window really differs from the minimum, so that "/def" has something to
    // change.
    ASSERT_NE(main.layoutNow().outer, QSize(core::kMainMinWidth, core::kMainMinHeight));

    rig.enter("/def");

    EXPECT_EQ(main.layoutNow().outer, QSize(core::kMainMinWidth, core::kMainMinHeight));
    // At the minimum height the console column is pinned.
    EXPECT_EQ(main.layoutNow().txtConsole.height, 3730);
    EXPECT_EQ(main.layoutNow().frameMapOptions.top, 6400);
}

TEST(ConsoleCommandLine, MiniHidesOnlyTheWindow) {
    for (const bool trayAvailable : {true, false}) {
        SCOPED_TRACE(trayAvailable ? "tray" : "no tray");
        ConsoleRig rig;
        // Set before load(), so the window finds the tray in this state from the start.
        rig.tray.setAvailable(trayAvailable);
        core::frmMain& main = rig.load();
        const QString caption = main.trayMenu().mainWindowStatusCaption();

        rig.enter("/mini");

        // Without a tray nothing could give a hidden window back: it is minimised.
        EXPECT_EQ(main.isVisible(), !trayAvailable);
        EXPECT_EQ(main.isMinimized(), !trayAvailable);
        // The tray menu keeps its tag and caption in both cases: "/mini" changes the window only.
        EXPECT_EQ(main.trayMenu().mainTag(), "WINDOWOPEN");
        EXPECT_EQ(main.trayMenu().mainWindowStatusCaption(), caption);
    }
}

// The command goes through the window's close handling, so the setting for the close button
// decides how long the end takes. The log line must be written before that.
TEST(ConsoleCommandLine, QuitEndsTheProgram) {
    struct Row {
        const char* closeButton;
        std::int64_t endsAfterMs;
    };
    // The window's own close handling: "0" waits a second for the UCON client.
    for (const Row row : {Row{"1", 0}, Row{"0", 1000}}) {
        SCOPED_TRACE(row.closeButton);
        ConsoleRig rig;
        rig.world.setPref("Settings", "MainCloseButtonFunction", row.closeButton);
        core::frmMain& main = rig.load();
        // The icon has to be there first for its removal to mean anything.
        ASSERT_TRUE(rig.tray.shown());
        const std::int64_t start = rig.world.clock.nowMs();

        rig.enter("/quit");

        EXPECT_EQ(rig.quits, 1);
        // The clock is not run by the test, so the 1000 ms of the second row pass inside enter()
        // itself.
        EXPECT_EQ(rig.world.clock.nowMs() - start, row.endsAfterMs);
        EXPECT_FALSE(rig.tray.shown());
        EXPECT_EQ(rig.commandsLog(), "/quit\r\n");
        // The line never reaches the list.
        EXPECT_EQ(main.cbCommand->count(), 0);
    }
}

// A click on a disabled button does nothing in Qt, so the commands have to call the hooks
// directly. The hooks only count here, as load() is called without the real connect sequence.
TEST(ConsoleCommandLine, ConnectAndDisconnectRunEvenWithTheButtonsDisabled) {
    ConsoleRig rig;
    core::frmMain& main = rig.load();
    main.cmdConnect->setEnabled(false);
    main.cmdDisconnect->setEnabled(false);

    rig.enter("/connect");
    rig.enter("/disconnect");
    rig.enter("/disconnect");

    EXPECT_EQ(rig.connects, 1);
    // The second "/disconnect" is passed on as well; the command line does not check whether there
    // is a connection to end.
    EXPECT_EQ(rig.disconnects, 2);
    EXPECT_TRUE(rig.world.dialogs.shown().empty());
}

TEST(ConsoleCommandLine, CreditsInAnInformationBox) {
    ConsoleRig rig;
    rig.load();

    rig.enter("/c");

    // Stops the test if no box was shown, since the next line takes the first entry.
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    const auto& box = rig.world.dialogs.shown()[0];
    EXPECT_EQ(box.icon, platform::MsgIcon::Information);
    EXPECT_EQ(box.buttons, platform::MsgButtons::Ok);
    EXPECT_TRUE(box.text.startsWith("ReZ Uvelvane 9.1"));
}

}  // namespace
