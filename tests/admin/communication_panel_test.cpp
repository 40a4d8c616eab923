// The communication panel on the simulated world: the player list from a fresh status, the say
// line typed with real keys (its history, chat-box line and combo list), private messages with
// the stored colour, player info, Add, and what is refused or not sent.
#include "admin_rig.h"

#include "admin/communication_panel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using simserver::Game;

// The main window's panel controls, standing on a window of their own.
struct PanelRig {
    // Builds the widgets the panel is wired to, then the panel itself. Nothing is loaded here: the
    // player list stays empty until a test presses Load, so tests that need a player call load()
    // first.
    explicit PanelRig(Game game = Game::CoD4, const QString& tag = QStringLiteral("cod4"))
        : rig(game, tag) {
        // The slots 0, 3 and 7 differ from the list rows 0, 1 and 2 on purpose: a command for the
        // second row must name 3, not 1. The names bring a colour code, a double blank and a ";"
        // that would split a console command.
        rig.server.setPlayers({SimPlayer(0, QStringLiteral("^1Bob")),
                               SimPlayer(3, QStringLiteral("Big  Bad Wolf")),
                               SimPlayer(7, QStringLiteral("Eve;quit"))});
        // Editable comes first, because the completer belongs to the line edit, which exists only
        // from then on. Without a completer the typed keys are not filled up from the history, and
        // with NoInsert the box adds nothing by itself on Enter, so the items counted below are
        // the panel's own.
        say->setEditable(true);
        say->setCompleter(nullptr);
        say->setInsertPolicy(QComboBox::NoInsert);
        controls.cbCommunicationSay = say;
        controls.cmdCommunicationSend = new QPushButton(&host);
        controls.cmdCommunicationSendPM = new QPushButton(&host);
        controls.cbCommunicationPlayerList = players;
        controls.cmdCommunicationLoad = new QPushButton(&host);
        controls.cmdCommunicationAdd = new QPushButton(&host);
        controls.cmdCommunicationPlayerInfo = new QPushButton(&host);
        controls.txtIngameChat = chat;
        // Built last, once all the pointers set above are in place.
        panel = new admin::CommunicationPanel(controls, rig, rig.world.services, &host);
        host.show();
    }

    // Load playerlist, and its one-second wait: the list follows the reply after the click has
    // returned.
    void load() {
        // The final received() takes the "status" off the record, as each call returns only what
        // came since the one before. A test that starts with load() therefore sees just its own
        // commands.
        controls.cmdCommunicationLoad->click();
        loaded();
        rig.received();
    }
    // Moves the simulated clock on until the panel reports that its load is over, so no test has
    // to know the exact length of the wait.
    void loaded() {
        RunUntilSettled(
            rig.world.clock, [this] { return !panel->loading(); }, "the player list's load was");
    }
    // A name that is not in the list gives index -1, which clears the choice and returns false.
    // Callers wrap this in ASSERT_TRUE so that a test does not go on with nobody chosen.
    bool choose(const QString& name) {
        const int index = players->findText(name);
        players->setCurrentIndex(index);
        return index >= 0;
    }

    // The order of the fields matters: host must stand before the widgets, whose initialisers take
    // it as parent. Destruction runs the other way, so host goes, with the widgets it owns, while
    // rig still exists.
    AdminRig rig;
    QWidget host;
    QComboBox* say = new QComboBox(&host);
    QComboBox* players = new QComboBox(&host);
    QPlainTextEdit* chat = new QPlainTextEdit(&host);
    // Kept as a member so that the tests can press the same buttons the panel was given.
    admin::CommunicationControls controls;
    admin::CommunicationPanel* panel = nullptr;
};

TEST(CommunicationPanel, LoadsThePlayersOfAFreshStatusWithNothingChosen) {
    PanelRig p;
    // This item and the old console text below must both be gone after the load, which shows that
    // the list is replaced and not added to.
    p.players->addItem(QStringLiteral("left over"));
    p.rig.console.append(QStringLiteral("old console text"));
    p.controls.cmdCommunicationLoad->click();
    p.loaded();

    EXPECT_EQ(p.rig.received(), QStringList{QStringLiteral("status")});
    // The console was emptied first: the status echo stands at its top.
    EXPECT_TRUE(p.rig.console.text().startsWith(QStringLiteral("\r\n-----")));
    // Colour codes stay, the colour reset after each name on Call of Duty 4 goes, blanks stay
    // as the server wrote them.
    EXPECT_EQ(ComboItems(*p.players),
              (QStringList{QStringLiteral("^1Bob"), QStringLiteral("Big  Bad Wolf"),
                           QStringLiteral("Eve;quit")}));
    // A combo box filled from empty picks its first item by itself. The -1 shows that this choice
    // is taken back, so a private message cannot go to the first player without anyone having been
    // chosen.
    EXPECT_EQ(p.players->currentIndex(), -1);
    // The slot number travels as the item's data: row 1 holds "3", the number a tell is sent to.
    EXPECT_EQ(p.players->itemData(1).toString(), QStringLiteral("3"));
    EXPECT_FALSE(p.panel->loading());
}

TEST(CommunicationPanel, AServerWithoutPlayersAndNoConnectionLeaveTheListEmpty) {
    PanelRig p;
    p.rig.server.setPlayers({});
    p.load();
    EXPECT_EQ(p.players->count(), 0);

    // A player is on the server again, so the empty list below comes from the closed channel and
    // not from an empty server.
    p.rig.server.setPlayers({SimPlayer(1, QStringLiteral("Ann"))});
    p.rig.channel->close();
    // Pressed directly and not through load(), because the check is that the panel is not loading
    // right after the click, before the clock has moved.
    p.controls.cmdCommunicationLoad->click();
    // Nothing went, and nothing waits: the next Load is not taken for a second press.
    EXPECT_FALSE(p.panel->loading());
    EXPECT_EQ(p.players->count(), 0);
    EXPECT_EQ(p.rig.world.dialogs.messages(),
              QStringList{QStringLiteral("You are not connected to a server!")});
}

TEST(CommunicationPanel, ASecondLoadDuringTheWaitDoesNothing) {
    PanelRig p;
    // Scheduled before the first press, it fires 300 ms into the wait, while loaded() is running
    // the clock.
    p.rig.world.clock.schedule(300, [&p] { p.controls.cmdCommunicationLoad->click(); });
    p.controls.cmdCommunicationLoad->click();
    p.loaded();
    // One "status" and three rows: a second press that was taken would have sent the command
    // twice.
    EXPECT_EQ(p.rig.received(), QStringList{QStringLiteral("status")});
    EXPECT_EQ(p.players->count(), 3);
}

TEST(CommunicationPanel, EnterSaysTheTypedLineWhateverTheShiftState) {
    PanelRig p;
    p.say->addItem(QStringLiteral("from the history"));
    // Adding the first item also selects it and puts its text in the edit line. Without this reset
    // the keys typed below would land behind "from the history".
    p.say->setCurrentIndex(-1);
    const Qt::KeyboardModifiers states[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};
    QStringList said;
    for (Qt::KeyboardModifiers state : states) {
        // The modifier's own number makes the three lines distinct: 0 for none, 33554432 for Shift
        // and 67108864 for Ctrl. The chat box is compared with these numbers at the end.
        const QString text = QStringLiteral("gg %1").arg(int(state));
        said.append(text);
        QTest::keyClicks(p.say->lineEdit(), text);
        QTest::keyClick(p.say->lineEdit(), Qt::Key_Return, state);
        EXPECT_EQ(p.say->currentText(), QString());
        p.rig.world.run(600);
    }
    // The keypad's Enter is a different key code from Return. It is pressed on the line the last
    // say left empty, so an empty message goes out as well and is expected in the history, the log
    // and the chat box like the others.
    QTest::keyClick(p.say->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    said.append(QString());
    p.rig.world.run(100);

    QStringList sent;
    // The server gets the sender's name with colour codes, followed by the text after a last "^7".
    // The chat box checked below shows the same name without the codes.
    for (const QString& text : said)
        sent.append(QStringLiteral("Say ^7ReZ UV 9.1^4[^7Admin^4]: ^7") + text);
    EXPECT_EQ(p.rig.received(), sent);
    // New lines go behind those already in the list, oldest first, and the empty one counts as a
    // line.
    EXPECT_EQ(ComboItems(*p.say), QStringList{QStringLiteral("from the history")} + said);
    EXPECT_EQ(p.rig.file(QStringLiteral("Logs/Communication/Communication.log")),
              said.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_EQ(p.chat->toPlainText(),
              QStringLiteral("\nReZ UV 9.1[Admin]: gg 0\nReZ UV 9.1[Admin]: gg 33554432"
                             "\nReZ UV 9.1[Admin]: gg 67108864\nReZ UV 9.1[Admin]: "));
}

TEST(CommunicationPanel, ASayThatWouldAddACommandIsRefusedAndKept) {
    PanelRig p;
    QTest::keyClicks(p.say->lineEdit(), QStringLiteral("hi; quit"));
    p.controls.cmdCommunicationSend->click();
    p.rig.world.run(100);
    // The refusal comes before any record is made: one box, and no history item, log line or chat
    // line. The text stays in the edit line so that it can be corrected, unlike a say without a
    // connection, which is recorded and cleared.
    EXPECT_TRUE(p.rig.received().isEmpty());
    EXPECT_EQ(p.rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(p.rig.world.dialogs.shown()[0].title, QStringLiteral("Not sent"));
    EXPECT_EQ(p.say->currentText(), QStringLiteral("hi; quit"));
    EXPECT_EQ(p.say->count(), 0);
    EXPECT_EQ(p.rig.file(QStringLiteral("Logs/Communication/Communication.log")), QString());
    EXPECT_TRUE(p.chat->toPlainText().isEmpty());
}

TEST(CommunicationPanel, WhatTheServerCannotTakeIsAskedBeforeASayOrATell) {
    // Each row is one text that cannot arrive whole, by length or by characters, tried as a say
    // and as a tell. "asks" is only a part of the question, looked for with contains().
    const struct {
        const char* name;
        QString text;
        bool tell;
        const char* asks;
    } rows[] = {
        {"a say of 1,100 characters", QString(1100, u'a'), false, "only the first 1023 bytes"},
        {"a tell of 1,100 characters", QString(1100, u'a'), true, "only the first 1023 bytes"},
        {"a say in Japanese", QStringLiteral("\u65E5\u672C\u8A9E"), false,
         "These characters reach the players as ?: \u65E5 \u672C \u8A9E"},
        {"a tell in Japanese", QStringLiteral("\u65E5\u672C\u8A9E"), true,
         "These characters reach the players as ?: \u65E5 \u672C \u8A9E"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new rig for each row keeps the count of boxes and the history to that row alone.
        PanelRig p;
        p.load();
        ASSERT_TRUE(p.choose(QStringLiteral("Big  Bad Wolf")));
        QPushButton* send =
            row.tell ? p.controls.cmdCommunicationSendPM : p.controls.cmdCommunicationSend;
        // No comes first: if it sent anything, the received list would not be empty on the first
        // pass. Yes then has to let exactly one command through.
        for (const platform::MsgAnswer answer :
             {platform::MsgAnswer::No, platform::MsgAnswer::Yes}) {
            // Set again on each pass, because a say that went out empties the edit line.
            p.say->setEditText(row.text);
            // The answer has to be given before the click, as the question is asked while the
            // click is being handled.
            p.rig.world.dialogs.answerMessage(answer);
            send->click();
            p.rig.world.run(600);
            const QStringList received = p.rig.received();
            ASSERT_EQ(received.size(), answer == platform::MsgAnswer::Yes ? 1 : 0);
            if (!received.isEmpty()) {
                EXPECT_TRUE(received[0].startsWith(row.tell ? "tell 3 " : "Say "))
                    << received[0].toStdString();
            }
        }
        // One question for each answer, so the No before did not silence the second one. The
        // assertion also guards the index used below.
        ASSERT_EQ(p.rig.world.dialogs.shown().size(), 2u);
        EXPECT_TRUE(p.rig.world.dialogs.shown()[0].text.contains(QString::fromUtf8(row.asks)))
            << p.rig.world.dialogs.shown()[0].text.toStdString();
        EXPECT_EQ(p.rig.world.dialogs.shown()[0].buttons, platform::MsgButtons::YesNo);
        // The say taken back was said nowhere: one line in the history, the one that went.
        if (!row.tell) {
            EXPECT_EQ(p.say->count(), 1);
        }
    }
}

TEST(CommunicationPanel, NotConnectedTheSayIsStillKept) {
    PanelRig p;
    // Only the sending fails here. The say still reaches the history, the log and the chat box,
    // and the edit line is emptied, so the records show what was typed and not what the server
    // got.
    p.rig.channel->close();
    QTest::keyClicks(p.say->lineEdit(), QStringLiteral("anyone?"));
    p.controls.cmdCommunicationSend->click();
    EXPECT_EQ(p.rig.world.dialogs.messages(),
              QStringList{QStringLiteral("You are not connected to a server!")});
    EXPECT_EQ(ComboItems(*p.say), QStringList{QStringLiteral("anyone?")});
    EXPECT_EQ(p.rig.file(QStringLiteral("Logs/Communication/Communication.log")),
              QStringLiteral("anyone?\r\n"));
    EXPECT_EQ(p.chat->toPlainText(), QStringLiteral("\nReZ UV 9.1[Admin]: anyone?"));
    EXPECT_EQ(p.say->currentText(), QString());
}

TEST(CommunicationPanel, PrivateMessageToTheChosenSlotInTheStoredColour) {
    PanelRig p;
    p.load();
    // With 65280 stored, the text is preceded by "^2", as the first expected tell shows; the value
    // set later puts no code before the text.
    p.rig.world.setPref(QStringLiteral("Messages"), QStringLiteral("PrivateMessageColor"),
                        QStringLiteral("65280"));
    ASSERT_TRUE(p.choose(QStringLiteral("Big  Bad Wolf")));
    QTest::keyClicks(p.say->lineEdit(), QStringLiteral("stop camping"));
    p.controls.cmdCommunicationSendPM->click();
    p.rig.world.run(600);
    // The setting is read at each message.
    p.rig.world.setPref(QStringLiteral("Messages"), QStringLiteral("PrivateMessageColor"),
                        QStringLiteral("-2147483633"));
    // Pressed again without typing: the text of the first message is still in the edit line and is
    // sent a second time.
    p.controls.cmdCommunicationSendPM->click();
    p.rig.world.run(100);

    // The chosen player is in row 1, and the command carries slot 3. The whole message goes in
    // double quotes.
    EXPECT_EQ(p.rig.received(),
              (QStringList{QStringLiteral("tell 3 \"^7ReZ UV 9.1^4[^7Admin^4] ^7PM's: ^2stop "
                                          "camping\""),
                           QStringLiteral("tell 3 \"^7ReZ UV 9.1^4[^7Admin^4] ^7PM's: stop "
                                          "camping\"")}));
    // The text stays; nothing goes to the history or the chat box.
    EXPECT_EQ(p.say->currentText(), QStringLiteral("stop camping"));
    EXPECT_EQ(p.say->count(), 0);
    EXPECT_EQ(p.rig.file(QStringLiteral("Logs/Communication/Communication.log")), QString());
    EXPECT_TRUE(p.chat->toPlainText().isEmpty());
    EXPECT_TRUE(p.rig.world.dialogs.messages().isEmpty());
}

TEST(CommunicationPanel, NoPlayerChosenPrivateMessageAndInfoAskForOne) {
    PanelRig p;
    p.load();
    // Loading leaves nobody chosen, so both buttons have to stop at their own box before a command
    // is built.
    p.controls.cmdCommunicationSendPM->click();
    p.controls.cmdCommunicationPlayerInfo->click();
    p.rig.world.run(100);
    EXPECT_TRUE(p.rig.received().isEmpty());
    const auto& shown = p.rig.world.dialogs.shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Select a player to send the PM to."));
    EXPECT_EQ(shown[1].text, QStringLiteral("Select a player to show info of."));
    EXPECT_EQ(shown[1].title, QStringLiteral("Select player..."));
    EXPECT_EQ(shown[1].icon, platform::MsgIcon::Information);
}

TEST(CommunicationPanel, PlayerInfoByNameUnlessTheNameWouldChangeTheCommand) {
    PanelRig p;
    p.load();
    ASSERT_TRUE(p.choose(QStringLiteral("^1Bob")));
    p.controls.cmdCommunicationPlayerInfo->click();
    p.rig.world.run(100);
    // The name goes out in quotes with its colour code, as the server holds it.
    EXPECT_EQ(p.rig.received(), QStringList{QStringLiteral("dumpuser \"^1Bob\"")});
    // The simulated server found the player by the name.
    EXPECT_TRUE(p.rig.console.text().contains(QStringLiteral("userinfo")));

    // The ";" in this name is refused even though the name would be quoted. The box names the
    // player instead.
    ASSERT_TRUE(p.choose(QStringLiteral("Eve;quit")));
    p.controls.cmdCommunicationPlayerInfo->click();
    p.rig.world.run(600);
    EXPECT_TRUE(p.rig.received().isEmpty());
    EXPECT_EQ(p.rig.world.dialogs.messages().size(), 1);
    EXPECT_TRUE(p.rig.world.dialogs.messages()[0].contains(QStringLiteral("\"Eve;quit\"")));
}

// dumpuser takes a name alone, and the server answers for the first player of the name, or for
// the client a name of digits spells: such a name is not sent, and the list's own row is shown.
TEST(CommunicationPanel, PlayerInfoOfANameTheServerCouldTakeForAnotherSendsNothing) {
    // "picked" is the row in the list and the client number at once, since the four names take the
    // clients 0 to 3 in order. "sent" and "shown" exclude each other.
    const struct {
        int picked;
        const char* sent;   // null when nothing goes
        const char* shown;  // in the box
    } cases[] = {
        {0, nullptr, "two players share the name \"^1Bob\""},
        {1, nullptr, "two players share the name \"Bob\""},
        {3, nullptr, "reads the name \"2\" as a client number first"},
        {2, "dumpuser \"Raúl\"", nullptr},
    };
    // "^1Bob" and "Bob" are the same name once the colour code is ignored. "2" is the name of
    // client 3, but read as a number it means client 2, who is Raúl, so the answer would describe
    // the wrong player.
    const QStringList names{QStringLiteral("^1Bob"), QStringLiteral("Bob"), QStringLiteral("Raúl"),
                            QStringLiteral("2")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        PanelRig p;
        p.rig.server.setPlayerNames(names);
        p.load();
        p.players->setCurrentIndex(c.picked);
        p.controls.cmdCommunicationPlayerInfo->click();
        p.rig.world.run(600);
        if (c.sent) {
            EXPECT_EQ(p.rig.received(), QStringList{QString::fromUtf8(c.sent)});
            EXPECT_TRUE(
                p.rig.console.text().contains(QStringLiteral("ip                  10.0.0.3")));
            EXPECT_TRUE(p.rig.world.dialogs.messages().isEmpty());
            continue;
        }
        EXPECT_TRUE(p.rig.received().isEmpty());
        ASSERT_EQ(p.rig.world.dialogs.messages().size(), 1);
        const QString box = p.rig.world.dialogs.messages()[0];
        EXPECT_TRUE(box.contains(QLatin1String(c.shown))) << box.toStdString();
        const QString row =
            QStringLiteral("client %1, address 10.0.0.%2:28960").arg(c.picked).arg(c.picked + 1);
        EXPECT_TRUE(box.contains(row)) << box.toStdString();
    }
}

// Hiding the colours in names is for the eye: the list shows the names without them, and the
// player info asks for the name the server holds.
TEST(CommunicationPanel, HiddenColoursAreHiddenInTheListAlone) {
    PanelRig p;
    // Set before the load, so that the list is filled with the setting already in force.
    p.rig.world.setPref("Console", "ColorNames", "1");
    p.rig.world.run(200);
    p.load();
    EXPECT_EQ(ComboItems(*p.players),
              (QStringList{QStringLiteral("Bob"), QStringLiteral("Big  Bad Wolf"),
                           QStringLiteral("Eve;quit")}));
    ASSERT_TRUE(p.choose(QStringLiteral("Bob")));
    p.controls.cmdCommunicationAdd->click();
    EXPECT_EQ(p.say->currentText(), QStringLiteral("Bob"));
    p.controls.cmdCommunicationPlayerInfo->click();
    p.rig.world.run(600);
    // The list shows "Bob" and the command says "^1Bob": the server's name has to be kept apart
    // from the item text, or this lookup would lose the code.
    EXPECT_EQ(p.rig.received(), QStringList{QStringLiteral("dumpuser \"^1Bob\"")});
}

TEST(CommunicationPanel, AddPutsTheCleanNameAtTheCaretOrInPlaceOfTheSelection) {
    PanelRig p;
    p.load();
    QLineEdit* edit = p.say->lineEdit();
    QTest::keyClicks(edit, QStringLiteral("hi  there"));
    // Position 3 lies between the two blanks of "hi  there", so the name lands with one blank on
    // each side.
    edit->setCursorPosition(3);
    ASSERT_TRUE(p.choose(QStringLiteral("Big  Bad Wolf")));
    p.controls.cmdCommunicationAdd->click();
    EXPECT_EQ(p.say->currentText(), QStringLiteral("hi Big  Bad Wolf there"));

    // Selects "hi", which the name replaces. The ";" of "Eve;quit" is left out on the way, so an
    // added name cannot make the say one that is refused.
    edit->setSelection(0, 2);
    ASSERT_TRUE(p.choose(QStringLiteral("Eve;quit")));
    p.controls.cmdCommunicationAdd->click();
    EXPECT_EQ(p.say->currentText(), QStringLiteral("Evequit Big  Bad Wolf there"));

    // With nobody chosen the selection goes.
    edit->setSelection(0, 8);
    // The eight selected characters are "Evequit" and the blank after it. Add still replaces the
    // selection, here with nothing.
    p.players->setCurrentIndex(-1);
    p.controls.cmdCommunicationAdd->click();
    EXPECT_EQ(p.say->currentText(), QStringLiteral("Big  Bad Wolf there"));
    p.rig.world.run(100);
    EXPECT_TRUE(p.rig.received().isEmpty());
}

// The servers find a player by the name without it, with or without its colour codes.
TEST(CommunicationPanel, ATrailingColourResetGoesOnTheOtherGamesToo) {
    PanelRig p(Game::CoD, QStringLiteral("cod"));
    // Here the "^7" is part of the name given to the server, and the list must still show it as
    // "Ann".
    p.rig.server.setPlayers({SimPlayer(2, QStringLiteral("Ann^7"))});
    p.load();
    EXPECT_EQ(ComboItems(*p.players), QStringList{QStringLiteral("Ann")});
}

}  // namespace
