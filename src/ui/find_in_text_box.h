#pragma once
// FindInTextBox: the console search window's Search, run over a text box. Selects the
// occurrence found and tells the admin in a box when a whole word was asked for and none came.

#include <QString>

namespace platform {
struct Services;
}

namespace ui {

class ConsoleBox;

// start is 0-based. Returns 0 when nothing was selected, otherwise the 1-based position of the
// occurrence plus the length of text (the start for a search that goes on after it).
qint64 FindInTextBox(ConsoleBox* box, qint64 start, const QString& text, bool matchCase,
                     bool wholeWord, platform::Services& services);

}  // namespace ui
