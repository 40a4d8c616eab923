#pragma once
// ServerProfile: one game server of the admin's list, as its profile file keeps it.

#include <QString>

namespace base {

struct ServerProfile {
    QString ip;
    QString port;
    QString rcon;  // the plain password; only its sealed form is ever written
    QString name;  // the admin's player name in say lines

    bool operator==(const ServerProfile&) const = default;
};

}  // namespace base
