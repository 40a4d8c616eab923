#pragma once
// The main window's chat box: what the chat monitor and the communication panel add to it goes
// at its end, after a line break, as plain text, and the end stays in view.

#include <QString>

class QPlainTextEdit;

namespace admin {

void AppendToChatBox(QPlainTextEdit* box, const QString& text);

}  // namespace admin
