#pragma once
// Fetching a text over HTTP (the update check's version file): one GET, answered later on the
// event loop, never blocking the caller.

#include <QByteArray>
#include <QUrl>

#include <functional>

namespace platform {

class Http {
public:
    // ok is false when the request failed: no connection, a name that does not resolve, an
    // HTTP error status, or no complete answer within timeoutMs. body is the answer's body.
    using Callback = std::function<void(bool ok, const QByteArray& body)>;

    virtual ~Http() = default;

    // Returns at once; callback runs exactly once, on the UI thread, never inside this call.
    // The caller makes sure whatever the callback touches is still there.
    virtual void get(const QUrl& url, int timeoutMs, Callback callback) = 0;
};

}  // namespace platform
