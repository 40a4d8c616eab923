#pragma once
// Shows a console model (ConsoleBuffer) in a read-only QPlainTextEdit. An append goes in at the
// end and costs the length of the piece; the caret follows the end, so the last line shows. A
// reset replaces the whole text.

class QPlainTextEdit;

namespace core {

class ConsoleBuffer;

// The buffer's handlers are taken over; the view must live as long as the buffer appends.
void BindConsoleView(ConsoleBuffer& buffer, QPlainTextEdit* view);

}  // namespace core
