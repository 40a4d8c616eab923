#include "console_view.h"

#include "base/transport/console_buffer.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

namespace core {

void BindConsoleView(ConsoleBuffer& buffer, QPlainTextEdit* view) {
    QPointer<QPlainTextEdit> target(view);
    buffer.setOnAppend([target](QStringView piece) {
        if (!target)
            return;
        QTextCursor end(target->document());
        end.movePosition(QTextCursor::End);
        end.insertText(piece.toString());
        target->setTextCursor(end);
    });
    buffer.setOnReset([target](const QString& text) {
        if (!target)
            return;
        target->setPlainText(text);
        target->moveCursor(QTextCursor::End);
    });
    view->setPlainText(buffer.text());
    view->moveCursor(QTextCursor::End);
}

}  // namespace core
