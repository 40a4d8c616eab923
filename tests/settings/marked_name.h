#pragma once
// The name of the button a switch group shows bold: a test that compares it fails on a group
// with no bold button instead of crashing on the null pointer.

#include <QAbstractButton>
#include <QString>

template <typename Window>
QString MarkedName(const Window& window, const QString& button) {
    const QAbstractButton* marked = window.markedOf(button);
    return marked ? marked->objectName() : QStringLiteral("(no button bold)");
}
