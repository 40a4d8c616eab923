#pragma once
// Files replaced whole and atomically: the new text goes to a temporary file beside the old one,
// which then takes its name, so a reader sees the old file or the new one, never a part. The
// temporaries carry a name of their own, so that those an interrupted write left behind can be
// told from the admin's files and removed.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// Writes bytes as the whole content of path, keeping the permissions of the file it replaces
// (a symbolic link is followed). False, with the old file untouched, when it cannot be done.
bool ReplaceFile(const QString& path, const QByteArray& bytes);

// Hands one piece of the new content on; false when it could not be written.
using PieceWriter = std::function<bool(QByteArrayView)>;
// The same for a content handed over in pieces, so that a large one is never held whole: produce
// writes every piece, in order, through the writer it is given, and returns false to give up (on
// a failed piece, or a reason of its own), which leaves the old file untouched.
bool ReplaceFileInPieces(const QString& path,
                         const std::function<bool(const PieceWriter&)>& produce);

// The steps of a replacement, in order. A test that ends the program at one of them shows what a
// kill there leaves: the old file or the new one, and at most a temporary beside it.
enum class ReplaceStep { TemporaryMade, Written, Synced, Closed, Renamed };
// Called after each step while set; null (the program's state) calls nothing.
using ReplaceStepHook = void (*)(ReplaceStep);
void SetReplaceStepHook(ReplaceStepHook hook);

// What tells one version of a file from the next: a write changes its size or modification time,
// a replacement its inode.
struct FileIdentity {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    bool operator==(const FileIdentity&) const = default;
};
// Of the file at path (a symbolic link followed); none when there is none.
std::optional<FileIdentity> IdentityOf(const QString& path);

// What became of a replacement that keeps part of the old file.
enum class KeptReplace { Replaced, Failed, NotTheSame };
// Replaces the file at path, as ReplaceFileInPieces does, with its bytes [from, to) followed by
// what produce writes, when it is still the file of (its size, modification time and inode):
// the kept bytes are copied by the kernel, never through the program's memory, and a file
// system that shares extents shares them. NotTheSame, with nothing done, when path is another
// file by now or the range does not lie in it; Failed, with the old file untouched, when the
// replacement could not be done.
KeptReplace ReplaceFileKeeping(const QString& path, const FileIdentity& of, qint64 from, qint64 to,
                               const std::function<bool(const PieceWriter&)>& produce);

// Whether a file name is that of a replacement's temporary ("<name>.rezuv-tmp.XXXXXX").
bool IsReplacementTemporary(const QString& fileName);
// A template for mkstemp of a temporary beside path that the sweeps below know as the program's:
// for a file made whole some other way (the key file, linked under its name once written).
QByteArray TemporaryTemplate(const QString& path);

// Removes, anywhere under root, the temporaries that writes left behind when the program ended
// in the middle of them. Only those older than a minute count as left behind: a copy of the
// program that runs at the same time may be writing the newer ones. Returns how many went.
int RemoveStaleReplacements(const QString& root, const QDateTime& now);
// The same for the temporaries of the one file path, beside it ("<path>.rezuv-tmp.XXXXXX"); no
// other file of its folder is looked at.
int RemoveStaleReplacementsOf(const QString& path, const QDateTime& now);

}  // namespace platform
