#pragma once
// Reading, appending to and testing whole text files; the failures show English message boxes.

#include <QString>

namespace platform {
class Dialogs;
}

namespace base {

// True when the file at the path exists (whatever its size); false for a missing file or folder
// and for an empty path.
bool FileExists(const QString& path);
// The whole file; "" with a box when it is missing or cannot be read.
QString LoadTextFile(platform::Dialogs& dialogs, const QString& path);
// Appends the text and CR LF (the file is created when its folder exists); a box on failure.
void AppendTextFile(platform::Dialogs& dialogs, const QString& text, const QString& path);

}  // namespace base
