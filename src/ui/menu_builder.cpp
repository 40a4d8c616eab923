/*
 * Creates each entry as a child of the one menu widget and appends it at once, so the order of
 * calls is the order shown. Captions go through MenuCaption, which keeps an ampersand literal.
 */
#include "menu_builder.h"

#include "ui/mnemonics.h"

#include <QAction>
#include <QMenu>

namespace ui {

QAction* MenuBuilder::item(const char* name, const QString& caption) {
    auto* action = new QAction(MenuCaption(caption), m_menu);
    action->setObjectName(QLatin1String(name));
    m_menu->addAction(action);
    return action;
}

QAction* MenuBuilder::checkable(const char* name, const QString& caption) {
    QAction* action = item(name, caption);
    action->setCheckable(true);
    return action;
}

QAction* MenuBuilder::submenu(const char* name, const QString& caption, QMenu** menu) {
    *menu = new QMenu(MenuCaption(caption), m_menu);
    (*menu)->setObjectName(QLatin1String(name));
    // The parent menu holds the submenu's own action, so both get the same object name.
    QAction* action = (*menu)->menuAction();
    action->setObjectName(QLatin1String(name));
    m_menu->addAction(action);
    return action;
}

QAction* MenuBuilder::separator(const char* name) {
    auto* action = new QAction(m_menu);
    action->setSeparator(true);
    if (name)
        action->setObjectName(QLatin1String(name));
    m_menu->addAction(action);
    return action;
}

}  // namespace ui
