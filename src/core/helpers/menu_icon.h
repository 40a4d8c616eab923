#pragma once
// Putting a picture beside a menu item.

#include <QIcon>

class QAction;
class QWidget;

namespace core {

void SetMenuIcon(QAction* item, const QIcon& picture);
// The item by position: top-level menu menuIndex of the window's menu bar, item itemIndex in it
// (both from 0, separators counted). A missing menu bar, menu or item changes nothing.
void SetMenuIcon(QWidget* window, int menuIndex, int itemIndex, const QIcon& picture);

}  // namespace core
