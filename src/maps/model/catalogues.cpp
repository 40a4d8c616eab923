/*
 * Gathers the four games' map and gametype catalogues into two fixed lists of pointers, both in
 * the same game order, and hands them out as read-only spans.
 */
#include "catalogues.h"

namespace maps {

namespace {

constexpr const MapCatalogue* kMapCatalogues[] = {&kCoDMaps, &kCoDUOMaps, &kCoD2Maps, &kCoD4Maps};
constexpr const GametypeCatalogue* kGametypeCatalogues[] = {&kCoDGametypes, &kCoDUOGametypes,
                                                            &kCoD2Gametypes, &kCoD4Gametypes};

}  // namespace

std::span<const MapCatalogue* const> MapCatalogues() {
    return kMapCatalogues;
}

std::span<const GametypeCatalogue* const> GametypeCatalogues() {
    return kGametypeCatalogues;
}

}  // namespace maps
