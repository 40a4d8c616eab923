#pragma once
// The main window's map buttons, announced in game before they run, and its query buttons,
// whose replies the console shows.

#include "core/commands/command_controls.h"

#include <QObject>

namespace core {

class ServerCommands : public QObject {
public:
    // A child of the main window, connected to its buttons.
    explicit ServerCommands(const CommandControls& main);

    void cmdRestartMap_Click();
    void cmdFastRestartMap_Click();
    void cmdMapRotate_Click();
    void cmdServerInfo_Click();
    void cmdStatus_Click();
    void cmdSystemInfo_Click();

private:
    void query(const QString& command);

    const CommandControls m_main;
};

}  // namespace core
