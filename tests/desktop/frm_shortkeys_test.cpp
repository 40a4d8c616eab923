// The shortcut-key window: opened modally from Extra > Shortkeys > Setup, it shows the three say
// texts of Other.ini and writes them back with Apply and OK, not with Cancel.

#include "app/program_rig.h"

#include "desktop/keys/frm_shortkeys.h"
#include "platform/ini.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each test starts with the program running and the window already opened through its menu item.
// The window pointer is only good until that window closes; a test that opens it again must look
// it up anew.
class ShortkeysWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Say3 is left out on purpose, so the tests also cover a key the file does not have: its
        // field shows empty.
        rig.writeFile("Other.ini", "[ShortkeySay]\r\nSay1=Welcome\r\nSay2=Play fair\r\n");
        ASSERT_NE(rig.start(), nullptr);
        rig.main()->mnuExtraShortkeysPreferences->trigger();
        rig.world.clock.flushEvents();
        window = rig.forms.find<desktop::frmShortkeys>(QLatin1String(desktop::frmShortkeys::kName));
        ASSERT_NE(window, nullptr);
    }

    // Reads the file on disk rather than the window's fields, so an edit not yet written does not
    // show here.
    QString stored(int number) const {
        return platform::ReadINI(rig.world.services.folder.path("Other.ini"), "ShortkeySay",
                                 QStringLiteral("Say%1").arg(number));
    }
    // Pending events run first, so the lookup sees the state after a click has taken full effect.
    bool open() {
        rig.world.clock.flushEvents();
        return rig.forms.find(QLatin1String(desktop::frmShortkeys::kName)) != nullptr;
    }

    ProgramRig rig;
    desktop::frmShortkeys* window = nullptr;
};

TEST_F(ShortkeysWindowTest, OpensModallyWithTheStoredTexts) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(window->windowTitle(), "Shortkeys preferences");
    EXPECT_EQ(window->txtSay1->text(), "Welcome");
    EXPECT_EQ(window->txtSay2->text(), "Play fair");
    EXPECT_EQ(window->txtSay3->text(), "");
}

// The note under the keys wraps to as many lines as its text needs: none is cut, and the buttons
// stand below it within the window.
TEST_F(ShortkeysWindowTest, TheNoteShowsItsWholeText) {
    const QLabel* note = window->lblTakenWhileOn;
    // heightForWidth is the height the wrapped text needs at the label's present width; a lower
    // label would cut lines off.
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
    for (const QPushButton* button : {window->cmdApply, window->cmdOK, window->cmdCancel}) {
        EXPECT_GT(button->y(), note->geometry().bottom());
        EXPECT_LE(button->geometry().bottom(), window->height());
    }
}

TEST_F(ShortkeysWindowTest, ApplyAndOkWriteCancelDoesNot) {
    window->txtSay3->setText("Good game");
    window->cmdApply->click();
    EXPECT_EQ(stored(3), "Good game");
    EXPECT_TRUE(open());

    window->txtSay1->setText("Hello");
    window->cmdCancel->click();
    EXPECT_FALSE(open());
    EXPECT_EQ(stored(1), "Welcome");

    rig.main()->mnuExtraShortkeysPreferences->trigger();
    auto* again =
        rig.forms.find<desktop::frmShortkeys>(QLatin1String(desktop::frmShortkeys::kName));
    ASSERT_NE(again, nullptr);
    // The new window reads the file again, so it shows the text that Apply wrote before the other
    // window was cancelled.
    EXPECT_EQ(again->txtSay3->text(), "Good game");
    // Emptying a field counts as an edit: OK replaces "Play fair" with an empty text.
    again->txtSay2->setText("");
    again->cmdOK->click();
    EXPECT_FALSE(open());
    EXPECT_EQ(stored(2), "");
}

TEST_F(ShortkeysWindowTest, ATextThatWouldRunACommandIsRefused) {
    // A semicolon or a line break ends a console command, so "quit" would run as a second one.
    for (const char* text : {"gg; quit", "gg\nquit"}) {
        SCOPED_TRACE(text);
        // Cleared in each round, so the count of one below belongs to this text alone.
        rig.world.dialogs.clearShown();
        // Say1 is valid here, yet the file keeps "Welcome": one refused text holds back the whole
        // write.
        window->txtSay1->setText("fine");
        window->txtSay2->setText(QString::fromLatin1(text));
        window->cmdOK->click();
        EXPECT_EQ(rig.world.dialogs.messages().size(), 1);
        EXPECT_TRUE(open());
        EXPECT_EQ(stored(1), "Welcome");
    }
}

}  // namespace
