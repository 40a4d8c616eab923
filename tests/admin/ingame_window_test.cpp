// The in-game window on the simulated world: always on top, its player list a second after its
// status, say, private message, Add, kick and ban of the player picked, the tray menu from
// Options, and Escape and Hide closing it.
#include "admin_rig.h"

#include "admin/frm_ingame.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

using admin::frmIngame;
using simserver::Game;

// Works the in-game window through its own widgets and checks what the simulated server received,
// which boxes were shown and what the window holds afterwards. Each test builds its own IngameRig,
// which puts three players on the server and then opens the window by its form name. Simulated
// time is run by hand, so a test can look just before and just after a delay ends. The name box
// starts empty: a test that needs a player has to call listPlayers first and then pick a row.
struct IngameRig {
    IngameRig() : rig(Game::CoD2, QStringLiteral("cod2")) {
        rig.server.setPlayers({SimPlayer(1, QStringLiteral("^1Bob")),
                               SimPlayer(4, QStringLiteral("all")),
                               SimPlayer(6, QStringLiteral("Eve;quit"))});
        window = dynamic_cast<frmIngame*>(rig.forms.show(QLatin1String(frmIngame::kName)));
    }
    // The 1050 ms outlast the one second between the click and the parse of the reply. Calling
    // received() takes the status request out, so that a later look at the requests starts with
    // the test's own.
    void listPlayers() {
        window->cmdLoadPList->click();
        rig.world.run(1050);
        rig.received();
    }
    // findText gives -1 for a name that is not listed. Setting that index clears the pick, and the
    // false result lets an ASSERT_TRUE stop the test before a button acts on nobody.
    bool choose(const QString& name) {
        const int index = window->cbAddNick->findText(name);
        window->cbAddNick->setCurrentIndex(index);
        return index >= 0;
    }

    AdminRig rig;
    frmIngame* window = nullptr;
};

TEST(IngameWindow, AFixedToolWindowAboveAllOthers) {
    IngameRig r;
    ASSERT_NE(r.window, nullptr);
    EXPECT_TRUE(r.window->isVisible());
    EXPECT_TRUE(r.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt::Tool is made of several bits that other window types contain too, a splash screen among
    // them. The type is therefore masked out and compared whole, not tested as a flag.
    EXPECT_EQ(r.window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(r.window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(r.window->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(r.window->windowTitle(), QStringLiteral("ReZ Uvelvane Ingame"));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(r.window->minimumSize(), r.window->maximumSize());
    EXPECT_EQ(r.window->cbAddNick->count(), 0);
    EXPECT_EQ(r.window->txtSay->count(), 0);
    EXPECT_EQ(r.window->txtSay->currentText(), QString());
}

TEST(IngameWindow, ListsThePlayersOneSecondAfterItsStatus) {
    IngameRig r;
    // This text has to be gone after the click: the console then starts with the new listing, so
    // the parse cannot meet lines of an older one.
    r.rig.console.append(QStringLiteral("old text"));
    r.window->cmdLoadPList->click();
    EXPECT_TRUE(r.rig.console.text().startsWith(QStringLiteral("\r\n-----")));
    // The two runs sit on both sides of the one second mark: nothing is listed at 900 ms,
    // everything at 1050 ms.
    r.rig.world.run(900);
    EXPECT_EQ(r.window->cbAddNick->count(), 0);
    r.rig.world.run(150);
    EXPECT_EQ(
        ComboItems(*r.window->cbAddNick),
        (QStringList{QStringLiteral("^1Bob"), QStringLiteral("all"), QStringLiteral("Eve;quit")}));
    // Qt makes the first item added to an empty combo box the current one. The -1 shows that the
    // pick was cleared after filling, so no button aims at the first row unasked.
    EXPECT_EQ(r.window->cbAddNick->currentIndex(), -1);
    EXPECT_FALSE(r.window->tmrLoadList.enabled());
    EXPECT_EQ(r.rig.received(), QStringList{QStringLiteral("status")});
}

TEST(IngameWindow, ASecondLoadBeforeTheParseSendsAgainAndParsesOnce) {
    IngameRig r;
    r.window->cmdLoadPList->click();
    // The second click comes at 600 ms and starts the second anew. The list is still empty at 1500
    // ms, past the first click's due time of 1000 ms, and is filled by 1650 ms, after the new due
    // time of 1600 ms.
    r.rig.world.run(600);
    r.rig.server.setPlayers({SimPlayer(2, QStringLiteral("Ann"))});
    r.window->cmdLoadPList->click();
    r.rig.world.run(900);
    EXPECT_EQ(r.window->cbAddNick->count(), 0);
    r.rig.world.run(150);
    // Ann alone: the three players of the first reply are not mixed in.
    EXPECT_EQ(ComboItems(*r.window->cbAddNick), QStringList{QStringLiteral("Ann")});
    EXPECT_EQ(r.rig.received(), (QStringList{QStringLiteral("status"), QStringLiteral("status")}));
}

TEST(IngameWindow, SaysWithEnterAndKeepsTheLinesOnlyInItsList) {
    IngameRig r;
    QTest::keyClicks(r.window->txtSay->lineEdit(), QStringLiteral("brb"));
    QTest::keyClick(r.window->txtSay->lineEdit(), Qt::Key_Return, Qt::ShiftModifier);
    r.rig.world.run(600);
    // The first line emptied the box when it was sent, so this click sends the bare prefix and
    // adds an empty entry to the list.
    r.window->Command4->click();
    r.rig.world.run(600);
    EXPECT_EQ(r.rig.received(), (QStringList{QStringLiteral("Say ^7ReZ UV 9.1^4[^7Admin^4]: ^7brb"),
                                             QStringLiteral("Say ^7ReZ UV 9.1^4[^7Admin^4]: ^7")}));
    EXPECT_EQ(ComboItems(*r.window->txtSay), (QStringList{QStringLiteral("brb"), QString()}));
    EXPECT_EQ(r.window->txtSay->currentText(), QString());
    EXPECT_EQ(r.rig.file(QStringLiteral("Logs/Communication/Communication.log")), QString());
}

TEST(IngameWindow, PrivateMessageAsThePanelSendsIt) {
    IngameRig r;
    r.listPlayers();
    r.rig.world.setPref(QStringLiteral("Messages"), QStringLiteral("PrivateMessageColor"),
                        QStringLiteral("255"));
    // The list is filled but no row is picked: nothing is sent, and a box says why.
    EXPECT_TRUE(r.rig.sentBy(r.window->cmdSendPM).isEmpty());
    EXPECT_EQ(r.rig.world.dialogs.messages(),
              QStringList{QStringLiteral("Select a player to send the PM to.")});

    ASSERT_TRUE(r.choose(QStringLiteral("^1Bob")));
    r.window->txtSay->setEditText(QStringLiteral("hi"));
    // The message goes to client number 1 and not to the name. The colour preference 255 appears
    // as ^1 before the text.
    EXPECT_EQ(r.rig.sentBy(r.window->cmdSendPM),
              QStringList{QStringLiteral("tell 1 \"^7ReZ UV 9.1^4[^7Admin^4] ^7PM's: ^1hi\"")});
    // Unlike a say line, a private message leaves its text in the box.
    EXPECT_EQ(r.window->txtSay->currentText(), QStringLiteral("hi"));
}

TEST(IngameWindow, AddPutsTheNameAndAColourResetAtTheEnd) {
    IngameRig r;
    r.listPlayers();
    r.window->txtSay->setEditText(QStringLiteral("hello "));
    // With the cursor at the front, text inserted at the cursor would come before "hello"; the
    // name has to go to the end all the same.
    r.window->txtSay->lineEdit()->setCursorPosition(0);
    // With no player picked the name part is empty, and the colour reset is added alone.
    r.window->cmdAddNick->click();
    EXPECT_EQ(r.window->txtSay->currentText(), QStringLiteral("hello ^7"));
    ASSERT_TRUE(r.choose(QStringLiteral("Eve;quit")));
    r.window->cmdAddNick->click();
    // The semicolon of "Eve;quit" is dropped, since it separates commands in a console line. The
    // earlier "hello ^7" is kept and "Evequit^7" is added to it.
    EXPECT_EQ(r.window->txtSay->currentText(), QStringLiteral("hello ^7Evequit^7"));
}

// By the row's client number, whatever the name: by name the server takes the first player of
// the name, colour codes and letter case aside, and reads a name of digits as a client number.
TEST(IngameWindow, KickAndBanReachThePlayerPicked) {
    // A player's place in this list is also his client number. "^1Bob" and "Bob" are the same name
    // once colours are set aside, and the player named "2" has number 3, while number 2 belongs to
    // "Raúl".
    const QStringList names{QStringLiteral("^1Bob"), QStringLiteral("Bob"),
                            QStringLiteral("Raúl"),  QStringLiteral("2"),
                            QStringLiteral("all"),   QStringLiteral("Eve;quit")};
    for (int picked = 0; picked < names.size(); ++picked) {
        SCOPED_TRACE(names[picked].toStdString());
        const QString num = QString::number(picked);
        for (const bool ban : {false, true}) {
            // Each action removes a player, so every pick and button gets a new server with all
            // six names on it.
            IngameRig r;
            r.rig.server.setPlayerNames(names);
            r.listPlayers();
            r.window->cbAddNick->setCurrentIndex(picked);
            QPushButton* button = ban ? r.window->cmdBanPL : r.window->cmdKickPL;
            EXPECT_EQ(r.rig.sentBy(button), QStringList{(ban ? QLatin1String("banClient \"")
                                                             : QLatin1String("clientkick \"")) +
                                                        num + u'"'});
            QStringList left;
            for (const simserver::Player& player : r.rig.server.players())
                left.append(player.name);
            QStringList expected = names;
            expected.removeAt(picked);
            EXPECT_EQ(left, expected);
            EXPECT_EQ(r.rig.server.bannedNames(), ban ? QStringList{names[picked]} : QStringList());
            EXPECT_TRUE(r.rig.world.dialogs.messages().isEmpty());
        }
    }
}

TEST(IngameWindow, KickAndBanRefuseNobody) {
    IngameRig r;
    r.listPlayers();
    EXPECT_TRUE(r.rig.sentBy(r.window->cmdKickPL).isEmpty());
    EXPECT_TRUE(r.rig.sentBy(r.window->cmdBanPL).isEmpty());
    const auto& shown = r.rig.world.dialogs.shown();
    ASSERT_EQ(shown.size(), 2u);
    // Ban says the same as Kick.
    EXPECT_EQ(shown[0].text, QStringLiteral("Select a player to kick."));
    EXPECT_EQ(shown[1].text, QStringLiteral("Select a player to kick."));
    EXPECT_EQ(shown[1].title, QStringLiteral("Select player..."));
    EXPECT_EQ(r.rig.server.players().size(), 3);
}

TEST(IngameWindow, OptionsPopsUpTheTrayMenuUnderTheMenuBar) {
    IngameRig r;
    r.window->mnuOptions->trigger();
    ASSERT_EQ(r.rig.trayMenuPops.size(), 1);
    // The expected point is the left end of the menu bar's lower edge, turned into screen
    // coordinates.
    EXPECT_EQ(r.rig.trayMenuPops[0], r.window->mapToGlobal(QPoint(0, r.window->menuBar->height())));
    // The action has no menu of its own, so triggering it is what brings up the tray menu.
    EXPECT_TRUE(r.window->mnuOptions->menu() == nullptr);
}

TEST(IngameWindow, EscapeAndHideCloseItAndTheNextOpensEmpty) {
    IngameRig r;
    r.listPlayers();
    ASSERT_GT(r.window->cbAddNick->count(), 0);
    // The key goes to the name box and not to the window itself, so Escape has to work while a
    // child widget has the focus.
    QTest::keyClick(r.window->cbAddNick, Qt::Key_Escape);
    r.rig.world.clock.flushEvents();
    EXPECT_EQ(r.rig.forms.find(QLatin1String(frmIngame::kName)), nullptr);

    // The first window is gone from the forms by now, so the test goes on with the new pointer and
    // leaves r.window alone.
    auto* again = dynamic_cast<frmIngame*>(r.rig.forms.show(QLatin1String(frmIngame::kName)));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->cbAddNick->count(), 0);
    again->cmdQuit->click();
    r.rig.world.clock.flushEvents();
    EXPECT_EQ(r.rig.forms.find(QLatin1String(frmIngame::kName)), nullptr);
}

}  // namespace
