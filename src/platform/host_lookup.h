#pragma once
// Looking a host name up without blocking, for what needs one IPv4 address of a name (the ping
// meter); the rcon channel looks its peer up itself.

#include <QHostAddress>
#include <QString>

#include <functional>

namespace platform {

class HostLookup {
public:
    virtual ~HostLookup() = default;

    // done runs once, later, on the UI thread, with the first IPv4 address the name has; a null
    // address when it has none (it does not resolve, or only to IPv6).
    virtual void lookupIPv4(const QString& host, std::function<void(const QHostAddress&)> done) = 0;
};

// The first IPv4 address of a lookup's answer; null when it holds none.
QHostAddress FirstIPv4(const QList<QHostAddress>& addresses);

// A text that can only be a host name: letters, digits, hyphens and dots, with a letter among
// them (so "10.0.0" and "10.0.0.256" are malformed addresses, not names), no port.
bool LooksLikeHostName(const QString& text);

}  // namespace platform
