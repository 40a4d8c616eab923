#pragma once
// A menu item that shows a picture in place of a caption, read by assistive technology under a
// name of its own: Qt reads a menu item by its caption alone, so a picture item would be read as
// nothing at all. The item is told as a menu item of its menu, and pressed as the others are.

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenu;

namespace ui {

// Gives the picture item its name; its caption stays empty.
void NamePictureMenuItem(QAction* item, const QString& name);

class PictureMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit PictureMenuItemAccessible(QAction* item);

    bool isValid() const override;
    QObject* object() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QMenu* menu() const;

    QPointer<QAction> m_item;
};

}  // namespace ui
