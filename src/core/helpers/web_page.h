#pragma once
// Opening a web page in the desktop's browser, or saying in one box why it was not.

#include <QString>

namespace platform {
struct Services;
}

namespace core {

// Opens an http or https address (trimmed of blanks) in the browser, through xdg-open where it
// is installed (whose failure, no browser to take the page, comes back later), else through Qt.
// Any other address is not opened. What failed is said in a box.
void OpenWebPage(platform::Services& services, const QString& address);

}  // namespace core
