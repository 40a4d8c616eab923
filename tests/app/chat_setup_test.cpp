// The chat monitor's set-up in the assembled program: its failure box over the preferences
// window that started it, which the admin closes meanwhile.
#include "chat_rig.h"

#include "desktop/preferences/frm_preferences.h"
#include "platform/qt_dialogs.h"

#include "support/shown_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(ChatSetup, PreferencesClosedWhileTheSetUpsFailureBoxIsOpenGoAfterTheBox) {
    // The desktop's own boxes, with a loop of their own, in place of the scripted ones: what a
    // box's loop deletes is what this is about. Made first, so it outlives the program.
    platform::QtDialogs desktopDialogs;
    ChatRig rig;
    rig.setProfile("IngameChat Settings", "Enabled", "0");
    for (int i = 0; i < 3; ++i)
        rig.http.answer({false, {}});
    ASSERT_NE(rig.startWithProfile(), nullptr);
    ASSERT_TRUE(rig.fillAndConnect());
    rig.world.services.dialogs = &desktopDialogs;

    QPointer<desktop::frmPreferences> preferences = dynamic_cast<desktop::frmPreferences*>(
        rig.forms.show(QLatin1String(desktop::frmPreferences::kName), true));
    ASSERT_NE(preferences, nullptr);
    const QWidget* shown = preferences;
    QApplication::setActiveWindow(preferences);
    preferences->ckIngameChat->setChecked(true);

    QObject context;
    const QWidget* owner = nullptr;
    QString said;
    QPointer<QMessageBox> open;
    bool stayed = false;
    // The look-up fails while the window is up; with the box open the admin presses OK there.
    whenShown<QMessageBox>(context, [&](QMessageBox* box) {
        owner = box->parentWidget();
        said = box->text();
        open = box;
        preferences->cmdOK->click();
        whenShown<QWidget>(context, [&](QWidget*) {
            stayed = !open.isNull() && open->isVisible() && !preferences.isNull();
            if (open)
                open->button(QMessageBox::Ok)->click();
        });
    });
    preferences->cmdApply->click();
    rig.world.run(1000);

    EXPECT_EQ(owner, shown);
    EXPECT_TRUE(said.startsWith("The chat monitor was not started: no public address"))
        << said.toStdString();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(rig.forms.find(QLatin1String(desktop::frmPreferences::kName)), nullptr);
    EXPECT_TRUE(preferences.isNull());
    EXPECT_TRUE(rig.main()->isVisible());
    rig.world.services.dialogs = &rig.world.dialogs;
}

}  // namespace
