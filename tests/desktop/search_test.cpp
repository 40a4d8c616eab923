// Console search: each Search selects the next occurrence after the previous hit, selects nothing
// and starts again at the top after a miss, and keeps its place while the window is closed.
#include "desktop_rig.h"

#include "desktop/log/frm_search_console.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using desktop::frmSearchConsole;

// What one press of Search shows: the selection (0-based start, -1 for none) and the box.
struct Step {
    qsizetype start;
    // Left out of most rows: null means the step expects no message at all, and the check then
    // compares with an empty list, so an unexpected box fails too.
    const char* box = nullptr;
};

// Expected in the single row where a whole-word search has no hit from the top. The misses that
// follow a hit, and the plain miss on case, expect no box.
const char kNoResults[] = "The text you are looking for can not be found.";

TEST(ConsoleSearch, EachSearchGoesOnAfterThePreviousHit) {
    // The first "needle" starts after 40000 x and a blank, at 40001. Its blank and ten y end at
    // 40018, where the second blank stands, so the second "needle" starts at 40019. Blanks set
    // both off as whole words.
    const QString far = QString(40000, u'x') + QStringLiteral(" needle ") + QString(10, u'y') +
                        QStringLiteral(" needle");
    struct Row {
        const char* name;
        QString console;
        QString what;
        bool matchCase;
        bool wholeWord;
        // One entry per press on the same window, so each depends on the place the one before
        // left: "kick kick" gives 0, then 5, then a miss, then 0 again.
        std::vector<Step> steps;
    } rows[] = {
        {"side by side, then again from the top",
         "kick kick",
         "kick",
         false,
         false,
         {{0}, {5}, {-1}, {0}}},
        {"hits that touch", "abab", "ab", false, false, {{0}, {2}, {-1}}},
        {"an underscore joins words", "map_restart", "map", false, true, {{-1, kNoResults}}},
        {"a digit parts words", "map2", "map", false, true, {{0}}},
        {"a whole word after a partial hit", "map_restart map", "map", false, true, {{12}}},
        {"any case", "kick", "Kick", false, false, {{0}}},
        {"match case", "kick", "Kick", true, false, {{-1}}},
        {"blanks are part of the text", "a b  b", " b", false, false, {{1}, {4}, {-1}}},
        {"hits past 32767 characters", far, "needle", false, true, {{40001}, {40019}, {-1}}},
    };
    // Each row gets a rig of its own. The place survives closing the window, so a shared rig could
    // start a row in the middle of its text.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DesktopRig rig;
        rig.console.setText(row.console);
        auto* search = rig.show<frmSearchConsole>();
        ASSERT_NE(search, nullptr);
        search->txtSearch->setText(row.what);
        search->ckMatch->setChecked(row.matchCase);
        search->ckWhole->setChecked(row.wholeWord);
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const Step& step = row.steps[i];
            // The previous hit stays selected into the step: a step that finds nothing must
            // leave nothing selected.
            rig.world.dialogs.clearShown();
            search->cmdSearch->click();
            if (step.start < 0) {
                EXPECT_FALSE(rig.box.hasSelection());
            } else {
                EXPECT_EQ(rig.box.selectionStart(), step.start);
                // The end is one past the last character: "kick" found at 5 is selected from 5 to
                // 9.
                EXPECT_EQ(rig.box.selectionEnd(), step.start + row.what.size());
            }
            EXPECT_EQ(rig.world.dialogs.messages(),
                      step.box ? QStringList{QLatin1String(step.box)} : QStringList());
        }
    }
}

TEST(ConsoleSearch, ThePlaceOutlivesTheWindowAndAShorterConsoleStartsAgain) {
    DesktopRig rig;
    // The hits start at 0, 7 and 14. The first search takes 0 before the window closes.
    rig.console.setText(QStringLiteral("status status status"));
    auto* search = rig.show<frmSearchConsole>();
    search->txtSearch->setText(QStringLiteral("status"));
    search->cmdSearch->click();
    search->cmdCancel->click();
    // Pending events run before the lookup, so it sees the state after the unload. The old pointer
    // is not used again; a new one is fetched below.
    rig.world.clock.flushEvents();
    ASSERT_EQ(rig.forms.find(QLatin1String(frmSearchConsole::kName)), nullptr);

    search = rig.show<frmSearchConsole>();
    search->txtSearch->setText(QStringLiteral("status"));
    search->cmdSearch->click();
    // A forgotten place would give 0 here.
    EXPECT_EQ(rig.box.selectionStart(), 7);

    // Another window cleared the console meanwhile: nothing past its end, then the top again.
    rig.console.setText(QStringLiteral("status"));
    // The last hit ended at 13 and the new text is six characters long, so nothing follows the
    // place. That miss resets it for the next press.
    search->cmdSearch->click();
    EXPECT_FALSE(rig.box.hasSelection());
    search->cmdSearch->click();
    EXPECT_EQ(rig.box.selectionStart(), 0);
    EXPECT_TRUE(rig.world.dialogs.shown().empty());
}

TEST(ConsoleSearch, SearchIsEnabledOnlyWithATextAndTheCloseBoxUnloads) {
    DesktopRig rig;
    auto* search = rig.show<frmSearchConsole>();
    EXPECT_FALSE(search->cmdSearch->isEnabled());
    // A single blank counts as a text, in line with blanks being searched for literally.
    search->txtSearch->setText(QStringLiteral(" "));
    EXPECT_TRUE(search->cmdSearch->isEnabled());
    search->txtSearch->clear();
    EXPECT_FALSE(search->cmdSearch->isEnabled());
    EXPECT_TRUE(search->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    search->close();
    rig.world.clock.flushEvents();
    EXPECT_EQ(rig.forms.find(QLatin1String(frmSearchConsole::kName)), nullptr);
}

}  // namespace
