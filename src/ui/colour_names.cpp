/*
 * Finds a colour code's name by using its digit as the index into a fixed table, so the order of
 * the entries is what ties name to code.
 */
#include "colour_names.h"

#include <iterator>

namespace ui {

namespace {

constexpr const char* kNames[] = {"Black", "Red",     "Green", "Yellow",     "Blue",
                                  "Cyan",  "Magenta", "White", "Dark green", "Grey"};

}  // namespace

QString ColourCodeName(int digit) {
    if (digit < 0 || digit >= int(std::size(kNames)))
        return QString();
    return QLatin1String(kNames[digit]);
}

}  // namespace ui
