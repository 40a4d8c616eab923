#pragma once
// One ICMP echo to an IPv4 address, answered later on the UI thread: the ping meter's only use of
// the network. Sending never blocks the caller.

#include <QString>

#include <functional>

namespace platform {

struct EchoResult {
    enum class Kind {
        Answer,    // the address answered; roundTripMs holds the time
        NoAnswer,  // nothing came back in time, or the address is not a dotted IPv4 address
        // This machine cannot send echoes at all (no datagram socket allowed, no ping program,
        // or the program refused); reason says why, for the admin.
        Unavailable,
    };

    Kind kind = Kind::NoAnswer;
    int roundTripMs = 0;
    QString reason;
};

class EchoService {
public:
    virtual ~EchoService() = default;

    // Sends one echo to address and returns at once; done runs once, later, on the UI thread.
    // An answer later than timeoutMs counts as none.
    virtual void echo(const QString& address, int timeoutMs,
                      std::function<void(const EchoResult&)> done) = 0;
};

// Four decimal parts of 0 to 255, nothing else (no port, no name, no shortened forms).
bool IsDottedIPv4(const QString& address);

}  // namespace platform
