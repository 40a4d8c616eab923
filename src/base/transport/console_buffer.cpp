#include "console_buffer.h"

namespace core {

void ConsoleBuffer::append(QStringView piece) {
    m_store.append(piece);
    // Anything but a reply between two datagrams means the next datagram starts a fresh row.
    m_replyOpenLine = false;
    if (m_onAppend)
        m_onAppend(piece);
}

void ConsoleBuffer::appendReply(QStringView cleaned) {
    QString added;
    // Unless the server cut the previous datagram inside a row, which this one carries on.
    if (!m_replyOpenLine) {
        added = QStringLiteral("\r\n");
        m_rowLength = 0;
    }
    added += brokenRows(cleaned);
    m_store.append(added);
    if (m_onAppend)
        m_onAppend(added);
    m_replyOpenLine = !cleaned.isEmpty() && !cleaned.endsWith(u'\n');
}

QString ConsoleBuffer::brokenRows(QStringView cleaned) {
    if (m_rowLimit <= 0)
        return cleaned.toString();
    QString rows;
    rows.reserve(cleaned.size() + 2);
    qsizetype pos = 0;
    while (pos < cleaned.size()) {
        const qsizetype lf = cleaned.indexOf(u'\n', pos);
        qsizetype end = lf < 0 ? cleaned.size() : lf;
        // The CR of a CR LF is the line end's, not the row's.
        if (lf >= 0 && end > pos && cleaned[end - 1] == u'\r')
            --end;
        while (m_rowLength + (end - pos) > m_rowLimit) {
            const qsizetype room = m_rowLimit - m_rowLength;
            rows += cleaned.mid(pos, room);
            rows += QLatin1String("\r\n");
            pos += room;
            m_rowLength = 0;
        }
        m_rowLength += end - pos;
        if (lf < 0) {
            rows += cleaned.mid(pos);
            break;
        }
        rows += cleaned.mid(pos, lf + 1 - pos);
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

}  // namespace core
