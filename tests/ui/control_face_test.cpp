// A face's controls filled from a window by name: each found below the window however deep, and
// of its member's type; what the window lacks stays null and is named.
#include "ui/control_face.h"
#include "ui/controls.h"
#include "ui/menu_builder.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

#define REZUV_TEST_CONTROLS(X) \
    X(QLineEdit, txtName)      \
    X(QPushButton, cmdGo)      \
    X(QAction, mnuFile)        \
    X(QAction, mnuFileExit)    \
    X(QLineEdit, lblNote)      \
    X(QPushButton, cmdMissing)

struct TestControls {
    QWidget& window;
    REZUV_FACE_CONTROLS(TestControls, REZUV_TEST_CONTROLS)
    int handedOver = 0;
};
#undef REZUV_TEST_CONTROLS

TEST(ControlFace, FillsEachControlByItsNameAndTypeAndNamesWhatTheWindowLacks) {
    QWidget window;
    QWidget* box = ui::Named<QWidget>(&window, "frameBox");
    auto* txtName = ui::Named<QLineEdit>(box, "txtName");
    QPushButton* cmdGo = ui::Button(box, "cmdGo", QStringLiteral("Go"));
    // A label of the name the face takes for a field: not of its type.
    ui::Label(&window, "lblNote", QStringLiteral("Note"));
    // The submenu bears its item's name and comes first.
    auto* bar = new QMenuBar(&window);
    QMenu* file = nullptr;
    QAction* mnuFile = ui::MenuBuilder(bar).submenu("mnuFile", QStringLiteral("File"), &file);
    QAction* mnuFileExit = ui::MenuBuilder(file).item("mnuFileExit", QStringLiteral("Exit"));

    TestControls face{.window = window, .handedOver = 7};
    ui::FillControls(face, window);

    EXPECT_EQ(face.txtName, txtName);
    EXPECT_EQ(face.cmdGo, cmdGo);
    EXPECT_EQ(face.mnuFile, mnuFile);
    EXPECT_EQ(face.mnuFileExit, mnuFileExit);
    EXPECT_EQ(face.lblNote, nullptr);
    EXPECT_EQ(face.cmdMissing, nullptr);
    EXPECT_EQ(&face.window, &window);
    EXPECT_EQ(face.handedOver, 7);
    EXPECT_EQ(ui::UnfilledControls(face),
              (QStringList{QStringLiteral("lblNote"), QStringLiteral("cmdMissing")}));
}

}  // namespace
