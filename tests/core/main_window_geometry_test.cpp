// The main window as it lies on the screen: at its design size, at its minimum and larger, no
// shown control lies over another of the same container (the logo, the fields, the buttons, the
// game indicator once a game is known), the logo stays inside the window above the status bar,
// and the buttons of one row share one height.
#include "support/main_window_rig.h"
#include "support/window_geometry.h"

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

// The game's rule runs behind its name and shows only beside it, as a heading's.
std::string overlaps(const core::frmMain& main) {
    return testgeometry::Overlaps(main,
                                  [&main](const QWidget* w) { return w == main.lineSubGame; });
}

std::string mixedRows(const core::frmMain& main) {
    return testgeometry::MixedRows(main);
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
