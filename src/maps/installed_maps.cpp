/*
 * Cuts a listing reply into lines and keeps each usable file line without its ending.
 */
#include "installed_maps.h"

#include "maps/server_text.h"

namespace maps {

QStringList InstalledMaps(const QString& reply, int cut) {
    static const QString kHyphens(15, u'-');
    QStringList names;
    const QStringList lines = reply.split(QStringLiteral("\r\n"));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line == kHyphens || line.isEmpty() || line.size() < cut)
            continue;
        // With cut 4, "mp_convoy.gsc" gives "mp_convoy"; a line of exactly cut characters gives an
        // empty name for FitsInCommand to judge.
        const QString name = line.first(line.size() - cut);
        if (FitsInCommand(name))
            names.append(name);
    }
    return names;
}

}  // namespace maps
