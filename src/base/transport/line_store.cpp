#include "line_store.h"

#include "platform/ansi.h"

#include <algorithm>

namespace core {

LineStore::LineStore(qint64 lineLimit, qint64 charLimit)
    : m_lineLimit(lineLimit), m_charLimit(charLimit) {
    newChunk();
}

void LineStore::append(QStringView text) {
    if (text.isEmpty())
        return;
    const QByteArray bytes = platform::toAnsi(text);
    const char* const data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype pos = 0;
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && data[end] != '\n' && data[end] != '\r')
            ++end;
        m_chunks.back().bytes.append(data + pos, end - pos);
        m_endPos += end - pos;
        if (end == n)
            break;
        // Each piece is split on its own, as a text box inserting it would: a CR that ends one
        // piece and a LF that starts the next are two line ends.
        if (data[end] == '\r' && end + 1 < n && data[end + 1] == '\n') {
            startLine(kCrLf);
            pos = end + 2;
        } else {
            startLine(data[end] == '\r' ? kCr : kLf);
            pos = end + 1;
        }
    }
    while (lineCount() > 1 && ((m_lineLimit > 0 && lineCount() > m_lineLimit) ||
                               (m_charLimit > 0 && length() > m_charLimit)))
        dropOldest();
}

void LineStore::clear() {
    m_chunks.clear();
    m_skipped = 0;
    m_dropped = 0;
    // Absolute numbers go on, so that nothing held from before names a line of the new text.
    m_firstLine = m_endLine;
    m_endLine = m_firstLine + 1;
    m_firstPos = m_endPos + 1;
    m_endPos = m_firstPos;
    newChunk();
}

void LineStore::startLine(LineEnd endOfPrevious) {
    Chunk& chunk = m_chunks.back();
    chunk.starts.back() |= std::uint32_t(endOfPrevious) << kEndShift;
    chunk.bytes.append('\n');
    ++m_endPos;
    ++m_endLine;
    if (chunk.bytes.size() >= kChunkBytes) {
        newChunk();
        return;
    }
    chunk.starts.push_back(std::uint32_t(chunk.bytes.size()));
}

void LineStore::newChunk() {
    const bool filledOne = !m_chunks.empty();
    if (filledOne)
        m_chunks.back().starts.shrink_to_fit();
    Chunk& chunk = m_chunks.emplace_back();
    // A store that filled a chunk takes the next one whole. A new or emptied one grows as it
    // fills: most (a reply buffer between two queries) never hold more than a few lines, and
    // are made or emptied far more often than they fill a chunk.
    if (filledOne) {
        chunk.bytes.reserve(kChunkBytes + 1024);
        chunk.starts.reserve(1024);
    }
    chunk.starts.push_back(0);
    chunk.firstLine = m_endLine - 1;
    chunk.firstPos = m_endPos;
}

void LineStore::dropOldest() {
    const Chunk& first = m_chunks.front();
    m_firstPos += bytesOf(first, m_skipped).size() + 1;
    ++m_firstLine;
    ++m_dropped;
    if (++m_skipped == first.starts.size()) {
        m_chunks.pop_front();
        m_skipped = 0;
    }
}

std::size_t LineStore::chunkIndexOfLine(qint64 line) const {
    const auto after =
        std::upper_bound(m_chunks.begin(), m_chunks.end(), line,
                         [](qint64 value, const Chunk& chunk) { return value < chunk.firstLine; });
    return std::size_t(std::max<std::ptrdiff_t>(0, after - m_chunks.begin() - 1));
}

QByteArrayView LineStore::bytesOf(const Chunk& chunk, std::size_t index) {
    const qsizetype begin = offsetOf(chunk.starts[index]);
    const qsizetype end = index + 1 < chunk.starts.size()
                              ? qsizetype(offsetOf(chunk.starts[index + 1])) - 1
                              : chunk.bytes.size() - (lineEnd(chunk, index) == kNone ? 0 : 1);
    return QByteArrayView(chunk.bytes).sliced(begin, end - begin);
}

QByteArrayView LineStore::lineBytes(qint64 line) const {
    const Chunk& chunk = chunkOfLine(line);
    return bytesOf(chunk, std::size_t(line - chunk.firstLine));
}

QString LineStore::lineText(qint64 line) const {
    return platform::fromAnsi(lineBytes(line));
}

qint64 LineStore::lineStart(qint64 line) const {
    const Chunk& chunk = chunkOfLine(line);
    return chunk.firstPos + offsetOf(chunk.starts[std::size_t(line - chunk.firstLine)]);
}

qint64 LineStore::lineAt(qint64 position) const {
    position = std::clamp(position, m_firstPos, m_endPos);
    const auto after =
        std::upper_bound(m_chunks.begin(), m_chunks.end(), position,
                         [](qint64 value, const Chunk& chunk) { return value < chunk.firstPos; });
    const Chunk& chunk = after == m_chunks.begin() ? m_chunks.front() : *(after - 1);
    const std::uint32_t offset = std::uint32_t(position - chunk.firstPos);
    const auto line = std::upper_bound(
        chunk.starts.begin(), chunk.starts.end(), offset,
        [](std::uint32_t value, std::uint32_t start) { return value < offsetOf(start); });
    const qint64 index = std::max<qint64>(0, line - chunk.starts.begin() - 1);
    return std::max(m_firstLine, chunk.firstLine + index);
}

QString LineStore::plainMid(qint64 from, qint64 to) const {
    from = std::clamp(from, m_firstPos, m_endPos);
    to = std::clamp(to, from, m_endPos);
    QByteArray bytes;
    bytes.reserve(to - from);
    for (std::size_t i = chunkIndexOfLine(lineAt(from)); i < m_chunks.size() && from < to; ++i) {
        const Chunk& chunk = m_chunks[i];
        const qint64 begin = from - chunk.firstPos;
        const qint64 end = std::min<qint64>(to - chunk.firstPos, chunk.bytes.size());
        if (end > begin) {
            bytes.append(chunk.bytes.constData() + begin, end - begin);
            from += end - begin;
        }
    }
    return platform::fromAnsi(bytes);
}

QByteArray LineStore::ansiText(QByteArrayView lineEnd) const {
    QByteArray bytes;
    bytes.reserve(length() + (lineCount() - 1) * (lineEnd.size() - 1));
    for (std::size_t c = 0; c < m_chunks.size(); ++c) {
        const Chunk& chunk = m_chunks[c];
        QByteArrayView rest =
            QByteArrayView(chunk.bytes).sliced(c == 0 ? offsetOf(chunk.starts[m_skipped]) : 0);
        for (qsizetype lf = rest.indexOf('\n'); lf >= 0; lf = rest.indexOf('\n')) {
            bytes.append(rest.first(lf));
            bytes.append(lineEnd);
            rest = rest.sliced(lf + 1);
        }
        bytes.append(rest);
    }
    return bytes;
}

QString LineStore::text() const {
    QByteArray bytes;
    bytes.reserve(length() + lineCount());
    for (std::size_t c = 0; c < m_chunks.size(); ++c) {
        const Chunk& chunk = m_chunks[c];
        for (std::size_t i = c == 0 ? m_skipped : 0; i < chunk.starts.size(); ++i) {
            bytes.append(bytesOf(chunk, i));
            switch (lineEnd(chunk, i)) {
                case kNone:
                    break;
                case kLf:
                    bytes.append('\n');
                    break;
                case kCr:
                    bytes.append('\r');
                    break;
                case kCrLf:
                    bytes.append("\r\n", 2);
                    break;
            }
        }
    }
    return platform::fromAnsi(bytes);
}

}  // namespace core
