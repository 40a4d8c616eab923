#pragma once
// Reading, appending to and testing whole text files; the failures show English message boxes.

#include <QString>

class QFile;

namespace platform {
class Dialogs;
}

namespace base {

// True when the file at the path exists (whatever its size); false for a missing file or folder
// and for an empty path.
bool FileExists(const QString& path);
// The whole file; "" with a box when it is missing or cannot be read.
QString LoadTextFile(platform::Dialogs& dialogs, const QString& path);
// Opens the file to be read, as LoadTextFile does; false, with its box, when it is missing or
// cannot be opened. For a reader that takes a long file a piece at a time.
bool OpenTextFile(platform::Dialogs& dialogs, QFile& file);
// The box of LoadTextFile and AppendTextFile for a file that could not be read or written.
void ShowFileFailure(platform::Dialogs& dialogs, const QFile& file);
// Appends the text and CR LF (the file is created when its folder exists); a box on failure.
void AppendTextFile(platform::Dialogs& dialogs, const QString& text, const QString& path);

}  // namespace base
