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
    if (m_replyOpenLine) {
        // The server cut the previous datagram inside a row; this one carries the rest of it.
        m_text.append(cleaned);
        if (m_onAppend)
            m_onAppend(cleaned);
    } else {
        const qsizetype start = m_text.size();
        m_text.append(QLatin1String("\r\n"));
        m_text.append(cleaned);
        if (m_onAppend)
            m_onAppend(QStringView(m_text).mid(start));
    }
    m_replyOpenLine = !cleaned.isEmpty() && !cleaned.endsWith(u'\n');
}

void ConsoleBuffer::setText(const QString& text) {
    m_text = text;
    m_replyOpenLine = false;
    if (m_onReset)
        m_onReset(m_text);
}

}  // namespace core
