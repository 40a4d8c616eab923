// The administration windows with a list grow from their design size, which is their least: the
// list, and a player list's last column, take the room; what stands under the list keeps its
// distance from the bottom edge and the closing button its corner.
#include "admin_rig.h"

#include "admin/frm_dialog_messaging_center.h"
#include "admin/frm_dialog_punkbuster.h"

#include <QListWidget>
#include <QProgressBar>

#include <QPushButton>
#include <QTreeWidget>

#include <functional>

namespace {

struct Grown {
    QWidget* window;
    QAbstractItemView* list;
    // Stands under the list.
    QWidget* below;
    // Closes the window, at its lower edge.
    QWidget* closer;
    // And at its right edge.
    bool closerAtRight;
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
             return Grown{w, w->lv1, w->cmdGetPlayerInfo, w->cmdClose, true};
         }},
        {"Punkbuster",
         [](AdminRig& rig) {
             auto* w = rig.open<admin::frmDialogPunkbuster>();
             return Grown{w, w->lv1, w->cmdGetPBList, w->cmdOK, true};
         }},
        {"Messaging Center",
         [](AdminRig& rig) {
             auto* w = rig.open<admin::frmDialogMessagingCenter>();
             return Grown{w, w->lstMessage, w->pb1, w->cmdClose, false};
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

        QAbstractItemView* list = g.list;
        // A player list's columns; none for a plain list.
        auto* report = qobject_cast<QTreeWidget*>(list);
        const int last = report ? report->columnCount() - 1 : 0;
        const int lastBefore = report ? report->columnWidth(last) : 0;
        const int firstBefore = report ? report->columnWidth(0) : 0;
        const QSize listBefore = list->size();
        const QPoint belowBefore = g.below->pos();
        const QPoint closerBefore = g.closer->pos();
        const QPoint closerMoves(g.closerAtRight ? kGrowth.width() : 0, kGrowth.height());

        g.window->resize(design + kGrowth);
        rig.world.clock.flushEvents();

        EXPECT_EQ(list->size(), listBefore + kGrowth);
        if (report) {
            EXPECT_EQ(report->columnWidth(last), lastBefore + kGrowth.width());
            EXPECT_EQ(report->columnWidth(0), firstBefore);
        }
        EXPECT_EQ(g.below->pos(), belowBefore + QPoint(0, kGrowth.height()));
        EXPECT_EQ(g.closer->pos(), closerBefore + closerMoves);

        // Back at the design size, everything is where the design put it.
        g.window->resize(design);
        rig.world.clock.flushEvents();
        EXPECT_EQ(list->size(), listBefore);
        if (report) {
            EXPECT_EQ(report->columnWidth(last), lastBefore);
        }
        EXPECT_EQ(g.closer->pos(), closerBefore);
    }
}

}  // namespace
