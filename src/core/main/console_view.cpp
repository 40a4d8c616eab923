/*
 * Joins buffer and box: the handlers hold a QPointer, null once the box is destroyed, and drop
 * their arguments because the box reads the store itself.
 */
#include "console_view.h"

#include "base/transport/console_buffer.h"
#include "ui/console_box.h"

#include <QPointer>

namespace core {

void BindConsoleView(base::ConsoleBuffer& buffer, ui::ConsoleBox* view) {
    QPointer<ui::ConsoleBox> target(view);
    buffer.setOnAppend([target](QByteArrayView) {
        if (target)
            target->textAppended();
    });
    buffer.setOnReset([target](const QString&) {
        if (target)
            target->textReset();
    });
    view->setStore(&buffer.store());
}

}  // namespace core
