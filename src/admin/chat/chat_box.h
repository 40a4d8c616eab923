#pragma once
// The main window's chat box: what the chat monitor and the communication panel add to it goes
// at its end, after a line break, as plain text, and the end stays in view. The box keeps its
// newest lines, up to a bound, so that a flood of chat cannot grow it without end.

#include <QString>

class QPlainTextEdit;

namespace admin {

inline constexpr int kChatBoxLines = 20000;

void AppendToChatBox(QPlainTextEdit* box, const QString& text);

}  // namespace admin
