#pragma once
// Starts a game client from its folder and returns at once, without waiting for it. A client
// that is missing or will not start gets a box saying so; the program goes on.

#include <QString>
#include <QStringList>

namespace platform {
struct Services;
}

namespace core {

// folder ends in its separator, so the client's path is folder followed by program; the folder
// is also the client's working folder. False when it did not start.
bool GameClientLaunch(platform::Services& services, const QString& folder, const QString& program,
                      const QStringList& args);

}  // namespace core
