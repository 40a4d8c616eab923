// The administration windows with a player list grow from their design size, which is their
// least: the list and its last column take the room, what stands under the list keeps its
// distance from the bottom edge and the closing button its corner.
#include "admin_rig.h"

#include "admin/frm_dialog_punkbuster.h"

#include <QPushButton>
#include <QTreeWidget>

#include <functional>

namespace {

struct Grown {
    QWidget* window;
    QTreeWidget* list;
    // Stands under the list.
    QWidget* below;
    // Closes the window, at its lower right corner.
    QWidget* corner;
};

struct Case {
    const char* name;
    std::function<Grown(AdminRig&)> open;
};

TEST(GrowingWindows, ListsAndTheirLastColumnsTakeTheRoomTheWindowGrowsBy) {
    const Case cases[] = {
        {"Kick Center",
         [](AdminRig& rig) {
             admin::frmDialogKickCenter* w = rig.kickCenter();
             return Grown{w, w->lv1, w->cmdGetPlayerInfo, w->cmdClose};
         }},
        {"Punkbuster",
         [](AdminRig& rig) {
             auto* w = rig.open<admin::frmDialogPunkbuster>();
             return Grown{w, w->lv1, w->cmdGetPBList, w->cmdOK};
         }},
    };
    constexpr QSize kGrowth(300, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdminRig rig;
        const Grown g = c.open(rig);
        ASSERT_NE(g.window, nullptr);
        const QSize design = g.window->size();
        EXPECT_EQ(g.window->minimumSize(), design);
        EXPECT_GT(g.window->maximumWidth(), design.width());
        EXPECT_GT(g.window->maximumHeight(), design.height());

        QTreeWidget* list = g.list;
        const int last = list->columnCount() - 1;
        const QSize listBefore = list->size();
        const int lastBefore = list->columnWidth(last);
        const int firstBefore = list->columnWidth(0);
        const QPoint belowBefore = g.below->pos();
        const QPoint cornerBefore = g.corner->pos();

        g.window->resize(design + kGrowth);
        rig.world.clock.flushEvents();

        EXPECT_EQ(list->size(), listBefore + kGrowth);
        EXPECT_EQ(list->columnWidth(last), lastBefore + kGrowth.width());
        EXPECT_EQ(list->columnWidth(0), firstBefore);
        EXPECT_EQ(g.below->pos(), belowBefore + QPoint(0, kGrowth.height()));
        EXPECT_EQ(g.corner->pos(), cornerBefore + QPoint(kGrowth.width(), kGrowth.height()));

        // Back at the design size, everything is where the design put it.
        g.window->resize(design);
        rig.world.clock.flushEvents();
        EXPECT_EQ(list->size(), listBefore);
        EXPECT_EQ(list->columnWidth(last), lastBefore);
        EXPECT_EQ(g.corner->pos(), cornerBefore);
    }
}

}  // namespace
