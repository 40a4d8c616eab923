#pragma once
// For tests that drive a real modal dialog from inside its own loop: act runs on the first
// visible top-level widget of type W once the loop that shows it is running.

#include <QApplication>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <functional>

template <typename W>
void whenShown(QObject& context, std::function<void(W*)> act) {
    QMetaObject::invokeMethod(
        &context,
        [&context, act] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<W*>(widget); dialog && dialog->isVisible()) {
                    act(dialog);
                    return;
                }
            }
            whenShown<W>(context, act);  // not up yet: look again on the next pass
        },
        Qt::QueuedConnection);
}
