#include "window_input.h"

#include <QEvent>
#include <QMenu>

namespace core {

namespace {

// Keeps the change of the window's enabled state from reaching the menus' own handler.
class EnabledChangeFilter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::EnabledChange;
    }
};

}  // namespace

void SetWindowInput(QWidget& window, bool enabled) {
    EnabledChangeFilter filter;
    const QList<QMenu*> menus = window.findChildren<QMenu*>();
    for (QMenu* menu : menus)
        menu->installEventFilter(&filter);
    window.setEnabled(enabled);
    for (QMenu* menu : menus)
        menu->removeEventFilter(&filter);
}

}  // namespace core
