#pragma once
// Whether the admin's name may stand in the say lines: it closes every announcement, the exit
// line and the join line, so a ";" or a line break in it would add a command to each of them.

#include <QString>

namespace base {

// False for a name holding ";", a line break or any other control character.
bool AdminNameFits(const QString& name);

}  // namespace base
