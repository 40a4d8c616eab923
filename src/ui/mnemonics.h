#pragma once
// Keyboard access to menus: every caption of a menu bar's menus and of a menu's items carries a
// mnemonic mark ("&File"), so Alt+F opens the File menu and a letter picks an item. The mark is
// not shown as text; Qt underlines its letter and names it over accessibility as the item's key.

#include <QString>

class QWidget;

namespace ui {

// A caption of our own as a menu caption: a literal "&" is doubled, so it shows as itself.
QString MenuCaption(const QString& caption);
// A caption from a language file as a menu caption: "&" before a letter or digit is the file's
// own mark and stays; any other "&" is a literal one and is doubled.
QString LanguageMenuCaption(const QString& caption);
// The caption as shown, without its mark (a doubled "&" shows as one).
QString ShownCaption(const QString& caption);

// Gives every item of the menu (a QMenu or a QMenuBar) and of its submenus that has no mark one:
// the first letter or digit of its caption that no other item beside it uses. A mark an item
// already has is kept; a caption without a free letter (a spacer of blanks) stays as it is. Run
// again after the captions changed (the language pass).
void MarkMnemonics(QWidget* menu);

}  // namespace ui
