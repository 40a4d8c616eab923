#pragma once
// The names of the simulated players, read from a file the tester writes: UTF-8, one name a
// line, in slot order. The names go on the wire in Windows-1252, as the games' names do.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace simserver {

// The Quake-3 engine keeps a name in 32 bytes with its terminator, and a server at most 64
// clients.
inline constexpr int kLongestPlayerName = 31;
inline constexpr int kMostPlayerNames = 64;
inline constexpr qsizetype kPlayerNamesFileLimit = 16 * 1024;

// The names of the file's text; false, with a message that names the line, when a line is not
// UTF-8, is empty, is longer than a name can be, holds a control character or one Windows-1252
// lacks, or when there are too many. A CR before the line feed and a byte order mark are read
// past.
bool ParsePlayerNames(const QByteArray& text, QStringList* names, QString* error);
// The same for a file, which may be no larger than kPlayerNamesFileLimit.
bool ReadPlayerNamesFile(const QString& path, QStringList* names, QString* error);

}  // namespace simserver
