#include "always_on_top.h"

#include <QWidget>

namespace ui {

void SetAlwaysOnTop(QWidget* window, bool onTop) {
    if (!window || !window->isWindow())
        return;
    const bool wasVisible = window->isVisible();
    const QRect geometry = window->geometry();
    const Qt::WindowStates state = window->windowState();
    // Changing a window flag re-creates the native window and hides it.
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
        window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible) {
        window->setGeometry(geometry);
        window->setWindowState(state);
    }
    // The window is shown, but the focus stays where it is.
    const bool showWithoutActivating = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, showWithoutActivating);
}

}  // namespace ui
