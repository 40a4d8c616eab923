// The main window's resize rule as a pure function: the minimum and its pins, how the console
// column and the right-hand column follow a taller or wider window, and what a minimised window
// keeps. The frame adds 120 twips of borders and 870 of title and menu bar, as on the desktop
// the design was made on.
#include "core/main/main_layout.h"

#include <gtest/gtest.h>

namespace {

using core::MainLayout;
using core::ResizeRule;

constexpr QSize kFrame{120, 870};

core::MainWindowSize outer(int width, int height, bool sizable = true) {
    return {QSize(width, height) - kFrame, QSize(width, height), sizable};
}

MainLayout ruleAt(int width, int height) {
    return ResizeRule(core::DesignMainLayout(), outer(width, height));
}

TEST(MainLayout, SmallerThanTheMinimumSnapsBackWithThePins) {
    struct Row {
        const char* name;
        QSize asked;
        QSize result;
        bool pinned;
    };
    const Row rows[] = {
        {"the minimum", {13815, 8355}, {13815, 8355}, true},
        {"narrower", {12000, 9420}, {13815, 9420}, false},
        {"lower", {14000, 7000}, {14000, 8355}, true},
        {"both", {100, 100}, {13815, 8355}, true},
        {"one twip above the minimum height", {13815, 8356}, {13815, 8356}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MainLayout l = ruleAt(row.asked.width(), row.asked.height());
        EXPECT_EQ(l.outer, row.result);
        // The rule at the raised size, as the resize event it raises would run it.
        EXPECT_EQ(l, ruleAt(row.result.width(), row.result.height()));
        EXPECT_EQ(l.txtConsole.height == 3730, row.pinned);
        if (!row.pinned)
            continue;
        EXPECT_EQ(l.ts1.height, 4935);
        EXPECT_EQ(l.frameConsole.height, 4455);
        EXPECT_EQ(l.cbCommand.top, 3850);
        for (const core::TwipsBox& button :
             {l.cmdConsoleClear, l.cmdSystemInfo, l.cmdServerInfo, l.cmdStatus})
            EXPECT_EQ(button.top, 4200);
        EXPECT_EQ(l.frameMapOptions.top, 6400);
        // The chat page keeps the values of its own steps.
        EXPECT_EQ(l.txtIngameChat.height, (8355 - 870 - 2550 - 360 - 850) + 300);
    }
}

TEST(MainLayout, TallerGrowsTheConsoleColumn) {
    const MainLayout base = ruleAt(13815, 9420);
    const MainLayout taller = ruleAt(13815, 10420);
    for (auto member : {&MainLayout::ts1, &MainLayout::frameConsole, &MainLayout::frameIngameChat,
                        &MainLayout::txtConsole, &MainLayout::txtIngameChat}) {
        EXPECT_EQ((taller.*member).height, (base.*member).height + 1000);
        EXPECT_EQ((taller.*member).width, (base.*member).width);
    }
    for (auto member :
         {&MainLayout::cbCommand, &MainLayout::cmdConsoleClear, &MainLayout::cmdSystemInfo,
          &MainLayout::cmdServerInfo, &MainLayout::cmdStatus, &MainLayout::cmdIngameChatClear,
          &MainLayout::frameMapOptions, &MainLayout::imgLogoBottom})
        EXPECT_EQ((taller.*member).top, (base.*member).top + 1000);
    EXPECT_EQ(taller.cbCommand.top, taller.txtConsole.top + taller.txtConsole.height);
    EXPECT_EQ(taller.cmdStatus.top, taller.cbCommand.top + 350);
    EXPECT_EQ(taller.frameMapOptions.top, taller.ts1.top + taller.ts1.height + 100);
    EXPECT_EQ(taller.txtIngameChat.height, taller.txtConsole.height + 300);
    EXPECT_EQ(taller.frameCommunication, base.frameCommunication);
}

TEST(MainLayout, WiderKeepsTheRightColumnAtTheRightEdge) {
    const MainLayout base = ruleAt(13815, 9420);
    const MainLayout wider = ruleAt(16815, 9420);
    for (auto member :
         {&MainLayout::ts1, &MainLayout::frameConsole, &MainLayout::frameIngameChat,
          &MainLayout::txtConsole, &MainLayout::cbCommand, &MainLayout::txtIngameChat})
        EXPECT_EQ((wider.*member).width, (base.*member).width + 3000);
    for (auto member :
         {&MainLayout::frameCommunication, &MainLayout::cmdOptionsGeneral,
          &MainLayout::cmdOptionsPB, &MainLayout::cmdOptionsMC, &MainLayout::cmdOptionsKickcenter,
          &MainLayout::cmdOptionsSettings, &MainLayout::cmdOptionsMaps,
          &MainLayout::cmdOptionsGametype, &MainLayout::imgLogoBottom, &MainLayout::imgGame,
          &MainLayout::cmdSystemInfo, &MainLayout::cmdServerInfo, &MainLayout::cmdStatus})
        EXPECT_EQ((wider.*member).left, (base.*member).left + 3000);
    EXPECT_EQ(wider.lblGameLeft, base.lblGameLeft + 3000);
    EXPECT_EQ(wider.gameIndicatorShift, base.gameIndicatorShift + 3000);
    EXPECT_EQ(wider.cmdConsoleClear.left, 120);

    // The panel's left edge at OW - 3600; the right-hand buttons right-aligned with it.
    EXPECT_EQ(wider.frameCommunication.left, 16815 - 3600);
    EXPECT_EQ(wider.cmdOptionsPB.left + 1575,
              wider.frameCommunication.left + wider.frameCommunication.width);
    EXPECT_EQ(wider.cmdStatus.left, wider.txtConsole.width - 1350);
}

TEST(MainLayout, MinimisedWindowKeepsWhatCannotBeApplied) {
    const MainLayout before = ruleAt(13815, 9420);
    // A minimised window reports a tiny client area; its size cannot be set.
    const MainLayout after = ResizeRule(before, {QSize(160, 0), QSize(280, 870), false});
    EXPECT_EQ(after.outer, QSize(280, 870));
    // Negative widths are not applied.
    EXPECT_EQ(after.ts1.width, before.ts1.width);
    EXPECT_EQ(after.frameConsole.width, before.frameConsole.width);
    EXPECT_EQ(after.txtConsole.width, before.txtConsole.width);
    // What can be applied is: the panel follows the reported width, the pins the height.
    EXPECT_EQ(after.frameCommunication.left, 280 - 3600);
    EXPECT_EQ(after.ts1.height, 4935);
    EXPECT_EQ(after.txtConsole.height, 3730);
    // The chat page follows the tab strip's kept height, not the pins.
    EXPECT_EQ(after.frameIngameChat.height, before.frameIngameChat.height);
}

}  // namespace
