/*
 * Builds the set of addresses from the [Web] section, each key falling back to a constant or to a
 * value made from the web site already read. The two URL functions read no settings: they append
 * fixed paths to the base address they are given.
 */
#include "web_addresses.h"

#include "platform/ini.h"

#include <QStringList>

namespace base {

namespace {

const QString kWebsite = QStringLiteral("https://rez-uvelvane.example");
const QString kForum = QStringLiteral("https://forum.rez-uvelvane.example");
const QString kSponsor = QStringLiteral("https://farrowmoor.example");
const QString kManualPath = QStringLiteral("/modules.php?mod=manual");
const QString kDonationPage = QStringLiteral("https://payments.example/cgi-bin/webscr");
// Already percent-encoded, as the parts are joined with "&" exactly as they stand.
const QStringList kDonationQuery = {
    QStringLiteral("cmd=_xclick"),
    QStringLiteral("business=donations%40rez-uvelvane.example"),
    QStringLiteral("item_name=ReZ%20UV"),
    QStringLiteral("no_shipping=2"),
    QStringLiteral("no_note=1"),
    QStringLiteral("tax=0"),
    QStringLiteral("currency_code=EUR"),
    QStringLiteral("bn=PP%2dDonationsBF"),
    QStringLiteral("charset=UTF%2d8"),
};

// Takes off every slash at the end, so "host//" becomes "host" and a path starting with "/" joins
// with just one.
QString withoutEndSlash(QString address) {
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

}  // namespace

WebAddresses ReadWebAddresses(const platform::ProgramFolder& folder) {
    const QString prefs = folder.preferences();
    const auto read = [&prefs](const char* key, const QString& builtIn) {
        const QString stored =
            platform::ReadINI(prefs, QStringLiteral("Web"), QLatin1String(key)).trimmed();
        return stored.isEmpty() ? builtIn : stored;
    };
    WebAddresses web;
    // Has to be read first: the defaults of the manual and the update server are made from it.
    web.website = read("Website", kWebsite);
    web.forum = read("Forum", kForum);
    web.manual = read("Manual", withoutEndSlash(web.website) + kManualPath);
    web.donation = read("Donation", kDonationPage + u'?' + kDonationQuery.join(u'&'));
    web.sponsor = read("Sponsor", kSponsor);
    web.updateServer = read("UpdateServer", web.website);
    return web;
}

QUrl VersionFileUrl(const QString& updateServer, const QString& version) {
    return QUrl(withoutEndSlash(updateServer.trimmed()) + QStringLiteral("/updater/") + version +
                QStringLiteral("/check.update"));
}

QUrl PublicAddressUrl(const QString& website) {
    return QUrl(withoutEndSlash(website.trimmed()) + QStringLiteral("/remoteip.php"));
}

}  // namespace base
