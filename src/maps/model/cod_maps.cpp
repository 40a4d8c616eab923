// Call of Duty's maps window: its sixteen stock maps, two columns of eight.
#include "maps/model/catalogues.h"
#include "maps/model/cod_base_tables.h"

namespace maps {

const MapCatalogue kCoDMaps = {
    .name = "frmDialogCoDMaps",
    .caption = "Call of Duty - Maps",
    .titlePrefix = "Call of Duty - ",
    .pictureFolder = "CoD",
    .rows = cod::kStockMaps,
    .unknownPicture = 17,
    .fastRestart = false,
    .installedMapsExtension = ".bsp",
    .rotationMaps = RotationMaps::Installed,
    .rotationGametypes = cod::kRotationGametypes,
    .statusAtLoad = true,
};

}  // namespace maps
