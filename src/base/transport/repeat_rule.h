#pragma once
// Whether a request that got no datagram back may go once more: only when a second send leaves
// the server as one send would. The server may have run the first one and lost only its answer.

#include <QStringView>

namespace base {

// Every command of the line (split as the engine splits it) may go twice: a cvar set or query,
// a gametype or map switch, a kick or ban by client number, exec, a list query. Not: a say or tell
// line, a restart or rotation of the map, a kick or ban by name, a screenshot, anything that adds
// an entry to a server's list.
bool RepeatsSafely(QStringView line);

}  // namespace base
