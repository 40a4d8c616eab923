#pragma once
// A log read into a LineStore a slice at a time, so that a window shows a long log without
// waiting for it: a slice is at most kSliceBytes of the file, line end or not, so a line longer
// than a slice comes in pieces and stays one line. The store keeps the file's bytes as they are
// (Windows-1252).

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace base {
class LineStore;
}

namespace platform {
class Dialogs;
}

namespace desktop {

class LogFill {
public:
    static constexpr qint64 kSliceBytes = 1 << 20;

    explicit LogFill(base::LineStore& store) : m_store(store) {}

    // Opens the file to be read in after what the store holds; false, with LoadTextFile's box,
    // when it is missing or cannot be opened. A fill under way ends first.
    bool start(platform::Dialogs& dialogs, const QString& path);
    // The next slice into the store; false once the whole file is in it, or when the file could
    // not be read further (LoadTextFile's box; what was read stays).
    bool readSlice(platform::Dialogs& dialogs);
    bool filling() const { return m_file != nullptr; }
    // Ends a fill under way; what was read stays.
    void stop();

private:
    base::LineStore& m_store;
    // Open while a fill is under way.
    std::unique_ptr<QFile> m_file;
    QByteArray m_slice;
    // The store splits each piece on its own: a CR that ends a slice waits for the next, so that
    // a CR LF cut between two stays one line end.
    bool m_heldCr = false;
};

}  // namespace desktop
