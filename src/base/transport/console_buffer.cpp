#include "console_buffer.h"

#include "platform/ansi.h"

#include <QVarLengthArray>

namespace base {

namespace {

constexpr QByteArrayView kLineEnd = "\r\n";

}  // namespace

void ConsoleBuffer::append(QStringView piece) {
    const QByteArray bytes = platform::toAnsi(piece);
    m_store.appendAnsi(bytes);
    // Anything but a reply between two datagrams means the next datagram starts a fresh row.
    m_replyOpenLine = false;
    if (m_onAppend)
        m_onAppend(bytes);
}

void ConsoleBuffer::appendReply(QStringView cleaned) {
    appendReplyAnsi(platform::toAnsi(cleaned));
}

void ConsoleBuffer::appendReplyAnsi(QByteArrayView cleaned) {
    // Unless the server cut the previous datagram inside a row, which this one carries on.
    const bool joined = m_replyOpenLine;
    if (!joined)
        m_rowLength = 0;
    QByteArray broken;
    const QByteArrayView rows = rowsOf(cleaned, broken);
    // The line end and the rows as one piece, on the stack for a datagram of usual size.
    QVarLengthArray<char, 2048> added;
    if (!joined) {
        added.append(kLineEnd.data(), kLineEnd.size());
        added.append(rows.data(), rows.size());
    }
    const QByteArrayView piece = joined ? rows : QByteArrayView(added.data(), added.size());
    m_store.appendAnsi(piece);
    if (m_onAppend)
        m_onAppend(piece);
    m_replyOpenLine = !cleaned.isEmpty() && !cleaned.endsWith('\n');
}

QByteArrayView ConsoleBuffer::rowsOf(QByteArrayView cleaned, QByteArray& storage) {
    if (m_rowLimit <= 0)
        return cleaned;
    // Most replies have no row near the limit: they stand as they came.
    qsizetype length = m_rowLength;
    for (qsizetype pos = 0; pos < cleaned.size();) {
        const qsizetype lf = cleaned.indexOf('\n', pos);
        qsizetype end = lf < 0 ? cleaned.size() : lf;
        if (lf >= 0 && end > pos && cleaned[end - 1] == '\r')
            --end;
        if (length + (end - pos) > m_rowLimit) {
            storage = brokenRows(cleaned);
            return storage;
        }
        if (lf < 0) {
            length += end - pos;
            break;
        }
        length = 0;
        pos = lf + 1;
    }
    m_rowLength = length;
    return cleaned;
}

QByteArray ConsoleBuffer::brokenRows(QByteArrayView cleaned) {
    QByteArray rows;
    rows.reserve(cleaned.size() + 2);
    qsizetype pos = 0;
    while (pos < cleaned.size()) {
        const qsizetype lf = cleaned.indexOf('\n', pos);
        qsizetype end = lf < 0 ? cleaned.size() : lf;
        // The CR of a CR LF is the line end's, not the row's.
        if (lf >= 0 && end > pos && cleaned[end - 1] == '\r')
            --end;
        while (m_rowLength + (end - pos) > m_rowLimit) {
            const qsizetype room = m_rowLimit - m_rowLength;
            rows.append(cleaned.sliced(pos, room));
            rows.append(kLineEnd);
            pos += room;
            m_rowLength = 0;
        }
        m_rowLength += end - pos;
        if (lf < 0) {
            rows.append(cleaned.sliced(pos));
            break;
        }
        rows.append(cleaned.sliced(pos, lf + 1 - pos));
        m_rowLength = 0;
        pos = lf + 1;
    }
    return rows;
}

void ConsoleBuffer::setText(QStringView text) {
    m_store.clear();
    m_store.append(text);
    m_replyOpenLine = false;
    if (m_onReset)
        m_onReset(text.toString());
}

}  // namespace base
