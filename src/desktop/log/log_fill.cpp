#include "log_fill.h"

#include "base/helpers/text_file.h"
#include "base/transport/line_store.h"

namespace desktop {

bool LogFill::start(platform::Dialogs& dialogs, const QString& path) {
    stop();
    auto file = std::make_unique<QFile>(path);
    // A box (the file cannot be opened) lets other events run: a fill started meanwhile stays.
    if (!base::OpenTextFile(dialogs, *file))
        return false;
    m_file = std::move(file);
    return true;
}

bool LogFill::readSlice(platform::Dialogs& dialogs) {
    if (!filling())
        return false;
    const qsizetype held = m_heldCr ? 1 : 0;
    m_slice.reserve(kSliceBytes + 1);
    m_slice.resize(held + kSliceBytes);
    if (held)
        m_slice[0] = '\r';
    const qint64 read = m_file->read(m_slice.data() + held, kSliceBytes);
    if (read < 0) {
        m_store.appendAnsi(QByteArrayView(m_slice).first(held));
        // The fill has ended before the box, which lets other events run, a new fill too.
        const std::unique_ptr<QFile> failed = std::move(m_file);
        stop();
        base::ShowFileFailure(dialogs, *failed);
        return false;
    }
    // A short read is not taken for the end on its own: a file may give less than asked before it.
    const bool end = read == 0 || (read < kSliceBytes && m_file->atEnd());
    qsizetype size = held + qsizetype(read);
    m_heldCr = !end && m_slice[size - 1] == '\r';
    if (m_heldCr)
        --size;
    m_store.appendAnsi(QByteArrayView(m_slice).first(size));
    if (end)
        stop();
    return !end;
}

void LogFill::stop() {
    m_file.reset();
    m_heldCr = false;
    // A slice's memory is not kept for a fill that may never come.
    m_slice = QByteArray();
}

}  // namespace desktop
