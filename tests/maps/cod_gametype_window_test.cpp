// The Call of Duty gametype window on a simulated Call of Duty server: the gametype buttons, the
// Set button of every limit row, the tabs and the title.
#include "maps_rig.h"

#include "maps/gametype_window.h"
#include "maps/model/catalogues.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

using maps::GametypeWindow;
using maps::LimitKind;
using maps::LimitRow;

// The rig shows and finds the window by this name, so the fixture, the reopening test and the
// language tests all have to pass the same one.
const QString kWindow = QStringLiteral("frmDialogCoDGametype");

// Each test gets its own rig and a freshly opened window, so typed text, ticks and the chosen tab
// do not carry over from one test to the next. The pointer is borrowed: the reopening test closes
// the window and from there on works with the pointer the second show returns.
class CoDGametype : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so the tests use the pointer
        // without checking it again.
        window = rig.show<GametypeWindow>(kWindow);
        ASSERT_NE(window, nullptr);
    }

    MapsRig rig;
    GametypeWindow* window = nullptr;
};

TEST_F(CoDGametype, OpeningSendsNothingAndShowsTheFirstTabOnly) {
    EXPECT_TRUE(rig.received().isEmpty());
    EXPECT_EQ(window->lblWindowTitle->text(), "Call of Duty - Gametype");
    EXPECT_EQ(window->windowTitle(), "Call of Duty - Gametype");
    EXPECT_EQ(window->ts1->currentIndex(), 0);
    EXPECT_FALSE(window->findChild<QWidget*>("frameGametype")->isHidden());
}

TEST_F(CoDGametype, EveryGametypeButtonSwitchesTheGametypeAnnounced) {
    for (const maps::Gametype& gametype : maps::kCoDGametypes.gametypes) {
        SCOPED_TRACE(gametype.button);
        rig.press(*window, gametype.button);
        // Each pass expects its own two commands alone, which works because received() hands over
        // what has come in since it was last called.
        EXPECT_EQ(rig.received(), QStringList({rig.say(gametype.announcement),
                                               QLatin1String("g_gametype ") + gametype.code}));
    }
}

TEST_F(CoDGametype, BehindEnemyLinesIsAnnouncedAsPlayersKnowIt) {
    rig.press(*window, "cmdBEL");
    EXPECT_EQ(rig.received().value(0), rig.say("Gametype changed to Behind Enemey Lines"));
}

TEST_F(CoDGametype, TwoGametypesWithinTheWaitEndWithTheLastChosen) {
    // The click is scheduled first because the press below runs the simulated clock. It lands 500
    // ms into the wait between the Team Deathmatch announcement and its command, and the second
    // pair must then follow the first whole instead of mixing with it.
    rig.world.clock.schedule(500, [&] { window->findChild<QPushButton*>("cmdSD")->click(); });
    rig.press(*window, "cmdTDM");
    EXPECT_EQ(rig.received(),
              QStringList({rig.say("Gametype changed to Team Deathmatch"), "g_gametype tdm",
                           rig.say("Gametype changed to Search and Destroy"), "g_gametype sd"}));
}

TEST_F(CoDGametype, EverySetButtonSendsItsPrefixAndTheDesignValue) {
    for (const LimitRow& row : maps::kCoDGametypes.limits) {
        SCOPED_TRACE(row.setButton);
        rig.press(*window, row.setButton);
        // Prefix and value are joined with nothing between them, so the blank that separates them
        // has to be part of the prefix.
        EXPECT_EQ(rig.received(), QStringList({QLatin1String(row.prefix) + row.design}));
    }
}

TEST_F(CoDGametype, TextRowsSendTheirTextExactlyAsTyped) {
    // The text is neither trimmed nor checked as a number: the blanks around 7 go out with it, and
    // an empty box sends the prefix alone.
    const QString typed[] = {"", "2.5", "abc", " 7 ", "-1"};
    for (const LimitRow& row : maps::kCoDGametypes.limits) {
        if (row.kind != LimitKind::Text)
            continue;
        SCOPED_TRACE(row.input);
        auto* box = window->findChild<QLineEdit*>(row.input);
        ASSERT_NE(box, nullptr);
        for (const QString& text : typed) {
            box->setText(text);
            rig.press(*window, row.setButton);
            EXPECT_EQ(rig.received(), QStringList({QLatin1String(row.prefix) + text}));
        }
    }
}

TEST_F(CoDGametype, CheckRowsSendOneOrZero) {
    for (const LimitRow& row : maps::kCoDGametypes.limits) {
        if (row.kind != LimitKind::Check)
            continue;
        SCOPED_TRACE(row.input);
        auto* box = window->findChild<QCheckBox*>(row.input);
        ASSERT_NE(box, nullptr);
        // Both states are set here, so the result does not hang on how the design leaves the box.
        for (const bool ticked : {false, true}) {
            box->setChecked(ticked);
            rig.press(*window, row.setButton);
            EXPECT_EQ(rig.received(),
                      QStringList({QLatin1String(row.prefix) + (ticked ? "1" : "0")}));
        }
    }
}

TEST_F(CoDGametype, AValueThatWouldEndTheCommandIsRefusedWithABox) {
    for (const QString& text : {QStringLiteral("5; quit"), QStringLiteral("5\nquit")}) {
        // Forgets the box of the pass before, so that the count of one below belongs to this text.
        rig.world.dialogs.clearShown();
        window->findChild<QLineEdit*>("txtSDRoundLimit")->setText(text);
        rig.press(*window, "cmdSDRoundLimit");
        EXPECT_TRUE(rig.received().isEmpty());
        ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
        EXPECT_TRUE(rig.world.dialogs.shown()[0].text.contains("\"Round limit\""));
    }
}

TEST_F(CoDGametype, ExactlyOneFrameShowsAfterAnyTabChange) {
    const int tabs = window->ts1->count();
    // Fatal, because the loops below use the tab numbers as indexes into the catalogue's tabs.
    ASSERT_EQ(tabs, 7);
    for (int from = 0; from < tabs; ++from) {
        // All 49 ordered pairs are tried, those from a tab to itself included. There the second
        // call changes nothing and emits no signal, and the frame must simply stay.
        for (int to = 0; to < tabs; ++to) {
            window->ts1->setCurrentIndex(from);
            window->ts1->setCurrentIndex(to);
            int shown = 0;
            for (const maps::GametypeTab& tab : maps::kCoDGametypes.tabs)
                shown += window->findChild<QWidget*>(tab.frame)->isHidden() ? 0 : 1;
            EXPECT_EQ(shown, 1) << from << " -> " << to;
            EXPECT_FALSE(
                window->findChild<QWidget*>(maps::kCoDGametypes.tabs[to].frame)->isHidden());
        }
    }
}

TEST_F(CoDGametype, ReopeningBringsBackTheDefaultsAndTheFirstTab) {
    window->findChild<QLineEdit*>("txtDMScoreLimit")->setText("99");
    window->findChild<QCheckBox*>("ckREShowCarrier")->setChecked(false);
    window->ts1->setCurrentIndex(3);
    // Showing a window that is still open returns the same one, with its edits and its tab
    // untouched.
    EXPECT_EQ(rig.show<GametypeWindow>(kWindow), window);
    EXPECT_EQ(window->findChild<QLineEdit*>("txtDMScoreLimit")->text(), "99");
    EXPECT_EQ(window->ts1->currentIndex(), 3);

    // OK closes the window, so the next show starts from the design again: 50 in place of 99, the
    // box ticked, and the first tab.
    rig.press(*window, "cmdOK");
    auto* again = rig.show<GametypeWindow>(kWindow);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->findChild<QLineEdit*>("txtDMScoreLimit")->text(), "50");
    EXPECT_TRUE(again->findChild<QCheckBox*>("ckREShowCarrier")->isChecked());
    EXPECT_EQ(again->ts1->currentIndex(), 0);
}

// The fixture opens its window in SetUp, which is too early here: the language has to be in place
// before the window is shown, so these tests make their own rig.
TEST(CoDGametypeLanguage, TakesCaptionsFromTheFileAndTheTitleWord) {
    MapsRig rig;
    rig.useLanguage("Deutsch",
                    "[General]\r\nGametype=Spieltyp\r\n[frmDialogCoDGametype]\r\ncmdDM=Jeder gegen "
                    "jeden\r\nlblDMScoreLimit=Punkte:\r\n");
    auto* window = rig.show<GametypeWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lblWindowTitle->text(), "Call of Duty - Spieltyp");
    EXPECT_EQ(window->findChild<QPushButton*>("cmdDM")->text(), "Jeder gegen jeden");
    EXPECT_EQ(window->findChild<QLabel*>("lblDMScoreLimit")->text(), "Punkte:");
    // A caption the language file leaves out comes up empty and does not fall back to the English
    // one, while the tab keeps its short name.
    EXPECT_EQ(window->findChild<QPushButton*>("cmdDMScoreLimit")->text(), "");
    EXPECT_EQ(window->ts1->tabText(1), "DM");
}

TEST(CoDGametypeLanguage, WithoutTheTitleWordTheTitleEndsInItsDash) {
    MapsRig rig;
    // The section is there but lacks the Gametype word, so only the fixed start of the title is
    // left.
    rig.useLanguage("Deutsch", "[General]\r\nMaps=Karten\r\n");
    auto* window = rig.show<GametypeWindow>(kWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lblWindowTitle->text(), "Call of Duty - ");
}

}  // namespace
