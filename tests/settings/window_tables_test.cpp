// The tables against the windows built from them: every control a table names exists with that
// object name and kind, every read-back step asks for the cvar its controls set, and the weapon
// batches keep the rules that make them share their bars. Each walks the one list of windows,
// so a window added to it is checked too.
#include "settings_rig.h"

#include "settings/model/tables.h"
#include "settings/model/weapon_batches.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

namespace {

using settings::FormRow;
using settings::ReadBackRow;
using settings::ReadBackRule;
using settings::RowKind;
using settings::SettingsWindow;
using settings::WeaponBatches;
using settings::WeaponBatchRow;
using settings::WindowTable;

// The cvar a control's command sets: the first word of its command or prefix.
QHash<QString, QString> cvarsOfControls(const WindowTable& table) {
    // Keyed by the control's object name, so a read-back step can look up its controls directly.
    QHash<QString, QString> cvars;
    for (const FormRow& row : table.rows) {
        for (const settings::ButtonSpec& button : row.buttons) {
            // A button without a command sets nothing and gets no entry. For one that sends
            // "scr_killcam 1" the entry is "scr_killcam".
            if (button.command)
                cvars.insert(name(button.name), name(button.command).section(u' ', 0, 0));
        }
        // An input counts only together with a prefix, since without one there is no cvar to name.
        if (row.input && row.prefix)
            cvars.insert(name(row.input), name(row.prefix).section(u' ', 0, 0));
    }
    return cvars;
}

// How many of each row kind a window shows, counted from its controls as the admin sees them;
// a window missing here is still walked for its names.
struct Counts {
    // Rows of the Switch kind: a row counts once, however many buttons it has.
    int switches;
    // The named buttons of those rows.
    int switchButtons;
    // The steps of the table's read-back list, taken from its size and not from the controls.
    int readBacks;
    int weapons;
    int batches;
};

// The numbers are given in the order of the fields of Counts, so a field added or moved there
// changes their meaning here. Switches need not be pairs: frmDialogCoD2 has 17 of them with 36
// buttons. Adding a row to one of these tables means raising its number here.
const std::map<std::string, Counts> kCounts = {
    {"frmDialogGeneral", {18, 36, 33, 0, 0}}, {"frmDialogCoD", {7, 16, 7, 18, 20}},
    {"frmDialogCoDUO", {13, 28, 18, 40, 20}}, {"frmDialogCoD2", {17, 36, 20, 23, 20}},
    {"frmDialogCoD4", {36, 75, 42, 31, 0}},
};

// The tag the window is opened with; only "noco" matters, and it starts nothing.
struct Opened {
    // Has to stay above window: members are initialised in the order they are declared, and window
    // is obtained from this rig.
    SettingsRig rig{simserver::Game::CoD4, QStringLiteral("noco")};
    SettingsWindow& window;
    explicit Opened(const WindowTable& table)
        : window(rig.show<SettingsWindow>(name(table.name))) {}
};

// The ASSERT returns from this helper only, so the caller goes on with its next check after a
// missing label. The page must not be null.
void expectLabel(const SettingsWindow& window, const QWidget* page, const FormRow& row) {
    const auto* label = window.control<QLabel>(name(row.label));
    ASSERT_NE(label, nullptr) << row.label;
    EXPECT_TRUE(page->isAncestorOf(label)) << row.label;
    EXPECT_EQ(label->text(), name(row.caption));
}

// ASSERT stands where the pointer is used next, EXPECT where the walk can go on. A failed ASSERT
// ends the whole test, so the windows after that one are then not checked.
TEST(WindowTables, EveryNamedControlExistsWithItsKind) {
    for (const WindowTable* table : settings::WindowTables()) {
        SCOPED_TRACE(table->name);
        Opened opened(*table);
        const SettingsWindow& window = opened.window;

        for (const char* common : {"lblWindowTitle", "ts1", "cmdGetServerInfo", "cmdOK",
                                   "pbGetServerInfo", "lblGetServerInfo"})
            EXPECT_NE(window.control(name(common)), nullptr) << common;
        EXPECT_EQ(window.ts1->count(), static_cast<int>(table->tabs.size()));
        for (const settings::TabRow& tab : table->tabs) {
            EXPECT_NE(window.control(name(tab.frame)), nullptr) << tab.frame;
            // The second frame is optional, and a tab without one is fine.
            if (tab.frameCoD2CoD4) {
                EXPECT_NE(window.control(name(tab.frameCoD2CoD4)), nullptr);
            }
        }

        Counts counted{};
        for (const FormRow& row : table->rows) {
            const QWidget* page = window.control(name(row.page));
            ASSERT_NE(page, nullptr) << row.page;
            // A Bar row's label names a group box and not a QLabel, so it is looked up with the
            // bar further down.
            if (row.label && row.kind != RowKind::Bar)
                expectLabel(window, page, row);
            for (const settings::ButtonSpec& spec : row.buttons) {
                // A row may leave button places unnamed. These are neither looked up nor counted.
                if (!spec.name)
                    continue;
                const auto* button = window.control<QPushButton>(name(spec.name));
                ASSERT_NE(button, nullptr) << spec.name;
                EXPECT_TRUE(page->isAncestorOf(button)) << spec.name;
                EXPECT_EQ(button->text(), name(spec.caption)) << spec.name;
                EXPECT_FALSE(button->font().bold()) << spec.name << " bold at opening";
                // The comparison adds 1 for a button of a Switch row and 0 for one of any other
                // kind.
                counted.switchButtons += row.kind == RowKind::Switch;
            }
            counted.switches += row.kind == RowKind::Switch;
            counted.weapons += row.kind == RowKind::Weapon;
            // The kind of the row decides which widget class its input must have. Looking it up by
            // that class makes a control of the right name but the wrong kind fail too.
            switch (row.kind) {
                case RowKind::Slider:
                    EXPECT_NE(window.control<QSlider>(name(row.input)), nullptr) << row.input;
                    break;
                case RowKind::SubTabs:
                    EXPECT_NE(window.control<QTabWidget>(name(row.input)), nullptr) << row.input;
                    break;
                case RowKind::Bar:
                    EXPECT_NE(window.control<QProgressBar>(name(row.input)), nullptr) << row.input;
                    if (row.label) {
                        EXPECT_NE(window.control<QGroupBox>(name(row.label)), nullptr) << row.label;
                    }
                    break;
                // The remaining kinds use a line edit, and only where the row names an input.
                default:
                    if (row.input) {
                        EXPECT_NE(window.control<QLineEdit>(name(row.input)), nullptr) << row.input;
                    }
            }
        }

        for (const settings::SubTabRow& sub : table->subTabs) {
            const auto* tabs = window.control<QTabWidget>(name(sub.control));
            ASSERT_NE(tabs, nullptr) << sub.control;
            QWidget* page = window.control(name(sub.page));
            ASSERT_NE(page, nullptr) << sub.page;
            // indexOf gives -1 for a widget that is not itself a tab of this control, so a page
            // that exists but sits elsewhere is caught by the next line.
            const int index = tabs->indexOf(page);
            ASSERT_GE(index, 0) << sub.page;
            EXPECT_EQ(tabs->tabText(index), name(sub.caption));
            // Compared both ways: the page marked shownFirst must be the current one, and an
            // unmarked page must not be. Two marked pages in one control would fail.
            EXPECT_EQ(tabs->currentIndex() == index, sub.shownFirst) << sub.page;
        }

        for (const WeaponBatchRow& batch : table->batches) {
            EXPECT_NE(window.control<QPushButton>(name(batch.button)), nullptr) << batch.button;
            const auto* bar = window.control<QProgressBar>(name(batch.bar));
            ASSERT_NE(bar, nullptr) << batch.bar;
            // Batches that share a bar are each compared with its maximum, so they all need the
            // same number of steps.
            EXPECT_EQ(bar->maximum(), WeaponBatches::StepCount(batch)) << batch.button;
            EXPECT_EQ(bar->value(), 0) << batch.bar;
            ++counted.batches;
        }

        for (const ReadBackRow& row : table->readBack) {
            for (const char* control : row.controls) {
                if (!control)
                    continue;
                // The slider and text rules fill an input. The other rules choose between buttons.
                if (row.rule == ReadBackRule::Slider) {
                    EXPECT_NE(window.control<QSlider>(name(control)), nullptr) << control;
                } else if (row.rule == ReadBackRule::Text) {
                    EXPECT_NE(window.control<QLineEdit>(name(control)), nullptr) << control;
                } else {
                    EXPECT_NE(window.control<QPushButton>(name(control)), nullptr) << control;
                }
            }
        }
        counted.readBacks = static_cast<int>(table->readBack.size());
        for (const char* poller : table->pollerButtons)
            EXPECT_NE(window.control(name(poller)), nullptr) << poller;

        // A window without an entry passes here with its counts unchecked. Its controls have been
        // checked above all the same.
        if (const auto expected = kCounts.find(table->name); expected != kCounts.end()) {
            EXPECT_EQ(counted.switches, expected->second.switches);
            EXPECT_EQ(counted.switchButtons, expected->second.switchButtons);
            EXPECT_EQ(counted.readBacks, expected->second.readBacks);
            EXPECT_EQ(counted.weapons, expected->second.weapons);
            EXPECT_EQ(counted.batches, expected->second.batches);
        }
    }
}

TEST(WindowTables, EveryWindowIsRegisteredUnderItsName) {
    SettingsRig rig(simserver::Game::CoD, QStringLiteral("noco"));
    for (const WindowTable* table : settings::WindowTables())
        EXPECT_TRUE(rig.forms.isRegistered(name(table->name))) << table->name;
    // Names the windows outright, so that one dropped from the list walked above is still required
    // to be registered.
    for (const char* window :
         {"frmDialogGeneral", "frmDialogCoD", "frmDialogCoDUO", "frmDialogCoD2", "frmDialogCoD4"})
        EXPECT_TRUE(rig.forms.isRegistered(name(window))) << window;
}

// Ties the two halves of a table together: what a control sets, taken from the form rows, must be
// what the read-back step that fills it asks for. Otherwise the window would show the value of
// some other setting.
TEST(WindowTables, EachReadBackStepAsksForTheCvarItsControlsSet) {
    for (const WindowTable* table : settings::WindowTables()) {
        SCOPED_TRACE(table->name);
        const QHash<QString, QString> cvars = cvarsOfControls(*table);
        for (const ReadBackRow& row : table->readBack) {
            for (const char* control : row.controls) {
                if (!control)
                    continue;
                // Needed before the lookup below, which would give an empty name for an unknown
                // control and hide the real reason for the failure.
                ASSERT_TRUE(cvars.contains(name(control))) << control;
                // The Call of Duty and United Offensive servers read four switches under another
                // name than the one they are set with.
                static const QHash<QString, QString> kReadAs = {
                    {"setfriendlyfire", "scr_friendlyfire"},
                    {"setkillcam", "scr_killcam"},
                    {"scr_freelook", "scr_spectatefree"},
                };
                QString set = cvars.value(name(control));
                // This one depends on the step: if it asks for "setdrawfriend" itself the name
                // stays, otherwise scr_drawfriend is expected. The string_view makes the
                // comparison go by text, as two plain C strings would be compared by address.
                if (set == "setdrawfriend" && row.query != std::string_view("setdrawfriend"))
                    set = "scr_drawfriend";
                // A name not in the list stands for itself. A button sending "setkillcam 1" is
                // thus expected to be filled by a query for scr_killcam, while a cvar read under
                // its own name passes through unchanged.
                set = kReadAs.value(set, set);
                EXPECT_EQ(set.compare(name(row.query), Qt::CaseInsensitive), 0)
                    << row.query << " fills " << control;
            }
        }
    }
}

// Works through the window's own clicks: one button of a step is clicked, and the others are then
// asked which button of their switch is marked.
TEST(WindowTables, ReadBackButtonsOfOneStepAreOneSwitch) {
    for (const WindowTable* table : settings::WindowTables()) {
        SCOPED_TRACE(table->name);
        Opened opened(*table);
        SettingsWindow& window = opened.window;
        QSet<QString> readBackOnly;
        for (const FormRow& row : table->rows) {
            // Clicking does not mark the buttons of these rows, so the check by clicking cannot be
            // used on them. The first button is enough, because the loop below tests a step's
            // first control.
            if (!row.markOnClick)
                readBackOnly.insert(name(row.buttons[0].name));
        }
        opened.rig.world.setPref("Messages", "IngameMess", "1");
        // One server stands in for every game: it is given the cvars of the others, which it
        // would refuse as unknown.
        for (const FormRow& row : table->rows) {
            for (const settings::ButtonSpec& button : row.buttons) {
                const QString cvar = name(button.command).section(u' ', 0, 0);
                // Only cvars the server lacks are added, so those it already knows keep their
                // values. The empty name of a button without a command is passed over.
                if (row.kind == settings::RowKind::Switch && !cvar.isEmpty() &&
                    !opened.rig.server.hasCvar(cvar))
                    opened.rig.server.setCvar(cvar, QStringLiteral("0"));
            }
        }
        // Text and slider steps have no buttons to mark.
        for (const ReadBackRow& row : table->readBack) {
            if (row.rule == ReadBackRule::Text || row.rule == ReadBackRule::Slider ||
                readBackOnly.contains(name(row.controls[0])))
                continue;
            // Clicking the first marks it, once the server took it; the step's other buttons
            // must then be its partners.
            SettingsRig::click(window, name(row.controls[0]));
            // The mark waits for the server to take the command, so without this pause the checks
            // below would run too early.
            opened.rig.world.run(600);
            // The first button is among these as well and must report itself as the marked one.
            for (const char* partner : row.controls) {
                if (partner) {
                    EXPECT_EQ(window.markedOf(name(partner)),
                              window.control<QAbstractButton>(name(row.controls[0])))
                        << partner;
                }
            }
        }
    }
}

// The cvars the Weapon rows of a page set, top to bottom.
QStringList weaponsOn(const WindowTable& table, const char* page) {
    QStringList cvars;
    for (const FormRow& row : table.rows) {
        // The prefix is taken whole, not cut at a blank. The comparison with a batch's cvars
        // therefore holds only if a Weapon row's prefix is the bare cvar name.
        if (row.kind == RowKind::Weapon && qstrcmp(row.page, page) == 0)
            cvars << name(row.prefix);
    }
    return cvars;
}

// The cvars a batch sets to 1.
QSet<QString> allowedBy(const WeaponBatchRow& batch) {
    QSet<QString> allowed;
    for (int step = 1; step <= WeaponBatches::StepCount(batch); ++step) {
        const QString command = WeaponBatches::Command(batch, step);
        // Goes by the last character: "scr_allow_bren 1" counts, "scr_allow_bren 0" does not.
        // Being a set, the result holds a cvar once even if two steps allow it.
        if (command.endsWith(u'1'))
            allowed << command.section(u' ', 0, 0);
    }
    return allowed;
}

// Gives null for a button without a batch, which the caller uses to pass over windows that lack
// the presets. The pointer refers into the table.
const WeaponBatchRow* batchOf(const WindowTable& table, const char* button) {
    for (const WeaponBatchRow& batch : table.batches) {
        if (qstrcmp(batch.button, button) == 0)
            return &batch;
    }
    return nullptr;
}

// The page a batch button stands on.
const char* pageOf(const WindowTable& table, const char* button) {
    for (const FormRow& row : table.rows) {
        for (const settings::ButtonSpec& spec : row.buttons) {
            if (spec.name && qstrcmp(spec.name, button) == 0)
                return row.page;
        }
    }
    return nullptr;
}

// The sets and the map start empty for each window, so bars and timers are compared within one
// window and may repeat in another.
TEST(WindowTables, BatchesShareTheirBarsAndCoverWhatTheirButtonsSay) {
    for (const WindowTable* table : settings::WindowTables()) {
        SCOPED_TRACE(table->name);
        QHash<QString, int> stepsOfBar;
        QSet<QString> timers;
        QSet<QString> inSomeBatch;
        for (const WeaponBatchRow& batch : table->batches) {
            SCOPED_TRACE(batch.button);
            const int steps = WeaponBatches::StepCount(batch);
            // Every batch on a bar has the bar's step count.
            EXPECT_EQ(stepsOfBar.value(name(batch.bar), steps), steps);
            // For a bar not seen before, the lookup above falls back to the batch's own count and
            // passes. From the second batch on, it compares with the count stored here.
            stepsOfBar.insert(name(batch.bar), steps);
            const qsizetype digits = qstrlen(batch.digits);
            // With 5 steps, a string of 1 or 5 digits passes and one of 3 fails, as does an empty
            // one.
            EXPECT_TRUE(digits == 1 || digits == steps);
            // Batches may share a bar but not a timer, since two of them can run at once.
            EXPECT_FALSE(timers.contains(name(batch.timer)));
            timers << name(batch.timer);
            for (const char* cvar : batch.cvars)
                inSomeBatch << name(cvar);

            // A nation's batches are the rows of its own sub-tab, in order.
            const char* page = pageOf(*table, batch.button);
            ASSERT_NE(page, nullptr);
            const QStringList rowsOfPage = weaponsOn(*table, page);
            // A button on a page without Weapon rows has no list to be held against. Where there
            // is one, the order counts as well as the names.
            if (!rowsOfPage.isEmpty()) {
                QStringList cvars;
                for (const char* cvar : batch.cvars)
                    cvars << name(cvar);
                EXPECT_EQ(cvars, rowsOfPage);
            }
        }

        // "Rifle and Sniper" allows what "Rifle only" and "Sniper only" allow, and nothing more.
        const WeaponBatchRow* both = batchOf(*table, "cmdRifleSniper");
        // Windows without batches end here. The lookups below are dereferenced unchecked, so a
        // table with this button needs all the other buttons named here too.
        if (!both)
            continue;
        EXPECT_EQ(allowedBy(*both), allowedBy(*batchOf(*table, "cmdRifleOnly")) |
                                        allowedBy(*batchOf(*table, "cmdSniperOnly")));
        // The classes together cover the weapons of the nations.
        QSet<QString> nations;
        QSet<QString> classes;
        for (const char* button :
             {"cmdUSEnableAll", "cmdGerEnableAll", "cmdBritEnableAll", "cmdRusEnableAll"})
            nations |= allowedBy(*batchOf(*table, button));
        for (const char* button : {"cmdSnipersOn", "cmdRiflesOn", "cmdAssaultsOn"})
            classes |= allowedBy(*batchOf(*table, button));
        // Equal sets work both ways: a weapon in a nation but in no class fails, and so does one
        // in a class but in no nation.
        EXPECT_EQ(classes, nations);
        // The sizes match only if each step allows a weapon and no weapon comes twice. With 20
        // steps, a single 0 or a single repeat would leave 19.
        EXPECT_EQ(allowedBy(*batchOf(*table, "cmdAllWeapons")).size(),
                  WeaponBatches::StepCount(*batchOf(*table, "cmdAllWeapons")));
        EXPECT_TRUE(allowedBy(*batchOf(*table, "cmdNoWeapons")).isEmpty());
    }
}

TEST(WindowTables, WeaponsOutsideTheNationsBelongToNoBatch) {
    struct Case {
        // A function that returns the table, called once for each case in the loop below.
        const WindowTable& (*table)();
        std::vector<const char*> pages;
        // Besides the weapons of those pages.
        std::vector<const char*> alsoOutside;
    } cases[] = {
        {settings::CoDWindowTable, {"pageHeavy"}, {}},
        {settings::CoDUOWindowTable, {"pageHeavy", "pageUO", "frameVehicles"}, {}},
        // The presets set the shotgun, which no class or nation batch does.
        {settings::CoD2WindowTable, {}, {"scr_allow_fraggrenades", "scr_allow_smokegrenades"}},
    };
    for (const Case& c : cases) {
        const WindowTable& table = c.table();
        SCOPED_TRACE(table.name);
        QStringList outside;
        for (const char* page : c.pages)
            outside << weaponsOn(table, page);
        for (const char* cvar : c.alsoOutside)
            outside << name(cvar);
        // Keeps the check from passing on nothing: if a page were renamed, its list would be empty
        // and the loop below would find no fault with any batch.
        EXPECT_FALSE(outside.isEmpty());
        for (const WeaponBatchRow& batch : table.batches) {
            for (const char* cvar : batch.cvars)
                EXPECT_FALSE(outside.contains(name(cvar))) << batch.button << " sets " << cvar;
        }
    }
}

}  // namespace
