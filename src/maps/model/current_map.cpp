/*
 * Turns the running map's code into a picture index and a caption, through one linear search of
 * the catalogue's rows.
 */
#include "current_map.h"

namespace maps {

const MapRow* FindMapRow(const MapCatalogue& catalogue, QStringView code) {
    for (const MapRow& row : catalogue.rows) {
        if (code == QLatin1String(row.code))
            return &row;
    }
    return nullptr;
}

MapDisplay CurrentMapDisplay(const MapCatalogue& catalogue, const QString& running) {
    const QString prefix = QLatin1String(kCurrentlyRunning);
    if (const MapRow* row = FindMapRow(catalogue, running))
        return {row->picture, prefix + QLatin1String(row->label)};
    // In United Offensive's window an unlisted mp_test gives picture 36 and "Currently running:
    // mp_test".
    return {catalogue.unknownPicture, prefix + running};
}

}  // namespace maps
