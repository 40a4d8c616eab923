/*
 * Builds the shared tool frame from a design size in twips and turns each close event into a call
 * of closeRequested, which the derived window supplies.
 */
#include "tool_window.h"

#include "ui/controls.h"
#include "ui/twips.h"
#include "ui/window_frame.h"

#include <QCloseEvent>

namespace admin {

ToolWindow::ToolWindow(const char* name, const QString& caption, int widthTwips, int heightTwips,
                       CloseBox closeBox, platform::Services& services, ui::Forms& forms,
                       ToolSize size)
    : ui::Form(QLatin1String(name), services, forms) {
    setWindowTitle(caption);
    ui::SetToolFrame(*this, {.widthTwips = widthTwips,
                             .heightTwips = heightTwips,
                             .closeBox = closeBox == CloseBox::Shown,
                             .sizing = size == ToolSize::Grows ? ui::WindowFrame::Sizing::Grows
                                                               : ui::WindowFrame::Sizing::Fixed});
    setFont(ui::Verdana());
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    // Accepted before closeRequested runs, so the close goes through whatever that method does; it
    // gets no event to refuse.
    event->accept();
    closeRequested();
}

}  // namespace admin
