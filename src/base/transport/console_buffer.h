#pragma once
// The text of a console box (the visible console, or the hidden ReplyBuffer) as a model object.
// Appending costs the length of the piece appended, never the length of the whole text; a widget
// that shows the text follows it through the two handlers.

#include <QString>
#include <QStringView>

#include <functional>

namespace core {

// The longest row the visible console shows in one piece: no honest reply row comes near it.
inline constexpr qsizetype kConsoleRowLimit = 2048;

class ConsoleBuffer {
public:
    using AppendHandler = std::function<void(QStringView piece)>;
    using ResetHandler = std::function<void(const QString& text)>;

    // With a row limit, a reply row longer than that goes on in a row of its own, so a server
    // that never ends its row cannot grow one line without end; 0 keeps rows whole.
    explicit ConsoleBuffer(qsizetype rowLimit = 0) : m_rowLimit(rowLimit) {}

    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

    // Plain text at the end (an echo line, a message).
    void append(QStringView piece);
    // One reply datagram's cleaned text: CR LF and the text, or, when the previous datagram ended
    // in the middle of a line and nothing came between, the text joined to that line.
    void appendReply(QStringView cleaned);
    // Whether the next reply datagram would be joined to the last line.
    bool replyLineOpen() const { return m_replyOpenLine; }
    void clear() { setText(QString()); }
    void setText(const QString& text);

    void setOnAppend(AppendHandler handler) { m_onAppend = std::move(handler); }
    void setOnReset(ResetHandler handler) { m_onReset = std::move(handler); }

private:
    // Appends the reply text, breaking rows at the row limit.
    void appendRows(QStringView cleaned);

    qsizetype m_rowLimit = 0;
    QString m_text;
    bool m_replyOpenLine = false;
    // Characters of the open reply row, its line end not counted.
    qsizetype m_rowLength = 0;
    AppendHandler m_onAppend;
    ResetHandler m_onReset;
};

}  // namespace core
