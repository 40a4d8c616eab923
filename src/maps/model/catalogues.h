#pragma once
// The games' catalogues, each in a file of its own, and the lists the window registry walks.

#include "maps/model/gametype_catalogue.h"
#include "maps/model/map_catalogue.h"

#include <span>

namespace maps {

extern const MapCatalogue kCoDMaps;
extern const MapCatalogue kCoDUOMaps;
extern const MapCatalogue kCoD2Maps;
extern const MapCatalogue kCoD4Maps;
extern const GametypeCatalogue kCoDGametypes;
extern const GametypeCatalogue kCoDUOGametypes;
extern const GametypeCatalogue kCoD2Gametypes;
extern const GametypeCatalogue kCoD4Gametypes;

// Every game's catalogue, in the order of the games.
std::span<const MapCatalogue* const> MapCatalogues();
std::span<const GametypeCatalogue* const> GametypeCatalogues();

}  // namespace maps
