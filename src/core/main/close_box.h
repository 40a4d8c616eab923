#pragma once
// What the main window's close box does, by [Settings] MainCloseButtonFunction.

#include <QString>

namespace core {

enum class CloseBoxAction { HideToTray, EndProgram };

// "0" ends the program. "1", a missing or empty value, one that is not a number, and any other
// number hide the window: only the one value the preferences write for it ends the program.
CloseBoxAction CloseBoxActionFor(const QString& stored);

}  // namespace core
