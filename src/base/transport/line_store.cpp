#include "line_store.h"

#include "platform/ansi.h"

#include <algorithm>
#include <atomic>

namespace base {

namespace {

std::uint64_t nextIdentity() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// The bytes from a position within the text on, as far as they lie in one of the pieces (the
// store's chunks or a snapshot's), each with its bytes and the absolute position of its first.
template <typename Pieces>
QByteArrayView bytesFromPieces(const Pieces& pieces, qint64 position) {
    const auto after =
        std::upper_bound(pieces.begin(), pieces.end(), position,
                         [](qint64 value, const auto& piece) { return value < piece.firstPos; });
    std::size_t index = std::size_t(std::max<std::ptrdiff_t>(0, after - pieces.begin() - 1));
    // A chunk that the text's end has only just reached holds nothing yet.
    while (index + 1 < pieces.size() &&
           position - pieces[index].firstPos >= pieces[index].bytes.size())
        ++index;
    const auto& piece = pieces[index];
    const qint64 offset = std::min<qint64>(position - piece.firstPos, piece.bytes.size());
    return QByteArrayView(piece.bytes).sliced(offset);
}

}  // namespace

LineStore::LineStore(qint64 lineLimit, qint64 charLimit)
    : m_lineLimit(lineLimit), m_charLimit(charLimit), m_identity(nextIdentity()) {
    newChunk();
}

void LineStore::append(QStringView text) {
    if (!text.isEmpty())
        appendAnsi(platform::toAnsi(text));
}

void LineStore::appendAnsi(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return;
    const char* const data = bytes.data();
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
    // A growing store gives back the room its line index did not use. At the bound, where a
    // chunk goes for each that comes, the index keeps its room for the chunk made of it later:
    // no allocation of a kilobyte or more on the way of a datagram, which would have the
    // allocator sweep up every small block freed since its last sweep.
    const bool filledOne = !m_chunks.empty();
    if (filledOne && !m_spare)
        m_chunks.back().starts.shrink_to_fit();
    Chunk& chunk = m_chunks.emplace_back();
    if (m_spare) {
        // The memory of the chunk the bound dropped last, already the process's own.
        chunk.bytes = std::move(m_spare->bytes);
        chunk.bytes.resize(0);
        chunk.starts = std::move(m_spare->starts);
        chunk.starts.clear();
        m_spare.reset();
    }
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
        // Kept for the next chunk: at the bound a chunk goes for every one that comes, and a
        // fresh 64 KiB each time would have the system take memory back and fault it in again
        // (milliseconds of the thread's own time when a page fault meets a machine short of
        // memory).
        m_spare = std::move(m_chunks.front());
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

std::size_t LineStore::chunkIndexOfPosition(qint64 position) const {
    const auto after =
        std::upper_bound(m_chunks.begin(), m_chunks.end(), position,
                         [](qint64 value, const Chunk& chunk) { return value < chunk.firstPos; });
    return std::size_t(std::max<std::ptrdiff_t>(0, after - m_chunks.begin() - 1));
}

QByteArrayView LineStore::bytesFrom(qint64 position) const {
    return bytesFromPieces(m_chunks, std::clamp(position, m_firstPos, m_endPos));
}

LineSnapshot LineStore::snapshot() const {
    LineSnapshot shot;
    shot.m_pieces.reserve(m_chunks.size());
    // Copies of the chunks' arrays share their bytes: the store's next append to its last chunk
    // finds it shared and writes into a copy of its own.
    for (const Chunk& chunk : m_chunks)
        shot.m_pieces.push_back({chunk.bytes, chunk.firstPos});
    shot.m_firstPos = m_firstPos;
    shot.m_endPos = m_endPos;
    shot.m_firstLine = m_firstLine;
    shot.m_identity = m_identity;
    return shot;
}

QByteArrayView LineSnapshot::bytesFrom(qint64 position) const {
    if (m_pieces.empty())
        return {};
    return bytesFromPieces(m_pieces, std::clamp(position, m_firstPos, m_endPos));
}

qint64 LineStore::lineAt(qint64 position) const {
    position = std::clamp(position, m_firstPos, m_endPos);
    const Chunk& chunk = m_chunks[chunkIndexOfPosition(position)];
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

QByteArray LineStore::ansiMid(qint64 from, qint64 to, QByteArrayView lineEnd) const {
    from = std::clamp(from, m_firstPos, m_endPos);
    to = std::clamp(to, from, m_endPos);
    QByteArray bytes;
    if (from == to)
        return bytes;
    bytes.reserve(to - from + (lineAt(to) - lineAt(from)) * (lineEnd.size() - 1));
    for (std::size_t c = chunkIndexOfLine(lineAt(from)); c < m_chunks.size() && from < to; ++c) {
        const Chunk& chunk = m_chunks[c];
        const qint64 begin = from - chunk.firstPos;
        const qint64 end = std::min<qint64>(to - chunk.firstPos, chunk.bytes.size());
        if (end <= begin)
            continue;
        QByteArrayView rest = QByteArrayView(chunk.bytes).sliced(begin, end - begin);
        from += rest.size();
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

}  // namespace base
