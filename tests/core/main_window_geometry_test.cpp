// The main window as it lies on the screen: at its design size, at its minimum and larger, no
// shown control lies over another of the same container (the logo, the fields, the buttons, the
// game indicator once a game is known), the logo stays inside the window above the status bar,
// and the buttons of one row share one height.
#include "support/main_window_rig.h"

#include "core/main/frm_main.h"
#include "core/main/line_control.h"
#include "core/main/main_layout.h"
#include "core/main/main_status_bar.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// A control of the window's own, by its name: not the inner parts of Qt's widgets, nor the
// frame the tab strip's page lies on, under the page as a tab page's frame is.
bool isControl(const QWidget* widget) {
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Every pair of shown controls of one container that overlap, by name.
std::string overlaps(const core::frmMain& main) {
    QStringList found;
    QList<QWidget*> containers = main.findChildren<QWidget*>();
    containers.removeIf([](const QWidget* widget) { return !isControl(widget); });
    containers.prepend(main.ts1->parentWidget());
    for (const QWidget* container : containers) {
        if (!container->isVisible())
            continue;
        QList<QWidget*> shown;
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The game's rule runs behind its name and shows only beside it, as a heading's.
            if (child->isVisible() && !child->isWindow() && isControl(child) &&
                child != main.lineSubGame)
                shown.append(child);
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                const QRect a = shown[i]->geometry();
                const QRect b = shown[j]->geometry();
                if (a.intersects(b))
                    found << QStringLiteral("%1 (%2, %3, %4 x %5) / %6 (%7, %8, %9 x %10)")
                                 .arg(shown[i]->objectName())
                                 .arg(a.x())
                                 .arg(a.y())
                                 .arg(a.width())
                                 .arg(a.height())
                                 .arg(shown[j]->objectName())
                                 .arg(b.x())
                                 .arg(b.y())
                                 .arg(b.width())
                                 .arg(b.height());
            }
        }
    }
    return found.join(QStringLiteral("; ")).toStdString();
}

// Shown buttons of one container at one top with another height.
std::string mixedRows(const core::frmMain& main) {
    QStringList found;
    const QList<QPushButton*> buttons = main.findChildren<QPushButton*>();
    for (const QPushButton* a : buttons) {
        for (const QPushButton* b : buttons) {
            if (a < b && a->isVisible() && b->isVisible() &&
                a->parentWidget() == b->parentWidget() && a->y() == b->y() &&
                a->height() != b->height())
                found << a->objectName() + " / " + b->objectName();
        }
    }
    return found.join(QStringLiteral("; ")).toStdString();
}

TEST(MainWindowGeometry, NothingLiesOverAnythingAtAnySize) {
    MainWindowRig rig;
    core::frmMain& main = rig.load();
    // Shown as the connect sequence shows them once a game is known.
    for (QWidget* shownWhenConnected : std::initializer_list<QWidget*>{
             main.imgGame, main.lblGame, main.lineSubGame, main.cmdOptionsSettings,
             main.cmdOptionsMaps, main.cmdOptionsGametype})
        shownWhenConnected->show();
    main.lblGame->setText(QStringLiteral("Call of Duty 4"));
    main.lblGame->adjustSize();

    struct Size {
        const char* name;
        int widthTwips;
        int heightTwips;
    };
    const Size sizes[] = {
        {"design", core::kMainDesignWidth, core::kMainDesignHeight},
        {"minimum", core::kMainMinWidth, core::kMainMinHeight},
        {"default button size", 13815, 9420},
        {"large", 20000, 14000},
    };
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.name);
        main.setOuterSize(size.widthTwips, size.heightTwips);
        rig.world.clock.flushEvents();
        EXPECT_EQ(overlaps(main), "");
        EXPECT_EQ(mixedRows(main), "");

        // The logo is shown whole, within the window and above the status bar.
        const QRect logo = main.imgLogoBottom->geometry();
        EXPECT_GT(logo.width(), 0);
        EXPECT_TRUE(main.imgLogoBottom->parentWidget()->rect().contains(logo));
        EXPECT_LE(logo.bottom(), main.sb1->y());
        EXPECT_LE(logo.width(), ui::TwipsToPixels(4500));
        // Its own proportions, within a pixel.
        EXPECT_NEAR(logo.width() * 2, logo.height() * 3, 3);
    }
}

}  // namespace
