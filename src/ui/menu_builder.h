#pragma once
// Builds a menu (or a menu bar) one item at a time, in the design's order: every item a QAction
// named as the design names it, so the language files can caption it. A caption is shown as it
// stands (a "&" in it is no mnemonic mark); MarkMnemonics gives the built menu its marks.

#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace ui {

class MenuBuilder {
public:
    // menu: a QMenu or a QMenuBar; the items become its children.
    explicit MenuBuilder(QWidget* menu) : m_menu(menu) {}

    QAction* item(const char* name, const QString& caption);
    QAction* checkable(const char* name, const QString& caption);
    // A submenu named as its item; the returned item carries it (QAction::menu()).
    QAction* submenu(const char* name, const QString& caption, QMenu** menu);
    // A separator line, named when the language files caption it ("-").
    QAction* separator(const char* name = nullptr);

private:
    QWidget* m_menu;
};

}  // namespace ui
