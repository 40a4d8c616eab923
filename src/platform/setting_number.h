#pragma once
// A setting read as a number, the way the program's flags and sizes are stored: decimal text
// (blanks around it allowed) or "&H" and hexadecimal digits.

#include <QString>

#include <optional>

namespace platform {

// Nothing for an empty text or one that is not a number.
std::optional<double> SettingNumber(const QString& stored);

}  // namespace platform
