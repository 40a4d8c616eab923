#pragma once
// Files replaced apart from the event loop: a replacement is handed over as a job and the caller
// goes on at once; the writing and the sync happen elsewhere, and what became of it comes back
// as a call on the event loop. The program's logic stays on the event loop: a job only writes
// what its functions produce from data handed over with it (a snapshot, never a live object).

#include "file_replace.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform {

// One replacement of the file at path, kill-safe as ReplaceFileInPieces.
struct Replacement {
    QString path;
    // Where set and the file at path is still that file: its bytes [from, to) first, copied by
    // the kernel, then what tail writes. Otherwise (not set, or the file changed) the content is
    // what whole writes.
    struct Keep {
        FileIdentity of;
        qint64 from = 0;
        qint64 to = 0;
    };
    std::optional<Keep> keep;
    std::function<bool(const PieceWriter&)> tail;
    std::function<bool(const PieceWriter&)> whole;
};

struct Replaced {
    bool written = false;
    // The old file's bytes were kept.
    bool kept = false;
    // The bytes the job's functions wrote (the kernel's copy not counted).
    qint64 bytesHanded = 0;
    // The old file's bytes that went into the new one, copied by the kernel (through a buffer
    // only where the file system cannot copy).
    qint64 bytesKept = 0;
    // The new file's, once written.
    std::optional<FileIdentity> file;
};

// Does the job where it is called: what every writer does with a job, at its own time.
Replaced RunReplacement(const Replacement& job);

class FileWriter {
public:
    using Done = std::function<void(const Replaced&)>;

    virtual ~FileWriter() = default;

    // Hands the job over and returns at once. Jobs are done one at a time in the order handed
    // over; done (may be empty) is called on the event loop after its job, in the same order.
    virtual void replace(Replacement job, Done done) = 0;
};

}  // namespace platform
