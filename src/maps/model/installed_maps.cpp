/*
 * Builds the directory query and reads map names out of its reply, both from one extension such as
 * ".bsp".
 */
#include "installed_maps.h"

#include "base/transport/server_text.h"

namespace maps {

QString InstalledMapsQuery(const QString& extension) {
    return QLatin1String("dir maps/mp ") + extension.mid(1);
}

QStringList InstalledMaps(const QString& reply, const QString& extension) {
    QStringList names;
    const QStringList lines = reply.split(QStringLiteral("\r\n"));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (!line.endsWith(extension, Qt::CaseInsensitive))
            continue;
        // The endsWith test above keeps this length from going negative; a line of just ".bsp"
        // leaves an empty name.
        const QString name = line.first(line.size() - extension.size());
        if (!name.isEmpty() && base::FitsInCommand(name))
            names.append(name);
    }
    return names;
}

}  // namespace maps
