#pragma once
// The console's back colour from [Console] BackColor: a colour number 0x00BBGGRR as decimal
// text, or "&H" hexadecimal; "&H80000001" is the system's desktop colour.

#include <QColor>
#include <QString>

namespace core {

// The desktop colour stands for the system colour: a fixed dark blue, since the palette's
// window and base colours are light on most desktops and the console's text is white.
inline const QColor kDesktopColor{0x3A, 0x6E, 0xA5};

// A missing or unreadable value, and any system colour, give the desktop colour, the console's
// design colour.
QColor ConsoleBackColor(const QString& stored);

}  // namespace core
