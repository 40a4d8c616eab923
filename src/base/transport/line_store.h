#pragma once
// A long text kept compactly as lines: one byte a character (the wire's code page), in chunks of
// about 64 KiB with an index of line starts, so that a console of a million lines costs little
// more than its characters. Lines are split where a text box splits them (CR LF, CR or LF alone)
// and each line remembers its own line end, so the exact text comes back too. With a bound the
// oldest lines go as new ones come, in constant time a line.
//
// Lines and positions have two numberings: kept (0 = the oldest line or character still kept)
// and absolute (counted since the store was made, never reused), which lets a view hold on to a
// place while older lines are dropped. A position counts characters as a text box does: a line
// end is one character.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace base {

// The kept text of a LineStore as it stood when taken (LineStore::snapshot): the store's chunks
// shared, not copied, so taking one costs a reference a chunk whatever the text's size, and what
// the store appends or drops afterwards leaves it as it was (the store writes only into a chunk
// no snapshot shares). Being read-only, it may be read on another thread while the store goes on.
class LineSnapshot {
public:
    LineSnapshot() = default;

    // Absolute numbers, as the store had them.
    qint64 firstPosition() const { return m_firstPos; }
    qint64 endPosition() const { return m_endPos; }
    qint64 firstLine() const { return m_firstLine; }
    std::uint64_t identity() const { return m_identity; }

    // As LineStore::bytesFrom: the bytes from an absolute position on, as far as they lie in one
    // piece of memory (at least one byte unless the position is the end), each line end a LF.
    QByteArrayView bytesFrom(qint64 position) const;

private:
    friend class LineStore;
    struct Piece {
        QByteArray bytes;
        qint64 firstPos = 0;
    };
    std::vector<Piece> m_pieces;
    qint64 m_firstPos = 0;
    qint64 m_endPos = 0;
    qint64 m_firstLine = 0;
    std::uint64_t m_identity = 0;
};

class LineStore {
public:
    // lineLimit and charLimit 0: no bound. charLimit counts the characters of the text as a
    // text box holds it.
    explicit LineStore(qint64 lineLimit = 0, qint64 charLimit = 0);

    void append(QStringView text);
    // The same of a text in the code page's bytes.
    void appendAnsi(QByteArrayView bytes);
    void clear();

    bool isEmpty() const { return length() == 0; }
    // A text always has one line, the empty text too.
    qint64 lineCount() const { return m_endLine - m_firstLine; }
    // The text box's length: the characters and one for each line end.
    qint64 length() const { return m_endPos - m_firstPos; }
    qint64 firstLine() const { return m_firstLine; }
    qint64 lastLine() const { return m_endLine - 1; }
    qint64 firstPosition() const { return m_firstPos; }
    qint64 endPosition() const { return m_endPos; }
    // Lines dropped by the bound since the store was made or last emptied.
    qint64 droppedLines() const { return m_dropped; }

    // The next three take absolute numbers within the kept range.
    // A line's characters, without its line end.
    QByteArrayView lineBytes(qint64 line) const;
    QString lineText(qint64 line) const;
    // The absolute position of a line's first character.
    qint64 lineStart(qint64 line) const;
    // The line that holds an absolute position (a line end belongs to its line).
    qint64 lineAt(qint64 position) const;

    // The text as a text box gives it, every line end a LF.
    QString plainText() const { return plainMid(m_firstPos, m_endPos); }
    // Absolute positions, clamped to the kept text.
    QString plainMid(qint64 from, qint64 to) const;
    // The text exactly as appended (each line with its own line end).
    QString text() const;
    // The text as a text box gives it, in the code page's bytes with every line end lineEnd:
    // what a file of the console holds, made without a copy in UTF-16.
    QByteArray ansiText(QByteArrayView lineEnd) const {
        return ansiMid(m_firstPos, m_endPos, lineEnd);
    }
    // The same of absolute positions, clamped to the kept text.
    QByteArray ansiMid(qint64 from, qint64 to, QByteArrayView lineEnd) const;

    // The kept text's bytes from an absolute position on, as far as they lie in one piece of
    // memory (at least one byte unless the position is the end): each line end a LF. Read piece
    // after piece, the text without a copy.
    QByteArrayView bytesFrom(qint64 position) const;

    // The kept text as it stands, its chunks shared: what a writer on another thread reads while
    // the console goes on.
    LineSnapshot snapshot() const;

    // Tells this store from every other of the program, so that a position noted of one is never
    // taken for one of another.
    std::uint64_t identity() const { return m_identity; }

private:
    enum LineEnd : std::uint32_t { kNone = 0, kLf = 1, kCr = 2, kCrLf = 3 };
    static constexpr int kEndShift = 30;
    static constexpr std::uint32_t kOffsetMask = (1u << kEndShift) - 1;
    static constexpr qsizetype kChunkBytes = 64 * 1024;

    // Lines one after another, each but the store's last followed by a LF; the kind of each
    // line's end sits in the top bits of its start.
    struct Chunk {
        QByteArray bytes;
        std::vector<std::uint32_t> starts;
        qint64 firstLine = 0;
        qint64 firstPos = 0;
    };

    static std::uint32_t offsetOf(std::uint32_t start) { return start & kOffsetMask; }
    void startLine(LineEnd endOfPrevious);
    void newChunk();
    void dropOldest();
    std::size_t chunkIndexOfLine(qint64 line) const;
    std::size_t chunkIndexOfPosition(qint64 position) const;
    const Chunk& chunkOfLine(qint64 line) const { return m_chunks[chunkIndexOfLine(line)]; }
    // The bytes of a chunk's line index (0-based in the chunk), without its line end.
    static QByteArrayView bytesOf(const Chunk& chunk, std::size_t index);
    static LineEnd lineEnd(const Chunk& chunk, std::size_t index) {
        return LineEnd(chunk.starts[index] >> kEndShift);
    }

    qint64 m_lineLimit;
    qint64 m_charLimit;
    std::deque<Chunk> m_chunks;
    // The memory of the last chunk dropped, for the next one.
    std::optional<Chunk> m_spare;
    // Lines of the first chunk already dropped.
    std::size_t m_skipped = 0;
    qint64 m_firstLine = 0;
    qint64 m_endLine = 1;
    qint64 m_firstPos = 0;
    qint64 m_endPos = 0;
    qint64 m_dropped = 0;
    std::uint64_t m_identity;
};

}  // namespace base
