#pragma once
// The maps a server lists as installed: its reply to "dir maps/mp <extension>", one file a line,
// turned into map names.

#include <QString>
#include <QStringList>

namespace maps {

// The listing query for the game's map files: "dir maps/mp bsp" for ".bsp".
QString InstalledMapsQuery(const QString& extension);

// The names in the order listed. The reply buffer starts with the line break put before the
// first datagram and then the listing's heading, so lines 0 and 1 are passed over. Only a line
// that ends in extension (its dot included, letters of any case) names a map: the name is the
// line without it, in the letters the server listed. Any other line, such as another window's
// reply sharing the buffer, is left out; so is an empty name and one that could not stand in a
// map command (see base::FitsInCommand).
QStringList InstalledMaps(const QString& reply, const QString& extension);

}  // namespace maps
