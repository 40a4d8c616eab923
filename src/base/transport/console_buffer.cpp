#include "console_buffer.h"

namespace core {

void ConsoleBuffer::append(QStringView piece) {
    m_text.append(piece);
    // Anything but a reply between two datagrams means the next datagram starts a fresh row.
    m_replyOpenLine = false;
    if (m_onAppend)
        m_onAppend(piece);
}

void ConsoleBuffer::appendReply(QStringView cleaned) {
    const qsizetype start = m_text.size();
    // Unless the server cut the previous datagram inside a row, which this one carries on.
    if (!m_replyOpenLine) {
        m_text.append(QLatin1String("\r\n"));
        m_rowLength = 0;
    }
    appendRows(cleaned);
    if (m_onAppend)
        m_onAppend(QStringView(m_text).mid(start));
    m_replyOpenLine = !cleaned.isEmpty() && !cleaned.endsWith(u'\n');
}

void ConsoleBuffer::appendRows(QStringView cleaned) {
    if (m_rowLimit <= 0) {
        m_text.append(cleaned);
        return;
    }
    qsizetype pos = 0;
    while (pos < cleaned.size()) {
        const qsizetype lf = cleaned.indexOf(u'\n', pos);
        qsizetype end = lf < 0 ? cleaned.size() : lf;
        // The CR of a CR LF is the line end's, not the row's.
        if (lf >= 0 && end > pos && cleaned[end - 1] == u'\r')
            --end;
        while (m_rowLength + (end - pos) > m_rowLimit) {
            const qsizetype room = m_rowLimit - m_rowLength;
            m_text.append(cleaned.mid(pos, room));
            m_text.append(QLatin1String("\r\n"));
            pos += room;
            m_rowLength = 0;
        }
        m_rowLength += end - pos;
        if (lf < 0) {
            m_text.append(cleaned.mid(pos));
            return;
        }
        m_text.append(cleaned.mid(pos, lf + 1 - pos));
        m_rowLength = 0;
        pos = lf + 1;
    }
}

void ConsoleBuffer::setText(const QString& text) {
    m_text = text;
    m_replyOpenLine = false;
    if (m_onReset)
        m_onReset(m_text);
}

}  // namespace core
