#pragma once
// Other.ini: the three say texts of the shortcut keys, [ShortkeySay] Say1 to Say3, kept as
// typed (plain text, no quotes).

#include "platform/paths.h"

#include <QString>

namespace desktop {

QString OtherIni(const platform::ProgramFolder& folder);
// Say `number` (1 to 3); empty when the file or the key is missing.
QString ReadShortkeySay(const platform::ProgramFolder& folder, int number);
void WriteShortkeySay(const platform::ProgramFolder& folder, int number, const QString& text);

}  // namespace desktop
