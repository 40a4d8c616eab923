// How the control kit names inputs and picture menu items for assistive technology, read back
// the way assistive technology reads them: through Qt's accessibility interfaces.
#include "ui/controls.h"
#include "ui/picture_menu_item.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

namespace {

QString ReadName(QObject* object) {
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(object);
    return read ? read->text(QAccessible::Name) : QString();
}

TEST(AccessibleNames, AnInputIsReadByItsLabelOrItsOwnName) {
    QWidget window;
    auto* box = ui::Named<QWidget>(&window, "box");
    auto* lblIP = ui::Label(box, "lblIP", QStringLiteral("IP Address:"));
    ui::NameInput(ui::Named<QLineEdit>(box, "txtIP"), lblIP, nullptr);
    // A label in another container than its field.
    QLabel* lblPort = ui::Label(&window, "lblPort", QStringLiteral("Port:"));
    ui::NameInput(ui::Named<QLineEdit>(box, "txtPort"), lblPort, nullptr);
    ui::NameInput(ui::Named<QComboBox>(box, "cbCommand"), nullptr, "Command");
    // A list, which Qt never reads by a buddy.
    auto* lblMaps = ui::Label(box, "lblMaps", QStringLiteral("Maps:"));
    ui::NameInput(ui::Named<QListWidget>(box, "lstMaps"), lblMaps, nullptr);

    const struct {
        const char* input;
        const char* read;
    } cases[] = {
        {"txtIP", "IP Address:"},
        {"txtPort", "Port:"},
        {"lstMaps", "Maps:"},
        {"cbCommand", "Command"},
    };
    for (const auto& row : cases) {
        auto* input = window.findChild<QWidget*>(QLatin1String(row.input));
        EXPECT_EQ(ReadName(input), QLatin1String(row.read)) << row.input;
    }
    EXPECT_EQ(lblIP->buddy(), window.findChild<QWidget*>(QStringLiteral("txtIP")));

    // A buddy is read by the label's caption as it stands: a language's caption, too, which
    // the list takes when the caption changes.
    lblIP->setText(QStringLiteral("IP-Adresse:"));
    EXPECT_EQ(ReadName(window.findChild<QWidget*>(QStringLiteral("txtIP"))), "IP-Adresse:");
    lblMaps->setText(QStringLiteral("Karten:"));
    ui::LabelCaptionChanged(*lblMaps);
    EXPECT_EQ(ReadName(window.findChild<QWidget*>(QStringLiteral("lstMaps"))), "Karten:");
}

TEST(AccessibleNames, APictureMenuItemIsReadAndPressedByItsName) {
    QMenu menu;
    menu.addAction(QStringLiteral("Manual"));
    QAction* picture = menu.addAction(QString());
    int pressed = 0;
    QObject::connect(picture, &QAction::triggered, &menu, [&pressed] { ++pressed; });
    ui::NamePictureMenuItem(picture, QStringLiteral("Donate"));

    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&menu);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->childCount(), 2);
    QAccessibleInterface* item = read->child(1);
    EXPECT_EQ(item->text(QAccessible::Name), "Donate");
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    EXPECT_EQ(item->parent()->object(), &menu);
    EXPECT_EQ(picture->text(), QString()) << "the picture stands alone on screen";
    // The item with a caption stays Qt's own.
    EXPECT_EQ(read->child(0)->text(QAccessible::Name), "Manual");

    QAccessibleActionInterface* actions = item->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pressed, 1);

    picture->setEnabled(false);
    EXPECT_TRUE(item->state().disabled);
    EXPECT_TRUE(actions->actionNames().isEmpty());
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pressed, 1) << "a disabled item is not pressed";
}

}  // namespace
