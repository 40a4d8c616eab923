#pragma once
// A word list of the chat monitor (Badwords.lst, Advertising.lst) as the log reader uses it:
// read again only when the file changed (its size, modification time or inode), so an edited list
// applies from the next pass on while an unchanged one costs a stat.

#include "admin/model/chat/chat_actions.h"

#include "platform/file_stamp.h"

#include <QString>

#include <optional>

namespace admin::chat {

class WordListFile {
public:
    explicit WordListFile(QString path) : m_path(std::move(path)) {}

    // Looks at the file and reads it when it changed; a missing file is an empty list.
    void refresh();
    const WordEntries& entries() const { return m_entries; }
    // How often the file was read since the start.
    int reads() const { return m_reads; }

private:
    QString m_path;
    bool m_known = false;
    std::optional<platform::FileStamp> m_stamp;
    WordEntries m_entries;
    int m_reads = 0;
};

}  // namespace admin::chat
