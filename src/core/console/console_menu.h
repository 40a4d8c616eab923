#pragma once
// The console's Clear button and the Console menu's colour, copy, clear and select-all items.

#include "core/console/console_controls.h"

#include <QObject>

namespace core {

class ConsoleMenu : public QObject {
public:
    // A child of the main window, connected to its button and menu items.
    explicit ConsoleMenu(const ConsoleControls& main);

    void cmdConsoleClear_Click();
    void mnuConsoleClear_Click();
    void mnuConsoleColorChange_Click();
    void mnuConsoleColorDefault_Click();
    void mnuConsoleCopy_Click();
    void mnuConsoleSelectAll_Click();

private:
    // Whether the console has, or last had, the focus in the main window.
    bool consoleActive() const;

    const ConsoleControls m_main;
};

}  // namespace core
