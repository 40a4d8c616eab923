#include "chat_box.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace admin {

namespace {

// The oldest lines beyond the bound go. QPlainTextEdit's own maximumBlockCount lays out every
// line it removes (its cursor walks them block by block), which costs more than adding them did.
void keepNewestLines(QTextDocument* document) {
    const int excess = document->blockCount() - kChatBoxLines;
    if (excess <= 0)
        return;
    QTextCursor cursor(document);
    cursor.setPosition(document->findBlockByNumber(excess).position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

}  // namespace

void AppendToChatBox(QPlainTextEdit* box, const QString& text) {
    // Nothing is typed into the box: an undo history would only keep every line ever shown.
    if (box->isUndoRedoEnabled())
        box->setUndoRedoEnabled(false);
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(u'\n' + text);
    keepNewestLines(box->document());
    box->ensureCursorVisible();
}

}  // namespace admin
