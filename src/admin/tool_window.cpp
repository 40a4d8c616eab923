#include "tool_window.h"

#include "ui/controls.h"
#include "ui/twips.h"

#include <QCloseEvent>

namespace admin {

ToolWindow::ToolWindow(const char* name, const QString& caption, int widthTwips, int heightTwips,
                       CloseBox closeBox, platform::Services& services, ui::Forms& forms)
    : ui::Form(QLatin1String(name), services, forms) {
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == CloseBox::Shown)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setFont(ui::Verdana());
    setFixedSize(ui::TwipsToPixels(widthTwips), ui::TwipsToPixels(heightTwips));
    setPlacement(ui::Placement::CentreOnOwner);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    closeRequested();
}

}  // namespace admin
