/*
 * Gives a menu item its picture, either directly or after finding the item by position; a failed
 * lookup at any step ends without a change.
 */
#include "menu_icon.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace core {

namespace {

QAction* actionAt(const QWidget* widget, int index) {
    const QList<QAction*> actions = widget->actions();
    return index >= 0 && index < actions.size() ? actions.at(index) : nullptr;
}

}  // namespace

void SetMenuIcon(QAction* item, const QIcon& picture) {
    if (!item)
        return;
    item->setIcon(picture);
    // Set per action, this overrides an application-wide setting that hides icons in menus.
    item->setIconVisibleInMenu(true);
}

void SetMenuIcon(QWidget* window, int menuIndex, int itemIndex, const QIcon& picture) {
    if (!window)
        return;
    const QMenuBar* bar = window->findChild<QMenuBar*>();
    if (!bar)
        return;
    const QAction* top = actionAt(bar, menuIndex);
    const QMenu* menu = top ? top->menu() : nullptr;
    if (!menu)
        return;
    // An itemIndex out of range arrives as null, which the other overload ignores.
    SetMenuIcon(actionAt(menu, itemIndex), picture);
}

}  // namespace core
