#pragma once
// The text of a console box (the visible console, or the hidden ReplyBuffer) as a model object,
// kept once in a LineStore. Appending costs the length of the piece appended, never the length
// of the whole text; a view that shows the text reads the store and follows it through the two
// handlers.

#include "base/transport/line_store.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>

namespace base {

// The longest row the visible console shows in one piece: no honest reply row comes near it.
inline constexpr qsizetype kConsoleRowLimit = 2048;
// The visible console keeps its newest million lines (a month of a logger asking for the status
// every minute) and drops the oldest, so a console left running cannot use up the memory.
inline constexpr qint64 kConsoleLineLimit = 1'000'000;
// ReplyBuffer is emptied by every window that reads it; left alone, it keeps the newest 4 Mi
// characters, far more than the longest reply a query reads.
inline constexpr qint64 kReplyBufferCharLimit = 4 * 1024 * 1024;

class ConsoleBuffer {
public:
    // The piece the text gained, in the code page's bytes.
    using AppendHandler = std::function<void(QByteArrayView piece)>;
    using ResetHandler = std::function<void(const QString& text)>;

    struct Bounds {
        // A reply row longer than this goes on in a row of its own, so a server that never ends
        // its row cannot grow one line without end; 0 keeps rows whole.
        qsizetype rowLimit = 0;
        // The newest lines, or characters, kept; the oldest go first. 0: no bound.
        qint64 lineLimit = 0;
        qint64 charLimit = 0;
    };

    explicit ConsoleBuffer(qsizetype rowLimit = 0) : ConsoleBuffer(Bounds{rowLimit}) {}
    explicit ConsoleBuffer(Bounds bounds)
        : m_rowLimit(bounds.rowLimit), m_store(bounds.lineLimit, bounds.charLimit) {}

    // The text exactly as appended (CR LF line ends as they came).
    QString text() const { return m_store.text(); }
    // The text as a text box shows it, every line end a LF.
    QString plainText() const { return m_store.plainText(); }
    bool isEmpty() const { return m_store.isEmpty(); }
    const LineStore& store() const { return m_store; }

    // Plain text at the end (an echo line, a message).
    void append(QStringView piece);
    // One reply datagram's cleaned text: CR LF and the text, or, when the previous datagram ended
    // in the middle of a line and nothing came between, the text joined to that line.
    void appendReply(QStringView cleaned);
    // The same of the cleaned datagram in the code page's bytes.
    void appendReplyAnsi(QByteArrayView cleaned);
    // Whether the next reply datagram would be joined to the last line.
    bool replyLineOpen() const { return m_replyOpenLine; }
    void clear() { setText(QString()); }
    void setText(QStringView text);

    void setOnAppend(AppendHandler handler) { m_onAppend = std::move(handler); }
    void setOnReset(ResetHandler handler) { m_onReset = std::move(handler); }

private:
    // The reply text with its rows broken at the row limit: cleaned itself when no row reaches
    // it, else the rows broken into storage.
    QByteArrayView rowsOf(QByteArrayView cleaned, QByteArray& storage);
    QByteArray brokenRows(QByteArrayView cleaned);

    qsizetype m_rowLimit = 0;
    LineStore m_store;
    bool m_replyOpenLine = false;
    // Characters of the open reply row, its line end not counted.
    qsizetype m_rowLength = 0;
    AppendHandler m_onAppend;
    ResetHandler m_onReset;
};

}  // namespace base
