#include "menu_icon.h"

#include <QAction>
#include <QWidget>

namespace core {

void SetMenuIcon(QAction* item, const QIcon& picture) {
    if (item)
        item->setIcon(picture);
}

void SetMenuIcon(QWidget* window, int menuIndex, int itemIndex, const QIcon& picture) {
    Q_UNUSED(window);
    Q_UNUSED(menuIndex);
    Q_UNUSED(itemIndex);
    Q_UNUSED(picture);
}

}  // namespace core
