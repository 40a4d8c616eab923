#pragma once
// The console logger's files, without widgets: the period and name the admin gives, where a log
// lives, writing a snapshot and listing the logs of Logs/Console.

#include "base/transport/line_store.h"
#include "platform/file_writer.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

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

// The snapshots of one console into its log. A snapshot is the console's text as it stands when
// taken, its lines shared with the console rather than copied, handed to a FileWriter that
// writes and syncs it apart from the event loop; each is a replacement of the file, so a kill
// leaves the old log or the new one. While the file is still the one the last snapshot wrote
// (its size, modification time and inode) and that snapshot's text still begins or lies inside
// the console's, the new log keeps what the old one holds of the console, copied by the kernel,
// and adds what the console gained: below the bound the whole old log, at the bound the old log
// without the lines the console dropped. Otherwise (the first snapshot, another log, a file
// changed under it, a console emptied or given a new text, or one that dropped more than the
// last snapshot held) the file is written whole. Either way it holds what WriteConsoleLog would
// write of the console's text at the snapshot.
//
// One snapshot is written at a time: one taken while another is being written waits, and a newer
// one takes its place, as each replaces the file whole. Going, the log hands the one still
// waiting to the writer, which writes it before the program ends.
class ConsoleLog {
public:
    // What became of a snapshot: written, or not (its path), on the event loop.
    using Written = std::function<void(const QString& path, bool written)>;

    explicit ConsoleLog(platform::FileWriter& writer, Written written = {});
    ~ConsoleLog();
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

    // Takes the console's text as it stands for the log at path and returns at once.
    void write(const QString& path, const base::LineStore& console);
    // A snapshot is being written or waits.
    bool writing() const { return m_writing; }

private:
    // What a snapshot of the console held, kept of the one last written.
    struct Held {
        QString path;
        std::uint64_t store = 0;
        qint64 first = 0;
        qint64 firstLine = 0;
        qint64 end = 0;
    };
    struct Waiting {
        QString path;
        base::LineSnapshot text;
    };
    void hand(Waiting snapshot, bool keepAllowed);
    void done(const Held& held, const platform::Replaced& result);

    platform::FileWriter& m_writer;
    Written m_written;
    // The snapshot last written and its file.
    std::optional<Held> m_last;
    std::optional<platform::FileIdentity> m_lastFile;
    bool m_writing = false;
    std::optional<Waiting> m_next;
    // Tells a done that comes after the log went.
    std::shared_ptr<ConsoleLog*> m_self;
};

// The names of the .log files in the folder, without ".log", sorted.
QStringList ListConsoleLogs(const QString& folder);

}  // namespace desktop
