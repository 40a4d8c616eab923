#pragma once
// Windows-1252, the one-byte code page of the wire and of every file the program keeps.
// Byte-exact both ways for all 256 values: the five undefined bytes map to the C1 code points.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

QString fromAnsi(QByteArrayView bytes);
// A character the code page lacks becomes '?'.
QByteArray toAnsi(QStringView text);

}  // namespace platform
