#include "chat_box.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace admin {

void AppendToChatBox(QPlainTextEdit* box, const QString& text) {
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(u'\n' + text);
    box->ensureCursorVisible();
}

}  // namespace admin
