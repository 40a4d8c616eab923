#include "tool_window.h"

#include "ui/twips.h"

#include <QCloseEvent>
#include <QFont>

namespace admin {

ToolWindow::ToolWindow(const char* name, const QString& caption, int widthTwips, int heightTwips,
                       CloseBox closeBox, platform::Services& services, ui::Forms& forms)
    : ui::Form(QLatin1String(name), services, forms) {
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == CloseBox::Shown)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    QFont design(QStringLiteral("Verdana"));
    design.setPointSizeF(8.25);
    setFont(design);
    setFixedSize(ui::TwipsToPixels(widthTwips), ui::TwipsToPixels(heightTwips));
    setPlacement(ui::Placement::CentreOnOwner);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    closeRequested();
}

}  // namespace admin
