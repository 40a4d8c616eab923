/*
 * Rebuilds the entries when the file's stamp differs, taking the stamp before the read so that a
 * write during it can still show next time.
 */
#include "word_list_file.h"

#include "base/helpers/list_file.h"

namespace admin::chat {

void WordListFile::refresh() {
    const std::optional<platform::FileStamp> stamp = platform::StampOf(m_path);
    // Without m_known, a first call on a missing file would match the empty m_stamp and pass as
    // unchanged.
    if (m_known && stamp == m_stamp)
        return;
    QStringList entries;
    if (stamp) {
        base::LoadListFromFile(m_path, entries);
        ++m_reads;
    }
    m_entries = WordEntries(std::move(entries));
    m_stamp = stamp;
    m_known = true;
}

}  // namespace admin::chat
