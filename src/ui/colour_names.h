#pragma once
// The names of the games' ten colour codes "^0" to "^9", for the colour buttons that show a code
// by its colour alone: assistive technology reads the name.

#include <QString>

namespace ui {

// "Black" for 0 up to "Grey" for 9; empty for any other digit.
QString ColourCodeName(int digit);

}  // namespace ui
