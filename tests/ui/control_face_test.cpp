// A face's controls taken from a window's members of their names, what is handed over kept as it
// was; the controls the window has not made yet stay null and are named.
#include "ui/control_face.h"
#include "ui/controls.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct TestWindow {
    QWidget widget;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdGo = nullptr;
    QAction* mnuFileExit = nullptr;
    QPushButton* cmdLater = nullptr;
};

#define REZUV_TEST_CONTROLS(X) \
    X(QLineEdit, txtName)      \
    X(QPushButton, cmdGo)      \
    X(QAction, mnuFileExit)    \
    X(QPushButton, cmdLater)

struct TestControls {
    QWidget& window;
    REZUV_FACE_CONTROLS(TestControls, REZUV_TEST_CONTROLS)
    int handedOver = 0;
};
#undef REZUV_TEST_CONTROLS

TEST(ControlFace, TakesEachControlFromTheWindowsMemberOfItsNameAndNamesTheNullOnes) {
    TestWindow window;
    window.txtName = ui::Named<QLineEdit>(&window.widget, "txtName");
    window.cmdGo = ui::Button(&window.widget, "cmdGo", QStringLiteral("Go"));
    window.mnuFileExit = new QAction(&window.widget);

    const TestControls face =
        ui::Filled(TestControls{.window = window.widget, .handedOver = 7}, window);

    EXPECT_EQ(face.txtName, window.txtName);
    EXPECT_EQ(face.cmdGo, window.cmdGo);
    EXPECT_EQ(face.mnuFileExit, window.mnuFileExit);
    EXPECT_EQ(face.cmdLater, nullptr);
    EXPECT_EQ(&face.window, &window.widget);
    EXPECT_EQ(face.handedOver, 7);
    EXPECT_EQ(ui::UnfilledControls(face), QStringList{QStringLiteral("cmdLater")});
}

}  // namespace
