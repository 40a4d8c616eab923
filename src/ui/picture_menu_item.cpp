/*
 * Lets assistive technology read a menu's QAction under a name stored as a dynamic property on the
 * action itself. NamePictureMenuItem installs the factory once and sets the property; a later
 * accessibility query for that action then reaches the factory, which builds the interface object,
 * while an action without the property gets null there and is left to Qt's other factories. The
 * interface holds the action weakly and looks up its menu anew whenever it needs it, so its
 * answers turn null, empty or invalid once either is gone.
 */
#include "picture_menu_item.h"

#include <QAction>
#include <QMenu>

namespace ui {

namespace {

constexpr char kNameProperty[] = "rezuvPictureItemName";

// Qt asks with each class name of the object in turn, from the most derived upwards, so a subclass
// of QAction is answered only when the walk reaches "QAction". Qt keeps and later deletes the
// interface returned.
QAccessibleInterface* pictureItemFactory(const QString& className, QObject* object) {
    auto* item = qobject_cast<QAction*>(object);
    if (className != QLatin1String("QAction") || !item || !item->property(kNameProperty).isValid())
        return nullptr;
    return new PictureMenuItemAccessible(item);
}

}  // namespace

void NamePictureMenuItem(QAction* item, const QString& name) {
    static const bool installed = [] {
        QAccessible::installFactory(pictureItemFactory);
        return true;
    }();
    (void)installed;
    // Even an empty name leaves a valid property, and the factory tests validity, so such an item
    // still gets this interface.
    item->setProperty(kNameProperty, name);
}

PictureMenuItemAccessible::PictureMenuItemAccessible(QAction* item) : m_item(item) {}

QMenu* PictureMenuItemAccessible::menu() const {
    if (!m_item)
        return nullptr;
    // An action can sit in several widgets, toolbars included; the first QMenu found stands for
    // all, and parent, rect and state refer to that one.
    for (QObject* owner : m_item->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner))
            return menu;
    }
    return nullptr;
}

bool PictureMenuItemAccessible::isValid() const {
    return m_item && menu();
}

QObject* PictureMenuItemAccessible::object() const {
    return m_item;
}

QAccessibleInterface* PictureMenuItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(menu());
}

// The item is a leaf: the child queries below give null, 0 or -1 in agreement with each other.
QAccessibleInterface* PictureMenuItemAccessible::child(int) const {
    return nullptr;
}

int PictureMenuItemAccessible::childCount() const {
    return 0;
}

int PictureMenuItemAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* PictureMenuItemAccessible::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* PictureMenuItemAccessible::focusChild() const {
    return nullptr;
}

QString PictureMenuItemAccessible::text(QAccessible::Text t) const {
    if (!m_item)
        return QString();
    switch (t) {
        case QAccessible::Name:
            return m_item->property(kNameProperty).toString();
        case QAccessible::Description:
            // QAction falls back to its caption when no tooltip was set, so an equal tooltip adds
            // nothing and is left out.
            return m_item->toolTip() == m_item->text() ? QString() : m_item->toolTip();
        case QAccessible::Accelerator:
            return m_item->shortcut().toString(QKeySequence::NativeText);
        default:
            return QString();
    }
}

// Ignored: a client cannot rename the item.
void PictureMenuItemAccessible::setText(QAccessible::Text, const QString&) {}

QRect PictureMenuItemAccessible::rect() const {
    QMenu* owner = menu();
    if (!owner)
        return QRect();
    const QRect place = owner->actionGeometry(m_item);
    // actionGeometry is relative to the menu, while accessibility clients expect screen
    // coordinates.
    return QRect(owner->mapToGlobal(place.topLeft()), place.size());
}

QAccessible::Role PictureMenuItemAccessible::role() const {
    return QAccessible::MenuItem;
}

QAccessible::State PictureMenuItemAccessible::state() const {
    QAccessible::State state;
    QMenu* owner = menu();
    if (!m_item || !owner) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.disabled = !m_item->isEnabled();
    state.invisible = !m_item->isVisible() || !owner->isVisible();
    state.offscreen = state.invisible;
    // The menu's highlighted item counts as focused, whether keys or the mouse moved the highlight
    // there.
    if (owner->activeAction() == m_item) {
        state.focused = true;
        state.hotTracked = true;
    }
    state.checkable = m_item->isCheckable();
    state.checked = m_item->isChecked();
    return state;
}

void* PictureMenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList PictureMenuItemAccessible::actionNames() const {
    if (!m_item || !m_item->isEnabled())
        return {};
    return {pressAction()};
}

void PictureMenuItemAccessible::doAction(const QString& actionName) {
    // Checked again here because a client may have read the action's name before the item was
    // disabled.
    if (!m_item || !m_item->isEnabled() || actionName != pressAction())
        return;
    // As a click does: the menu closes, then the item acts.
    if (QMenu* owner = menu())
        owner->hide();
    m_item->trigger();
}

QStringList PictureMenuItemAccessible::keyBindingsForAction(const QString& actionName) const {
    // Unlike actionNames, this still answers for a disabled item.
    if (!m_item || actionName != pressAction() || m_item->shortcut().isEmpty())
        return {};
    return {m_item->shortcut().toString(QKeySequence::NativeText)};
}

}  // namespace ui
