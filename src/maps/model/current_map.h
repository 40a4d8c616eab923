#pragma once
// The current-map display of a maps window: which picture and which words show the map the
// server runs.

#include "maps/model/map_catalogue.h"

#include <QString>
#include <QStringView>

namespace maps {

inline constexpr char kCurrentlyRunning[] = "Currently running: ";

// The first row whose code is exactly code (case and blanks count), or null.
const MapRow* FindMapRow(const MapCatalogue& catalogue, QStringView code);

struct MapDisplay {
    int picture = 0;
    QString label;
};

// A stock map shows its row's picture and label; any other name the unknown-map picture and the
// name as the server gave it. Both after "Currently running: ".
MapDisplay CurrentMapDisplay(const MapCatalogue& catalogue, const QString& running);

}  // namespace maps
