#pragma once
// Where a dialog appears when first shown.

namespace maps {

enum class Placement {
    // Over the window it was opened from (the active one), or the screen's middle without one.
    CentreOnOwner,
    CentreOnScreen,
};

}  // namespace maps
