#pragma once
// The real HostLookup: the system's resolver through Qt, which answers on the UI thread.

#include "host_lookup.h"

namespace platform {

class QtHostLookup : public HostLookup {
public:
    void lookupIPv4(const QString& host, std::function<void(const QHostAddress&)> done) override;
};

}  // namespace platform
