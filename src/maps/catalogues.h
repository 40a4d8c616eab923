#pragma once
// The games' catalogues, each in a file of its own, and the lists the window registry walks.

#include "maps/gametype_catalogue.h"
#include "maps/map_catalogue.h"

#include <span>

namespace maps {

extern const MapCatalogue kCoDMaps;
extern const GametypeCatalogue kCoDGametypes;

// Every game's catalogue that has a window so far.
std::span<const MapCatalogue* const> MapCatalogues();
std::span<const GametypeCatalogue* const> GametypeCatalogues();

}  // namespace maps
