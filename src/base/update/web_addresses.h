#pragma once
// The product's web addresses: the web site (with the public-address service below it), forum,
// manual, donation page, sponsor and update server. Each is a [Web] key of Preferences.ini, with
// a built-in address when it is not set.

#include "platform/paths.h"

#include <QString>
#include <QUrl>

namespace base {

struct WebAddresses {
    QString website;
    QString forum;
    QString manual;
    QString donation;
    QString sponsor;
    // Where the version file lies below /updater/.
    QString updateServer;
};

// Read afresh at every call; a key missing or empty takes the built-in address (the manual and
// the update server follow the web site then).
WebAddresses ReadWebAddresses(const platform::ProgramFolder& folder);

// <update server>/updater/<version>/check.update
QUrl VersionFileUrl(const QString& updateServer, const QString& version);
// <web site>/remoteip.php, which answers with the caller's public address.
QUrl PublicAddressUrl(const QString& website);

}  // namespace base
