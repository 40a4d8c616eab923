// The control kit's table of rows: each row's control made in its container in table order,
// bound to its member, and placed at its design place once the window has set its fonts.
#include "ui/control_rows.h"
#include "ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct Window : QWidget {
    QGroupBox* frameLogin = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdGo = nullptr;
    QLabel* lblNote = nullptr;
    QWidget* own = nullptr;
};

using K = ui::ControlKind;
using ui::BindTo;

const ui::ControlRow<Window> kRows[] = {
    {BindTo<&Window::frameLogin>, "frameLogin", K::BoldFrame, nullptr, "Login",
     ui::DesignPlace{120, 120, 3000, 1500}},
    {nullptr, "frameLoginBox", K::FrameBox, "frameLogin", nullptr,
     ui::DesignPlace{120, 240, 2760, 1140}},
    {BindTo<&Window::txtName>, "txtName", K::Field, "frameLoginBox", nullptr,
     ui::DesignPlace{0, 120, 1500, 315}},
    {BindTo<&Window::cmdGo>, "cmdGo", K::Button, "frameLoginBox", "Go", std::nullopt},
    {BindTo<&Window::lblNote>, "lblNote", K::Label, nullptr, "A longer note",
     ui::DesignPlace{120, 1800, 0, 255}},
    {BindTo<&Window::own>, "picOwn", K::Own, "frameLoginBox", nullptr, std::nullopt},
};

TEST(ControlRows, EachRowIsMadeInItsContainerAndBoundThenPlacedAtItsDesignPlace) {
    Window window;
    QWidget* ownParent = nullptr;
    const QHash<QString, QWidget*> made =
        ui::MakeControls(window, &window, kRows,
                         [&](const ui::ControlRow<Window>& row, QWidget* parent) -> QWidget* {
                             ownParent = parent;
                             return ui::Named<QWidget>(parent, row.name);
                         });

    ASSERT_EQ(made.size(), std::size(kRows));
    QWidget* box = made.value(QStringLiteral("frameLoginBox"));
    EXPECT_EQ(box->parentWidget(), window.frameLogin);
    EXPECT_EQ(window.txtName->parentWidget(), box);
    EXPECT_EQ(window.cmdGo->parentWidget(), box);
    EXPECT_EQ(window.cmdGo->text(), QStringLiteral("Go"));
    EXPECT_EQ(window.lblNote->parentWidget(), &window);
    EXPECT_EQ(window.own, made.value(QStringLiteral("picOwn")));
    EXPECT_EQ(ownParent, box);
    // Later rows stand above earlier ones.
    EXPECT_LT(box->children().indexOf(window.txtName), box->children().indexOf(window.cmdGo));

    // The label fits its caption in the font the window gives it before placing.
    window.lblNote->setFont(ui::Verdana(14, true));
    window.cmdGo->setGeometry(1, 2, 3, 4);
    ui::PlaceControls<Window>(made, kRows);
    EXPECT_EQ(window.txtName->geometry(), ui::TwipsRect(0, 120, 1500, 315));
    EXPECT_EQ(window.frameLogin->geometry(), ui::TwipsRect(120, 120, 3000, 1500));
    EXPECT_EQ(window.cmdGo->geometry(), QRect(1, 2, 3, 4));
    EXPECT_EQ(window.lblNote->pos(), QPoint(ui::TwipsToPixels(120), ui::TwipsToPixels(1800)));
    EXPECT_EQ(window.lblNote->width(), window.lblNote->sizeHint().width());
}

// The boxes and pages a window leaves unnamed (the language pass passes them by) still hold their
// controls: a row names the one made last by the empty name.
const ui::ControlRow<Window> kUnnamedRows[] = {
    {BindTo<&Window::frameLogin>, "frameLogin", K::BoldFrame, nullptr, "Login", std::nullopt},
    {nullptr, "", K::FrameBox, "frameLogin", nullptr, std::nullopt},
    {BindTo<&Window::lblNote>, "lblNote", K::BoldLabel, "", "Note", std::nullopt},
    {nullptr, "framePage", K::Frame, nullptr, "Page", std::nullopt},
    {nullptr, "", K::Container, "framePage", nullptr, std::nullopt},
    {BindTo<&Window::own>, "sldOwn", K::Own, "", nullptr, std::nullopt},
};

TEST(ControlRows, UnnamedContainersHoldTheRowsAfterThemAndOwnControlsTakeTheRowsName) {
    Window window;
    window.setFont(ui::Verdana());
    const QHash<QString, QWidget*> made = ui::MakeControls(
        window, &window, kUnnamedRows,
        [](const ui::ControlRow<Window>&, QWidget* parent) { return new QWidget(parent); });

    QWidget* box = window.lblNote->parentWidget();
    EXPECT_EQ(box->parentWidget(), window.frameLogin);
    EXPECT_TRUE(box->objectName().isEmpty());
    QWidget* page = window.own->parentWidget();
    EXPECT_EQ(page->parentWidget(), made.value(QStringLiteral("framePage")));
    EXPECT_TRUE(page->objectName().isEmpty());
    EXPECT_EQ(window.own->objectName(), QStringLiteral("sldOwn"));
    // The bold of the box's plain font, as the frame's caption is the bold of the window's.
    EXPECT_EQ(window.lblNote->font(), ui::Verdana(8.25, true));
    EXPECT_EQ(window.lblNote->text(), QStringLiteral("Note"));
}

}  // namespace
