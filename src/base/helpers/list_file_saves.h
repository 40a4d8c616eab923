#pragma once
// One list file's saves for a list a window must not wait to write (Kick Center's Bans.lst,
// hundreds of thousands of names): each save hands the whole list to the program's FileWriter,
// which writes it apart from the event loop, kill-safe, one at a time in the order saved. While
// one is written the newest list waits, and an older one still waiting is passed over. Until the
// last list saved is on disk, a reader takes that list from here, as the file will hold it, so
// no read waits for the writer nor sees the file it is about to replace.

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace platform {
class FileWriter;
}

namespace base {

class ListFileSaves {
public:
    // An empty path saves nothing.
    ListFileSaves(platform::FileWriter& writer, QString path);
    // The list still waiting is handed over: the writer writes it before the program ends.
    ~ListFileSaves();
    ListFileSaves(const ListFileSaves&) = delete;
    ListFileSaves& operator=(const ListFileSaves&) = delete;

    const QString& path() const { return m_path; }
    void save(const QStringList& items);
    // The last list saved, until its write has ended; null when none is on its way. A write that
    // failed leaves the file as it was, and the file is the list again.
    const QStringList* onItsWay() const { return m_latest ? &*m_latest : nullptr; }

private:
    void handOver(bool toldBack);
    void written();

    platform::FileWriter& m_writer;
    QString m_path;
    std::optional<QStringList> m_latest;
    // A list is with the writer, and the newest one is not yet.
    bool m_writing = false;
    bool m_waiting = false;
    // What a write's end told back reaches, for as long as this lives.
    std::shared_ptr<ListFileSaves*> m_self;
};

}  // namespace base
