#pragma once
// How a window is framed, said once for each window: the kind of window the desktop gets, what
// its title bar carries, whether it stays above the others, where it first appears and its inner
// size. SetFrame applies it to a Form.

#include "ui/form.h"

#include <Qt>

namespace ui {

struct WindowFrame {
    enum class Kind {
        // A top-level window as the desktop frames it, in the taskbar.
        Window,
        // A dialog.
        Dialog,
        // A tool window: a small title bar, out of the taskbar.
        Tool,
    };

    enum class TitleBar {
        // Whatever the desktop gives a window of that kind.
        Desktop,
        // Only what is named: the caption, and the close box when asked; no minimise or
        // maximise box.
        CaptionOnly,
        // The caption, and the close box when asked, as Qt completes a title bar that does not
        // say it is customised: with the system menu.
        CaptionAndMenu,
    };

    enum class Sizing {
        // The window sizes itself (from its layout or its own measures).
        ByWindow,
        // The inner size is the one given, and the admin cannot change it.
        Fixed,
        // The window opens at the size given; the admin may resize it.
        Initial,
        // The window opens at the size given, its least: the admin may make it larger, and its
        // controls follow (ui::Anchor).
        Grows,
    };

    Kind kind = Kind::Window;
    TitleBar titleBar = TitleBar::Desktop;
    bool closeBox = false;
    bool alwaysOnTop = false;
    // The fixed-size dialog frame of Windows (a thin border without a size grip).
    bool fixedDialogFrame = false;
    Placement placement = Placement::Desktop;
    Sizing sizing = Sizing::ByWindow;
    // The inner size in twips, for Fixed, Initial and Grows.
    int widthTwips = 0;
    int heightTwips = 0;
    // Whether Escape closes a dialog or a tool window (as its close box does); a window of kind
    // Window never closes on it.
    bool closesOnEscape = true;
};

// The frame of every tool window: a small title bar with the caption alone (and the close box
// where asked), no minimise or maximise box, out of the taskbar; centred over the window it was
// opened from unless said otherwise.
struct ToolFrame {
    // The inner size in twips, for a size other than the window's own.
    int widthTwips = 0;
    int heightTwips = 0;
    bool closeBox = false;
    bool alwaysOnTop = false;
    Placement placement = Placement::CentreOnOwner;
    WindowFrame::Sizing sizing = WindowFrame::Sizing::Fixed;
};

WindowFrame FrameOf(const ToolFrame& tool);

// The Qt window flags the frame stands for.
Qt::WindowFlags WindowFlagsOf(const WindowFrame& frame);

// Gives the window its flags, its placement on first show and, unless it sizes itself, its size.
// Changing a window's flags hides it: a window is framed before it is shown.
void SetFrame(Form& form, const WindowFrame& frame);
inline void SetToolFrame(Form& form, const ToolFrame& tool) {
    SetFrame(form, FrameOf(tool));
}

}  // namespace ui
