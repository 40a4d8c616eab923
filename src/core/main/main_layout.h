#pragma once
// Where the main window's moving controls stand for a window size: their design places and the
// resize rule that keeps the console area stretched with the window, the right-hand column at
// its distance from the right edge and the window at its minimum. Pure: twips in, twips out.

#include <QSize>

namespace core {

inline constexpr int kMainMinWidth = 13815;
inline constexpr int kMainMinHeight = 8355;
inline constexpr int kMainDesignWidth = 13575;
inline constexpr int kMainDesignHeight = 9390;

// A control's place in twips within its container.
struct TwipsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const TwipsBox&) const = default;
};

struct MainLayout {
    // The window's outer size the rule asks for (OW, OH after the minimum).
    QSize outer;

    // On the window's client area.
    TwipsBox ts1;
    TwipsBox frameConsole;
    TwipsBox frameIngameChat;
    TwipsBox frameMapOptions;
    TwipsBox frameCommunication;
    TwipsBox cmdOptionsGeneral;
    TwipsBox cmdOptionsPB;
    TwipsBox cmdOptionsMC;
    TwipsBox cmdOptionsKickcenter;
    TwipsBox cmdOptionsSettings;
    TwipsBox cmdOptionsMaps;
    TwipsBox cmdOptionsGametype;
    // At the foot of the right-hand column, scaled down where the column has less room than
    // the picture's own size.
    TwipsBox imgLogoBottom;
    // The game indicator follows the communication panel: its picture keeps the panel's left
    // edge and the line keeps its ends relative to it (see gameIndicatorShift).
    TwipsBox imgGame;
    int lblGameLeft = 0;
    // How far the panel, and with it the line lineSubGame, stands right of its design place.
    int gameIndicatorShift = 0;

    // Inside frameConsole.
    TwipsBox txtConsole;
    TwipsBox cbCommand;
    TwipsBox cmdConsoleClear;
    TwipsBox cmdSystemInfo;
    TwipsBox cmdServerInfo;
    TwipsBox cmdStatus;

    // Inside frameIngameChat.
    TwipsBox txtIngameChat;
    TwipsBox cmdIngameChatClear;

    bool operator==(const MainLayout&) const = default;
};

struct MainWindowSize {
    QSize inner;  // W, H: the client area under the menu bar, the status bar included
    QSize outer;  // OW, OH: title bar, menu bar and borders included
    // False while minimised or maximised, when the window's size cannot be set.
    bool sizable = true;
};

// The places of the design, before the rule first runs.
MainLayout DesignMainLayout();

// The resize rule. Sizes below the minimum are raised to it (when sizable) and the whole rule
// runs at the raised size, as the re-raised resize event would; at the minimum height the
// console column is pinned to fixed values. A width or height that would come out negative is
// not applied: the value in current stays.
MainLayout ResizeRule(const MainLayout& current, const MainWindowSize& size);

}  // namespace core
