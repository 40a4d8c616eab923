#pragma once
// Disabling and enabling the whole main window while the connect sequence runs, without
// touching the enabled state of its submenus' items.

class QWidget;

namespace core {

// Qt's QMenu copies its widget's enabled state onto its menu item at every change, so enabling
// the window again would enable every submenu item the game step had disabled.
void SetWindowInput(QWidget& window, bool enabled);

}  // namespace core
