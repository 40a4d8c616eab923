#pragma once
// The maps a server lists as installed: its reply to "dir maps/mp <extension>", one file a line,
// turned into map names.

#include <QString>
#include <QStringList>

namespace maps {

// The names in the order listed. The reply buffer starts with the line break put before the
// first datagram and then the listing's heading, so lines 0 and 1 are passed over; so are the
// line of hyphens and empty lines. Each other line loses its last cut characters, whatever they
// are. A line shorter than that is no file of the game's kind and is left out, and so is a name
// that could not stand in a map command (see FitsInCommand).
QStringList InstalledMaps(const QString& reply, int cut);

}  // namespace maps
