#pragma once
// The frame of every administration window: a tool window in the design font, without minimise
// and maximise boxes and kept out of the taskbar, centred over the window it was opened from when
// first shown, whose close box does what the window's own Close does. It keeps its design size,
// or, where it holds a list, grows from it.

#include "ui/form.h"

class QCloseEvent;

namespace admin {

enum class CloseBox { Shown, None };
// Fixed: the design size. Grows: the design size at the least, its controls anchored.
enum class ToolSize { Fixed, Grows };

class ToolWindow : public ui::Form {
protected:
    // The inner size in twips.
    ToolWindow(const char* name, const QString& caption, int widthTwips, int heightTwips,
               CloseBox closeBox, platform::Services& services, ui::Forms& forms,
               ToolSize size = ToolSize::Fixed);

    // The close box, or the desktop's close of a window without one.
    virtual void closeRequested() = 0;

    void closeEvent(QCloseEvent* event) override;
};

}  // namespace admin
