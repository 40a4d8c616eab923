#pragma once
// Whether a text that came from the server (a map, player or config name) may stand in one of
// our commands: the servers have no escape character.

#include <QStringView>

namespace base {

// A double quote, ";", a line break or any other control character: in a command it would end
// the argument or the command, and the server would run the rest.
bool BreaksCommand(QChar c);
// False for a text holding any character that BreaksCommand.
bool FitsInCommand(QStringView serverText);

}  // namespace base
