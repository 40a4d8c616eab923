#pragma once
// The console logger's files, without widgets: the period and name the admin gives, where a log
// lives, writing a snapshot and listing the logs of Logs/Console.

#include "platform/file_replace.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace base {
class LineStore;
}

namespace platform {
class ProgramFolder;
}

namespace desktop {

inline constexpr int kLogSecondsMax = 86400;

// The period of the Seconds box: a whole number of seconds from 1 to a day; nothing otherwise.
std::optional<int> ParseLogSeconds(const QString& text);

// A log name is a plain file name: not empty, no folder part, no "..", no control character,
// so a snapshot can only ever land in Logs/Console.
bool IsPlainLogName(const QString& name);

// <program folder>/Logs/Console and the log of that name in it.
QString ConsoleLogFolder(const platform::ProgramFolder& folder);
QString ConsoleLogPath(const platform::ProgramFolder& folder, const QString& name);

// Replaces the file at path, at once and whole, with the text as Windows-1252, CR LF line ends
// and one line end after it. False, with the old file untouched, when it cannot be written.
bool WriteConsoleLog(const QString& path, const QString& text);
// The same for a text already in Windows-1252 with CR LF line ends.
bool WriteConsoleLog(const QString& path, QByteArray fileText);

// The snapshots of one console into its log, each costing the program what changed since the one
// before, and each a replacement of the file: a kill leaves the old log or the new one.
// While the file is still the one the last snapshot wrote (its size, modification time and
// inode) and the console still holds everything from where that snapshot ended, the new log is
// the old one, copied by the kernel, with what the console gained in place of its last line end,
// also once the console is at its bound and drops its oldest lines: the file keeps the lines the
// console dropped, as the log of a console without a bound would, and holds what WriteConsoleLog
// writes of every line shown since the file was last written whole. The file is written whole, as
// WriteConsoleLog of the console's text, for the first snapshot, another log, a file changed under
// it, a console emptied or given a new text, and a console that dropped lines no snapshot had
// written.
class ConsoleLog {
public:
    bool write(const QString& path, const base::LineStore& console);

private:
    struct Written {
        QString path;
        std::uint64_t store = 0;
        qint64 end = 0;
        platform::FileIdentity file;
    };
    // Whether the file at path is the one last written of this console, and the console still
    // holds all it gained since.
    bool appendable(const QString& path, const base::LineStore& console) const;

    std::optional<Written> m_last;
};

// The names of the .log files in the folder, without ".log", sorted.
QStringList ListConsoleLogs(const QString& folder);

}  // namespace desktop
