#pragma once
// What the console logger and the console search need of the main window: its transport (for
// "status"), its console as the admin sees it, and the mark of the Logger menu item. The program
// hands the main window in; tests hand a simulated world.

#include "base/server_link.h"

#include <QString>

namespace base {
class LineStore;
}

namespace ui {
class ConsoleBox;
}

namespace desktop {

class ConsoleLink : public base::ServerLink {
public:
    // The console box itself (txtConsole): the search selects in it.
    virtual ui::ConsoleBox* consoleBox() = 0;
    // The console's text as shown, passwords masked, never ReplyBuffer's raw replies.
    virtual const base::LineStore& consoleText() = 0;
    // The Tag of Extra > Logger: "1" while the logger is open (shown or hidden), "0" after Close.
    virtual void setLoggerTag(const QString& tag) = 0;
};

}  // namespace desktop
