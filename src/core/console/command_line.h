#pragma once
// The console's command line cbCommand: Enter carries out the line typed, either one of the
// program's own slash commands or an rcon command sent as it stands, and keeps it in the
// command history (the list and Logs/Console/Commands.log).

#include "core/console/console_controls.h"
#include "core/console/console_hooks.h"
#include "core/console/slash_commands.h"

#include <QObject>

namespace core {

class CommandLine : public QObject {
public:
    // A child of the main window; catches Enter on cbCommand and its edit field.
    CommandLine(const ConsoleControls& main, ConsoleHooks hooks);

    // The KeyDown of cbCommand with a Qt key: only Return and Enter do anything.
    void cbCommand_KeyDown(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void carryOut(const QString& line);
    // False when the main window is gone or the program is ending.
    bool run(SlashCommand command);
    void showCredits();
    void hideWindow();

    const ConsoleControls m_main;
    ConsoleHooks m_hooks;
};

}  // namespace core
