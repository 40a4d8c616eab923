// Call of Duty's gametype window: six gametypes and the limits of each.
#include "maps/model/catalogues.h"
#include "maps/model/cod_base_tables.h"

namespace maps {

const GametypeCatalogue kCoDGametypes = {
    .name = "frmDialogCoDGametype",
    .gameTitle = "Call of Duty",
    .caption = "Call of Duty - Gametype",
    .tabs = cod::kGametypeTabs,
    .gametypes = cod::kGametypes,
    .limits = cod::kLimits,
};

}  // namespace maps
