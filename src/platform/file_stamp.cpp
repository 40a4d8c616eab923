/*
 * Takes a file's stamp from a single stat, so a symbolic link yields the stamp of its target.
 */
#include "file_stamp.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

std::optional<FileStamp> StampOf(const QString& file) {
    struct stat st {};
    // Every stat failure, not just a missing file, gives none.
    if (::stat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileStamp{
        static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
        static_cast<std::int64_t>(st.st_mtim.tv_nsec), static_cast<std::uint64_t>(st.st_ino)};
}

}  // namespace platform
