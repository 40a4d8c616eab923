/*
 * Resolves a name in the background through QHostInfo; done gets FirstIPv4 of an empty list when
 * the lookup fails.
 */
#include "qt_host_lookup.h"

#include <QCoreApplication>
#include <QHostInfo>

namespace platform {

void QtHostLookup::lookupIPv4(const QString& host, std::function<void(const QHostAddress&)> done) {
    QHostInfo::lookupHost(
        host, QCoreApplication::instance(),
        [done = std::move(done)](const QHostInfo& info) { done(FirstIPv4(info.addresses())); });
}

}  // namespace platform
