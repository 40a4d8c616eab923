/*
 * Turns a WindowFrame into Qt window flags and applies it to a Form. WindowFlagsOf joins the flag
 * of the window's kind with the title bar hints and the extra flags; SetFrame sets them, then the
 * placement, the Escape rule and the size converted from twips. FrameOf widens a ToolFrame into a
 * WindowFrame, so tool windows take the same path.
 */
#include "window_frame.h"

#include "ui/twips.h"

namespace ui {

namespace {

Qt::WindowFlags kindFlag(WindowFrame::Kind kind) {
    switch (kind) {
        case WindowFrame::Kind::Dialog:
            return Qt::Dialog;
        case WindowFrame::Kind::Tool:
            return Qt::Tool;
        case WindowFrame::Kind::Window:
            break;
    }
    return Qt::Window;
}

Qt::WindowFlags titleBarFlags(const WindowFrame& frame) {
    Qt::WindowFlags flags;
    switch (frame.titleBar) {
        case WindowFrame::TitleBar::Desktop:
            // Returns before the close box is looked at: closeBox has no effect with a Desktop
            // title bar.
            return flags;
        case WindowFrame::TitleBar::CaptionOnly:
            // Only the hints given count: without any, Qt would add the minimise and maximise
            // boxes.
            flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            break;
        case WindowFrame::TitleBar::CaptionAndMenu:
            // A title hint without CustomizeWindowHint: Qt adds the system menu to it.
            flags = Qt::WindowTitleHint;
            break;
    }
    if (frame.closeBox)
        flags |= Qt::WindowCloseButtonHint;
    return flags;
}

}  // namespace

Qt::WindowFlags WindowFlagsOf(const WindowFrame& frame) {
    Qt::WindowFlags flags = kindFlag(frame.kind) | titleBarFlags(frame);
    if (frame.alwaysOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (frame.fixedDialogFrame)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

// Fields not named here keep WindowFrame's defaults, so a tool window closes on Escape.
WindowFrame FrameOf(const ToolFrame& tool) {
    return {.kind = WindowFrame::Kind::Tool,
            .titleBar = WindowFrame::TitleBar::CaptionOnly,
            .closeBox = tool.closeBox,
            .alwaysOnTop = tool.alwaysOnTop,
            .placement = tool.placement,
            .sizing = tool.sizing,
            .widthTwips = tool.widthTwips,
            .heightTwips = tool.heightTwips};
}

void SetFrame(Form& form, const WindowFrame& frame) {
    form.setWindowFlags(WindowFlagsOf(frame));
    form.setPlacement(frame.placement);
    // closesOnEscape is true by default, so the kind is tested too, to keep a main kind of window
    // open.
    form.setClosesOnEscape(frame.closesOnEscape && frame.kind != WindowFrame::Kind::Window);
    // The division drops the remainder: 4000 twips become 266 pixels.
    const QSize size(TwipsToPixels(frame.widthTwips), TwipsToPixels(frame.heightTwips));
    switch (frame.sizing) {
        case WindowFrame::Sizing::Fixed:
            form.setFixedSize(size);
            break;
        case WindowFrame::Sizing::Initial:
            form.resize(size);
            break;
        case WindowFrame::Sizing::Grows:
            // The minimum alone would not set the opening size, and the resize alone would let the
            // window shrink below it.
            form.setMinimumSize(size);
            form.resize(size);
            break;
        case WindowFrame::Sizing::ByWindow:
            break;
    }
}

}  // namespace ui
