#include "list_file_saves.h"

#include "base/helpers/list_file.h"
#include "platform/file_writer.h"

namespace base {

ListFileSaves::ListFileSaves(platform::FileWriter& writer, QString path)
    : m_writer(writer), m_path(std::move(path)), m_self(std::make_shared<ListFileSaves*>(this)) {}

ListFileSaves::~ListFileSaves() {
    if (m_waiting)
        handOver(false);
}

void ListFileSaves::save(const QStringList& items) {
    if (m_path.isEmpty())
        return;
    m_latest = items;
    if (m_writing) {
        m_waiting = true;
        return;
    }
    handOver(true);
}

void ListFileSaves::handOver(bool toldBack) {
    m_writing = true;
    m_waiting = false;
    platform::Replacement job;
    job.path = m_path;
    // The list itself, shared with the window's until the window changes it: the writer reads
    // what was handed over, never the list the window goes on changing.
    job.whole = [items = *m_latest](const platform::PieceWriter& write) {
        return WriteListFile(items, write);
    };
    platform::FileWriter::Done done;
    if (toldBack) {
        done = [self = std::weak_ptr<ListFileSaves*>(m_self)](const platform::Replaced&) {
            if (const std::shared_ptr<ListFileSaves*> saves = self.lock())
                (*saves)->written();
        };
    }
    m_writer.replace(std::move(job), std::move(done));
}

void ListFileSaves::written() {
    m_writing = false;
    if (m_waiting)
        handOver(true);
    else
        m_latest.reset();
}

}  // namespace base
