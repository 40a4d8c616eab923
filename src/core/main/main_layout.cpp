#include "main_layout.h"

#include <algorithm>

namespace core {

namespace {

constexpr int kOptionWidth = 1575;
constexpr int kDesignPanelLeft = 10200;
// The logo's own size, and the room kept between it and its neighbours.
constexpr int kLogoWidth = 4500;
constexpr int kLogoHeight = 3000;
constexpr int kLogoGap = 120;
constexpr int kStatusBarHeight = 300;

// A negative size cannot be applied; the control keeps the one it has.
void setWidth(TwipsBox& box, int width) {
    if (width >= 0)
        box.width = width;
}

void setHeight(TwipsBox& box, int height) {
    if (height >= 0)
        box.height = height;
}

// Both pages lie over the tab strip's page area.
void placePage(TwipsBox& page, const TwipsBox& strip) {
    page.left = 140;
    page.top = 1655;
    setWidth(page, strip.width - 80);
    setHeight(page, strip.height - 360);
}

void pinConsoleColumn(MainLayout& l) {
    l.ts1.height = 4935;
    l.frameConsole.height = 4455;
    l.txtConsole.height = 3730;
    l.frameMapOptions.top = 6400;
    l.cbCommand.top = l.txtConsole.top + l.txtConsole.height;
    l.cmdSystemInfo.top = l.cbCommand.top + 350;
    l.cmdServerInfo.top = l.cbCommand.top + 350;
    l.cmdStatus.top = l.cbCommand.top + 350;
    l.cmdConsoleClear.top = l.cbCommand.top + 350;
}

// The logo stands at the foot of the right-hand column: under the last option button (shown or
// not, for the connect sequence shows them), above the status bar, within the column's width,
// at its own proportions and at most its own size, against the column's lower right corner. So
// it lies over nothing and under nothing at any size of the window.
TwipsBox fitLogo(const MainLayout& l, int innerHeight) {
    const int right = l.frameCommunication.left + l.frameCommunication.width;
    const int top = l.cmdOptionsGametype.top + l.cmdOptionsGametype.height + kLogoGap;
    const int bottom = innerHeight - kStatusBarHeight - kLogoGap;
    const int roomHeight = std::max(0, bottom - top);
    const int width =
        std::min({kLogoWidth, l.frameCommunication.width, roomHeight * kLogoWidth / kLogoHeight});
    const int height = width * kLogoHeight / kLogoWidth;
    return {right - width, bottom - height, width, height};
}

}  // namespace

MainLayout DesignMainLayout() {
    MainLayout l;
    l.outer = QSize(kMainDesignWidth, kMainDesignHeight);
    l.ts1 = {120, 1320, 9855, 4935};
    l.frameConsole = {240, 1680, 9615, 4455};
    l.frameIngameChat = {240, 1680, 9615, 4455};
    l.frameMapOptions = {120, 6360, 5175, 735};
    l.frameCommunication = {kDesignPanelLeft, 120, 3255, 2775};
    l.cmdOptionsGeneral = {10200, 3480, kOptionWidth, 375};
    l.cmdOptionsPB = {11880, 3480, kOptionWidth, 375};
    l.cmdOptionsMC = {10200, 3960, kOptionWidth, 375};
    l.cmdOptionsKickcenter = {11880, 3960, kOptionWidth, 375};
    l.cmdOptionsSettings = {10200, 4560, kOptionWidth, 375};
    l.cmdOptionsMaps = {11880, 4560, kOptionWidth, 375};
    l.cmdOptionsGametype = {10200, 5040, kOptionWidth, 375};
    l.imgLogoBottom = {11640, 7800, 4500, 3000};
    l.imgGame = {10200, 3120, 240, 240};
    l.lblGameLeft = 10500;
    l.gameIndicatorShift = 0;
    l.txtConsole = {120, 120, 9375, 3615};
    l.cbCommand = {120, 3720, 9375, 315};
    l.cmdConsoleClear = {120, 4080, 1455, 255};
    l.cmdSystemInfo = {4920, 4080, 1455, 255};
    l.cmdServerInfo = {6480, 4080, 1455, 255};
    l.cmdStatus = {8040, 4080, 1455, 255};
    l.txtIngameChat = {120, 120, 9375, 3855};
    l.cmdIngameChatClear = {120, 4080, 1455, 255};
    return l;
}

MainLayout ResizeRule(const MainLayout& current, const MainWindowSize& size) {
    int innerW = size.inner.width();
    int innerH = size.inner.height();
    int outerW = size.outer.width();
    int outerH = size.outer.height();
    // Steps 18 and 19 set the size and so raise the rule again at once; the final places are
    // those of a run at the raised size, so the rule runs once at that size here.
    if (size.sizable) {
        if (outerW < kMainMinWidth) {
            innerW += kMainMinWidth - outerW;
            outerW = kMainMinWidth;
        }
        if (outerH < kMainMinHeight) {
            innerH += kMainMinHeight - outerH;
            outerH = kMainMinHeight;
        }
    }

    MainLayout l = current;
    l.outer = QSize(outerW, outerH);

    l.ts1.left = 120;
    l.ts1.top = 1320;
    setWidth(l.ts1, innerW - 3800);
    setHeight(l.ts1, innerH - 2550);

    placePage(l.frameConsole, l.ts1);

    // The pages are borderless, so their inner size is their size.
    l.txtConsole.left = 120;
    l.txtConsole.top = 120;
    setWidth(l.txtConsole, l.frameConsole.width - 220);
    setHeight(l.txtConsole, l.frameConsole.height - 850);

    l.cbCommand.left = l.txtConsole.left;
    setWidth(l.cbCommand, l.frameConsole.width - 220);
    l.cbCommand.top = l.txtConsole.top + l.txtConsole.height;

    placePage(l.frameIngameChat, l.ts1);

    l.txtIngameChat.left = 120;
    l.txtIngameChat.top = 120;
    setWidth(l.txtIngameChat, l.frameIngameChat.width - 220);
    setHeight(l.txtIngameChat, l.txtConsole.height + 300);

    l.frameCommunication.left = outerW - 3600;
    l.frameCommunication.top = 120;

    const int leftColumn = l.frameCommunication.left;
    const int rightColumn = l.frameCommunication.left + l.frameCommunication.width - kOptionWidth;
    l.cmdOptionsGeneral.left = leftColumn;
    l.cmdOptionsMC.left = leftColumn;
    l.cmdOptionsSettings.left = leftColumn;
    l.cmdOptionsGametype.left = leftColumn;
    l.cmdOptionsPB.left = rightColumn;
    l.cmdOptionsKickcenter.left = rightColumn;
    l.cmdOptionsMaps.left = rightColumn;

    l.gameIndicatorShift = l.frameCommunication.left - kDesignPanelLeft;
    l.imgGame.left = l.frameCommunication.left;
    l.lblGameLeft = l.imgGame.left + 290;

    l.cmdSystemInfo.top = l.cbCommand.top + 350;
    l.cmdSystemInfo.left = l.txtConsole.width - 4440;
    l.cmdServerInfo.top = l.cbCommand.top + 350;
    l.cmdServerInfo.left = l.txtConsole.width - 2900;
    l.cmdStatus.top = l.cbCommand.top + 350;
    l.cmdStatus.left = l.txtConsole.width - 1350;
    l.cmdIngameChatClear.top = l.cmdStatus.top;
    l.cmdConsoleClear.top = l.cbCommand.top + 350;

    l.frameMapOptions.top = l.ts1.top + l.ts1.height + 100;

    // The chat page keeps its values; only the console column is pinned.
    if (outerH <= kMainMinHeight)
        pinConsoleColumn(l);
    l.imgLogoBottom = fitLogo(l, innerH);
    return l;
}

}  // namespace core
