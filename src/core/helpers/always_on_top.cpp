/*
 * Switches a window's stay-on-top flag, then shows it again because setWindowFlag hides it.
 */
#include "always_on_top.h"

#include <QWidget>

namespace core {

void SetAlwaysOnTop(QWidget* window, bool onTop) {
    if (!window)
        return;
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->show();
}

}  // namespace core
