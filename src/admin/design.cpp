/*
 * Centres a window over the application's active window, or on its own screen's available area
 * when no other window is active.
 */
#include "design.h"

#include <QApplication>
#include <QScreen>

namespace admin {

void CentreOnOwner(QWidget* window) {
    const QWidget* owner = QApplication::activeWindow();
    QRect area;
    if (owner && owner != window)
        area = owner->frameGeometry();
    else if (const QScreen* shown = window->screen())
        area = shown->availableGeometry();
    if (!area.isEmpty())
        window->move(area.center() - window->rect().center());
}

}  // namespace admin
