#include "tool_window.h"

#include "ui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QScreen>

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
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    closeRequested();
}

void ToolWindow::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // Over the active window (the one it is opened from), or the middle of its screen.
    const QWidget* owner = QApplication::activeWindow();
    QRect area;
    if (owner && owner != this)
        area = owner->frameGeometry();
    else if (const QScreen* shown = screen())
        area = shown->availableGeometry();
    if (!area.isEmpty())
        move(area.center() - rect().center());
}

}  // namespace admin
