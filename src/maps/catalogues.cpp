/*
 * Lists the catalogues in static arrays, so the spans handed out stay valid; a catalogue not
 * entered here is not listed.
 */
#include "catalogues.h"

namespace maps {

namespace {

constexpr const MapCatalogue* kMapCatalogues[] = {&kCoDMaps};
constexpr const GametypeCatalogue* kGametypeCatalogues[] = {&kCoDGametypes};

}  // namespace

std::span<const MapCatalogue* const> MapCatalogues() {
    return kMapCatalogues;
}

std::span<const GametypeCatalogue* const> GametypeCatalogues() {
    return kGametypeCatalogues;
}

}  // namespace maps
