#pragma once
// Opening a web page in the desktop's browser.

#include <QString>

namespace core {

// Opens an http or https address (trimmed of blanks) in the browser. Any other address is not
// opened; false then, and when the desktop cannot open it.
bool OpenWebPage(const QString& address);

}  // namespace core
