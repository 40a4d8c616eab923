#include "console_color.h"

#include "platform/setting_number.h"

#include <cmath>

namespace core {

namespace {

constexpr qint64 kSystemColorFlag = 0x80000000LL;
constexpr double kLowest = -2147483648.0;
constexpr double kHighest = 4294967295.0;

}  // namespace

QColor ConsoleBackColor(const QString& stored) {
    const std::optional<double> number = platform::SettingNumber(stored);
    // A colour number is 32 bits, signed or not. Tested before the conversion: a double out of
    // the target's range has no defined conversion (and NaN fails every comparison).
    if (!number || !(*number >= kLowest && *number <= kHighest) || *number != std::floor(*number))
        return kDesktopColor;
    qint64 value = static_cast<qint64>(*number);
    // A colour number is a signed 32-bit value: "&H80000001" may also be stored as its decimal.
    if (value < 0)
        value += 0x100000000LL;
    if (value >= kSystemColorFlag || value > 0xFFFFFF)
        return kDesktopColor;
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

}  // namespace core
