// frmDialogCoD: the Call of Duty server settings, General and Weapons.
#include "settings/model/cod_family_rows.h"
#include "settings/model/tables.h"

namespace settings {

namespace {

using namespace rows;
using namespace cod;

constexpr TabRow kTabs[] = {
    {"General", kGeneral},
    {"Weapons", kWeapons},
};

// The sub-tab row is a single value, so it is wrapped in an array for Join. Its name, SSTab1, must
// match the one given to kSubTabs.
constexpr auto kRows =
    Join(kSwitches, std::array{SubTabs(kWeapons, "SSTab1")}, kWeaponRows, kBatchRows);

constexpr auto kSubTabs = SubTabPages("SSTab1", kSubPages);

}  // namespace

const WindowTable& CoDWindowTable() {
    // Built once, on the first call. The arrays it is given are constants, so they are ready by
    // then.
    static const WindowTable table = {
        .name = "frmDialogCoD",
        .windowCaption = "Call of Duty",
        .title = {"Call of Duty"},
        .tabs = kTabs,
        .rows = kRows,
        .readBack = kReadBack,
        .pollerButtons = kPollerButtons,
        .subTabs = kSubTabs,
        .batches = kBatches,
        .fixedWeaponLabels = true,
    };
    return table;
}

}  // namespace settings
