#pragma once
// Whether a text that came from the server may stand in one of our commands.

#include <QStringView>

namespace maps {

// False for a text holding a double quote, ";", a line break or any other control character:
// in a command it would end the argument or the command, and the server would run the rest.
bool FitsInCommand(QStringView serverText);

}  // namespace maps
