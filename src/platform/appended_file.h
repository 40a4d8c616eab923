#pragma once
// A file one process appends records to while another takes them away (the UCON client's chat
// log): every append goes whole into the file that has the name at that moment, and a take gets
// each record exactly once, also those appended while it runs.
//
// The writer opens the file for each append, takes its lock and makes sure the name still leads
// to what it opened (else a take renamed it meanwhile, and it opens again). The taker renames the
// file, then takes the lock, so a writer that opened the old file has finished when it reads;
// the next append makes a fresh file.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace platform {

inline constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A writer opens the file again at most this often: each time means a take renamed the file
// between its open and its lock. A taker that takes back to back, on a loaded machine, can do that
// several times in a row, and a writer that gave up would lose its record; each try costs a few
// system calls.
inline constexpr int kAppendOpenAttempts = 256;

// Appends bytes to path, creating it with the permissions given when it is missing; false when it
// cannot be done (also once a take has renamed the file kAppendOpenAttempts times in a row).
bool AppendLocked(const QString& path, const QByteArray& bytes,
                  QFileDevice::Permissions created = kOwnerOnly);

enum class AppendResult {
    Appended,
    Full,   // the file already held limit bytes or more: nothing was appended
    Failed  // it could not be opened or written
};
// AppendLocked, unless the file already holds limit bytes: the size is read under the lock, so
// a take that empties the file in the meantime is seen.
AppendResult AppendLockedBelow(const QString& path, const QByteArray& bytes, qint64 limit,
                               QFileDevice::Permissions created = kOwnerOnly);

// Appends line (its own line end included) to a text file of lines, under the lock, creating the
// file (as QFile does, 0666 less the umask) when it is missing. The new line always starts a line
// of its own: what follows the file's last CR or LF (the part of a line a kill cut short) is
// removed first, so the file holds only whole lines, each as it was appended. False when it
// cannot be done.
bool AppendWholeLine(const QString& path, const QByteArray& line);

struct TakenFile {
    enum class State {
        Missing,     // no file: nothing to take
        Taken,       // bytes hold everything that was in it
        Unreadable,  // it is there but could not be read; it stays for the next take
    };
    State state = State::Missing;
    QByteArray bytes;
};

// Where a writer and a taker meet, for a test that places a take there or holds the taker: called
// in each of a writer's attempts after its open and before its lock, with the attempt's number
// from 0, and before each rename of a take. Null (the program's state) calls nothing; set before
// the threads that append and take start.
struct AppendSeams {
    void (*writerOpened)(int attempt) = nullptr;
    void (*takerRenames)() = nullptr;
};
void SetAppendSeams(AppendSeams seams);

// Takes the file's whole content and removes it. The file goes to "<path>.taken" while it is read;
// one left there by a take that could not finish is taken first, the file itself at the next take.
TakenFile TakeAppended(const QString& path);
// Removes the file and what a take left of it.
void RemoveAppended(const QString& path);

// The taker's side for a file that may hold more than one go should read: the file is taken as
// TakeAppended takes it, then handed out in shares of whole lines, each as large as asked, read
// from "<path>.taken" where it stays until its last line went. A share therefore costs what it
// holds, however much waits behind it; the next file is taken once this one is read through.
class AppendedLines {
public:
    explicit AppendedLines(QString path);
    ~AppendedLines();
    AppendedLines(const AppendedLines&) = delete;
    AppendedLines& operator=(const AppendedLines&) = delete;

    struct Share {
        QByteArray bytes;  // whole lines, each with its line end (the file's last may lack one)
        int lines = 0;
        // A file is there but could not be read; it stays for the next share.
        bool unreadable = false;
    };
    // At most maxLines lines and maxBytes bytes. A line longer than maxBytes is passed over
    // whole: no part of it ever comes out as a line of its own.
    Share next(int maxLines, qsizetype maxBytes);
    // Lines of a taken file wait.
    bool pending() const { return m_fd >= 0; }
    // Lets go of the file under way, which stays where it is (its owner removes it).
    void release();

private:
    enum class Taken { Taken, Nothing, Unreadable };
    Taken take();
    void finish();

    QString m_path;
    QByteArray m_taken;
    int m_fd = -1;
    qint64 m_offset = 0;
    // The start of an overlong line was passed over; the rest goes up to its line end.
    bool m_skipping = false;
};

}  // namespace platform
