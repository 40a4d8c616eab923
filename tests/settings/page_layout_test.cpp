// Where the rows of the settings windows stand where their design places them otherwise than in
// the usual label, middle and right columns: the General window's two-column Voting page and
// team names, the Call of Duty 4 window's Hardpoints, voice chat and time-out rows, and text
// boxes that show their text from its start.
#include "settings_rig.h"

#include "settings/frm_dialog_general.h"
#include "settings/model/tables.h"

#include <QFrame>
#include <QLabel>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

using settings::SettingsWindow;

// A control's place in the window, with the page of the given tab showing.
QRect placeOf(SettingsWindow& window, int tab, const char* control) {
    window.ts1->setCurrentIndex(tab);
    const QWidget* widget = window.control(name(control));
    EXPECT_NE(widget, nullptr) << control;
    if (!widget)
        return {};
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
}

TEST(PageLayout, VotingPageInTwoColumnsWithALineBetweenThem) {
    SettingsRig rig(simserver::Game::CoD, QStringLiteral("cod"));
    auto& window = rig.show<settings::frmDialogGeneral>(QStringLiteral("frmDialogGeneral"));
    const int voting = 2;
    const auto at = [&](const char* control) { return placeOf(window, voting, control); };

    // The page's own unlabelled pair first, at the top left.
    const QRect allow = at("cmdAllowVoteON");
    EXPECT_LT(allow.left(), at("lblVoteGandM").left() + 4);
    EXPECT_LT(allow.bottom(), at("lblVoteGandM").top());
    EXPECT_EQ(at("cmdAllowVoteOFF").top(), allow.top());

    // The vertical line stands between the columns, which start at one height.
    const QFrame* divider = nullptr;
    for (const QFrame* frame :
         window.control("frameVoting")->parentWidget()->findChildren<QFrame*>()) {
        if (frame->frameShape() == QFrame::VLine && frame->isVisible())
            divider = frame;
    }
    ASSERT_NE(divider, nullptr);
    const int lineX = divider->mapTo(&window, QPoint(0, 0)).x();
    for (const char* left : {"lblVoteGandM", "lblVoteG", "cmdVoteGandMOFF", "cmdVoteGOFF"})
        EXPECT_LT(at(left).right(), lineX) << left;
    for (const char* right : {"lblVoteNext", "lblVoteMap", "lblVoteRestart", "cmdVoteNextON"})
        EXPECT_GT(at(right).left(), lineX) << right;
    EXPECT_EQ(at("lblVoteGandM").top(), at("lblVoteNext").top());

    // Below a line across the page: kicks on the left, bans on the right.
    EXPECT_EQ(at("lblVoteNKick").top(), at("lblVoteNBan").top());
    EXPECT_LT(at("cmdVoteCKickOFF").right(), at("lblVoteCBan").left());
    EXPECT_GT(at("lblVoteNKick").top(), at("cmdVoteRestartON").bottom());
}

TEST(PageLayout, TeamNamesSideBySideUnderTheirLabels) {
    SettingsRig rig(simserver::Game::CoD, QStringLiteral("cod"));
    auto& window = rig.show<settings::frmDialogGeneral>(QStringLiteral("frmDialogGeneral"));
    const auto at = [&](const char* control) { return placeOf(window, 1, control); };
    EXPECT_EQ(at("lblTeamNameAllies").top(), at("lblTeamNameAxis").top());
    EXPECT_EQ(at("txtTeamNameAllies").top(), at("txtTeamNameAxis").top());
    EXPECT_LT(at("txtTeamNameAllies").right(), at("txtTeamNameAxis").left());
    for (const char* side : {"Allies", "Axis"}) {
        const QRect label = at(qPrintable(QStringLiteral("lblTeamName%1").arg(side)));
        const QRect box = at(qPrintable(QStringLiteral("txtTeamName%1").arg(side)));
        EXPECT_LT(label.bottom(), box.top()) << side;
        EXPECT_EQ(label.left(), box.left()) << side;
    }
    // One Change button, under the Axis box.
    const QRect change = at("cmdTeamNameAxis");
    EXPECT_GT(change.top(), at("txtTeamNameAxis").bottom());
    EXPECT_GE(change.left(), at("txtTeamNameAxis").left());
}

TEST(PageLayout, CoD4HardpointsVoiceChatAndTimeOutRows) {
    SettingsRig rig(simserver::Game::CoD4, QStringLiteral("cod4"));
    auto& window = rig.show<SettingsWindow>(QStringLiteral("frmDialogCoD4"));
    const int specials = 1;
    const int voiceChat = 3;
    const int client = 4;
    const auto at = [&](int tab, const char* control) { return placeOf(window, tab, control); };

    // Hardpoints: a heading, its pair side by side at the left edge under it, then the three
    // "Allow" rows indented, their buttons a little left of the tab's others.
    const QRect usualLabel = at(specials, "lblKickTeamKillers");
    const QRect enable = at(specials, "cmdHardpointsEnable");
    EXPECT_GT(enable.top(), at(specials, "lblHardpoints").bottom());
    EXPECT_LE(enable.left(), usualLabel.left());
    EXPECT_EQ(at(specials, "cmdHardpointsDisable").top(), enable.top());
    EXPECT_GT(at(specials, "cmdHardpointsDisable").left(), enable.right());
    for (const char* allow : {"Artillery", "AUV", "Helicopter"}) {
        SCOPED_TRACE(allow);
        const QString row = QStringLiteral("Hardpoints%1").arg(allow);
        EXPECT_GT(at(specials, qPrintable("lbl" + row)).left(), usualLabel.left());
        EXPECT_GT(at(specials, qPrintable("cmd" + row + "ON")).top(), enable.bottom());
        EXPECT_LT(at(specials, qPrintable("cmd" + row + "OFF")).right(),
                  at(specials, "cmdKickTeamKillersOFF").right());
    }

    // Voice chat's own pair side by side at the top left, with no label.
    const QRect voiceOn = at(voiceChat, "cmdVoiceChatENABLE");
    EXPECT_LE(voiceOn.left(), at(voiceChat, "lblVoiceDeadChat").left());
    EXPECT_EQ(at(voiceChat, "cmdVoiceChatDISABLE").top(), voiceOn.top());
    EXPECT_LT(voiceOn.bottom(), at(voiceChat, "lblVoiceChatQuality").top());

    // "Timed Out" over four indented rows; the usual rows follow.
    const QRect heading = at(client, "lblTimedOut");
    const QRect usual = at(client, "lblDisableClientConsole");
    for (const char* row : {"TimeOut", "ZombieTime", "Inactivity", "SpectatorInactivity"}) {
        SCOPED_TRACE(row);
        const QRect label = at(client, qPrintable(QStringLiteral("lbl%1").arg(row)));
        EXPECT_GT(label.top(), heading.bottom());
        EXPECT_LT(label.bottom(), usual.top());
        EXPECT_GT(label.left(), usual.left());
    }
    EXPECT_LT(at(client, "cmdTimeOut").right(), at(client, "cmdDisableClientConsoleOFF").right());
    EXPECT_LT(at(client, "cmdInactivityOFF").right(),
              at(client, "cmdDisableClientConsoleOFF").right());
}

TEST(PageLayout, TextBoxesShowTheirTextFromItsStart) {
    SettingsRig rig(simserver::Game::CoD, QStringLiteral("cod"));
    const QString longName =
        QStringLiteral("A server name much longer than the box can show at once");
    rig.server.setCvar("sv_hostname", longName);
    auto& window = rig.show<settings::frmDialogGeneral>(QStringLiteral("frmDialogGeneral"));
    for (const QLineEdit* box : window.findChildren<QLineEdit*>())
        EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();

    SettingsRig::click(window, "cmdGetServerInfo");
    rig.world.run(300 * 67 + 10);
    auto* name = window.control<QLineEdit>("txtServername");
    ASSERT_EQ(name->text(), longName);
    EXPECT_EQ(name->cursorPosition(), 0);
}

}  // namespace
