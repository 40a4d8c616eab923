// The tables against the windows built from them: every control a table names exists with that
// object name and kind, and every read-back step asks for the cvar its controls set.
#include "settings_rig.h"

#include "settings/tables.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

using settings::FormRow;
using settings::ReadBackRow;
using settings::ReadBackRule;
using settings::RowKind;
using settings::SettingsWindow;
using settings::WindowTable;

// The cvar a control's command sets: the first word of its command or prefix.
QHash<QString, QString> cvarsOfControls(const WindowTable& table) {
    QHash<QString, QString> cvars;
    for (const FormRow& row : table.rows) {
        for (const settings::ButtonSpec& button : row.buttons) {
            if (button.command)
                cvars.insert(name(button.name), name(button.command).section(u' ', 0, 0));
        }
        if (row.input && row.prefix)
            cvars.insert(name(row.input), name(row.prefix).section(u' ', 0, 0));
    }
    return cvars;
}

struct WindowCase {
    const char* window;
    const WindowTable& (*table)();
    int switches;
    int switchButtons;
    int readBacks;
};

const WindowCase kWindows[] = {
    {"frmDialogGeneral", settings::GeneralWindowTable, 18, 36, 33},
    {"frmDialogCoD4", settings::CoD4WindowTable, 36, 75, 42},
};

TEST(WindowTables, EveryNamedControlExistsWithItsKind) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.window);
        SettingsRig rig(simserver::Game::CoD4, "noco");
        auto& window = rig.show<SettingsWindow>(name(c.window));
        const WindowTable& table = c.table();

        for (const char* common : {"lblWindowTitle", "ts1", "cmdGetServerInfo", "cmdOK",
                                   "pbGetServerInfo", "lblGetServerInfo"})
            EXPECT_NE(window.control(name(common)), nullptr) << common;
        EXPECT_EQ(window.ts1->count(), static_cast<int>(table.tabs.size()));
        for (const settings::TabRow& tab : table.tabs) {
            EXPECT_NE(window.control(name(tab.frame)), nullptr) << tab.frame;
            if (tab.frameCoD2CoD4) {
                EXPECT_NE(window.control(name(tab.frameCoD2CoD4)), nullptr);
            }
        }

        int switches = 0;
        int switchButtons = 0;
        for (const FormRow& row : table.rows) {
            const QWidget* page = window.control(name(row.page));
            ASSERT_NE(page, nullptr) << row.page;
            if (row.label) {
                const auto* label = window.control<QLabel>(name(row.label));
                ASSERT_NE(label, nullptr) << row.label;
                EXPECT_TRUE(page->isAncestorOf(label)) << row.label;
                EXPECT_EQ(label->text(), name(row.caption));
            }
            for (const settings::ButtonSpec& spec : row.buttons) {
                if (!spec.name)
                    continue;
                const auto* button = window.control<QPushButton>(name(spec.name));
                ASSERT_NE(button, nullptr) << spec.name;
                EXPECT_EQ(button->text(), name(spec.caption)) << spec.name;
                EXPECT_FALSE(button->font().bold()) << spec.name << " bold at opening";
                switchButtons += row.kind == RowKind::Switch;
            }
            switches += row.kind == RowKind::Switch;
            if (row.kind == RowKind::Slider) {
                EXPECT_NE(window.control<QSlider>(name(row.input)), nullptr) << row.input;
            } else if (row.input) {
                EXPECT_NE(window.control<QLineEdit>(name(row.input)), nullptr) << row.input;
            }
        }
        EXPECT_EQ(switches, c.switches);
        EXPECT_EQ(switchButtons, c.switchButtons);

        EXPECT_EQ(static_cast<int>(table.readBack.size()), c.readBacks);
        for (const ReadBackRow& row : table.readBack) {
            for (const char* control : row.controls) {
                if (!control)
                    continue;
                if (row.rule == ReadBackRule::Slider) {
                    EXPECT_NE(window.control<QSlider>(name(control)), nullptr) << control;
                } else if (row.rule == ReadBackRule::Text ||
                           row.rule == ReadBackRule::TextOrBuffer) {
                    EXPECT_NE(window.control<QLineEdit>(name(control)), nullptr) << control;
                } else {
                    EXPECT_NE(window.control<QPushButton>(name(control)), nullptr) << control;
                }
            }
        }
        for (const char* poller : table.pollerButtons)
            EXPECT_NE(window.control(name(poller)), nullptr) << poller;
    }
}

TEST(WindowTables, EachReadBackStepAsksForTheCvarItsControlsSet) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.window);
        const WindowTable& table = c.table();
        const QHash<QString, QString> cvars = cvarsOfControls(table);
        for (const ReadBackRow& row : table.readBack) {
            for (const char* control : row.controls) {
                if (!control)
                    continue;
                ASSERT_TRUE(cvars.contains(name(control))) << control;
                EXPECT_EQ(cvars.value(name(control)).compare(name(row.query), Qt::CaseInsensitive),
                          0)
                    << row.query << " fills " << control;
            }
        }
    }
}

TEST(WindowTables, ReadBackButtonsOfOneStepAreOneSwitch) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.window);
        SettingsRig rig(simserver::Game::CoD4, "noco");
        auto& window = rig.show<SettingsWindow>(name(c.window));
        for (const ReadBackRow& row : c.table().readBack) {
            if (row.rule == ReadBackRule::Text || row.rule == ReadBackRule::TextOrBuffer ||
                row.rule == ReadBackRule::Slider)
                continue;
            // Clicking the first marks it; the step's other buttons must then be its partners.
            rig.world.setPref("Messages", "IngameMess", "1");
            SettingsRig::click(window, name(row.controls[0]));
            for (const char* partner : row.controls) {
                if (partner) {
                    EXPECT_EQ(window.markedOf(name(partner)),
                              window.control<QAbstractButton>(name(row.controls[0])))
                        << partner;
                }
            }
            rig.world.run(600);
        }
    }
}

}  // namespace
