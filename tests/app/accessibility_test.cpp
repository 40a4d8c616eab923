// Every window of the program as assistive technology and the keyboard meet it: each input of
// each registered window carries a name (so a window added later cannot leave one out), picture
// items of the menus are named, and Escape leaves each tool window as its own close does.
#include "program_rig.h"

#include "support/unnamed_inputs.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>

namespace {

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(rig.startConnected(), nullptr); }

    ui::Form* open(const QString& name) {
        ui::Form* form = rig.forms.show(name);
        rig.world.clock.flushEvents();
        return form;
    }

    // Every registered window, shown, with its name.
    template <typename Visit>
    void eachWindow(Visit visit) {
        for (const QString& name : rig.forms.registered()) {
            if (const ui::Form* form = open(name))
                visit(name, *form);
        }
    }

    ProgramRig rig;
};

TEST_F(AccessibilityTest, EveryInputOfEveryWindowHasAName) {
    QStringList unnamed;
    eachWindow([&unnamed](const QString& name, const ui::Form& form) {
        for (const QString& input : testsupport::UnnamedInputs(form))
            unnamed << name + QLatin1Char('.') + input;
    });
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char(' ')).toStdString();
}

// As assistive technology reads a menu: each item but a separator by a name (a picture item,
// which has no caption, by its own).
TEST_F(AccessibilityTest, EveryMenuItemHasAName) {
    QStringList unnamed;
    eachWindow([&unnamed](const QString& name, const ui::Form& form) {
        for (QMenu* menu : form.findChildren<QMenu*>()) {
            // As an open menu is read: what fills its items on opening has run.
            emit menu->aboutToShow();
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; read && i < read->childCount(); ++i) {
                QAccessibleInterface* item = read->child(i);
                const auto* action = qobject_cast<const QAction*>(item->object());
                // A hidden item is not read; the menu bar's spacer of blanks is a disabled
                // gap, not an item.
                if (action &&
                    (!action->isVisible() || action->objectName() == QLatin1String("mnuSeperator")))
                    continue;
                if (item->role() != QAccessible::Separator &&
                    item->text(QAccessible::Name).trimmed().isEmpty())
                    unnamed << name + QLatin1Char('.') + menu->title() + QLatin1Char('.') +
                                   QString::number(i);
            }
        }
    });
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char(' ')).toStdString();
}

// Escape, wherever the focus is, leaves every dialog and tool window of the program as its own
// close does (Close, Cancel or OK), but the two start windows, whose close may end the program.
TEST_F(AccessibilityTest, EscapeLeavesEveryToolWindow) {
    const QStringList staying = {QStringLiteral("frmMain"), QStringLiteral("frmProfiles"),
                                 QStringLiteral("frmFirstTimeStart")};
    QStringList left;
    for (const QString& name : rig.forms.registered()) {
        // The window may go while Escape is handled.
        const QPointer<ui::Form> form = open(name);
        if (!form || !form->isVisible())
            continue;
        const Qt::WindowType type = form->windowType();
        if (type != Qt::Tool && type != Qt::Dialog)
            continue;
        QWidget* focus = form->focusWidget() ? form->focusWidget() : form;
        QTest::keyClick(focus, Qt::Key_Escape);
        rig.world.clock.flushEvents();
        const bool gone = !rig.forms.find(name) || !form->isVisible();
        if (gone)
            left << name;
        EXPECT_EQ(gone, !staying.contains(name)) << name.toStdString();
    }
    for (const char* tool :
         {"frmDialogGeneral", "frmDialogPunkbuster", "frmDialogMessagingCenter",
          "frmDialogKickCenter", "frmDialogCoD4", "frmDialogCoD4Maps", "frmDialogcoD4Gametype",
          "frmPreferences", "frmLog", "frmSearchConsole", "frmInfo", "frmDialogExecConfig",
          "frmDialogWarCenter", "frmShortkeys"})
        EXPECT_TRUE(left.contains(QLatin1String(tool))) << tool;
}

}  // namespace
