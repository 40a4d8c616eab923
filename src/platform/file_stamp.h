#pragma once
// What tells one version of a file from the next without reading it: its size, modification time
// and inode. A file read again only when its stamp changed costs a stat while it stays the same.

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {

struct FileStamp {
    std::int64_t size = -1;
    std::int64_t mtimeSec = 0;
    std::int64_t mtimeNsec = 0;
    std::uint64_t inode = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file; none when it is missing or is no regular file.
std::optional<FileStamp> StampOf(const QString& file);

}  // namespace platform
