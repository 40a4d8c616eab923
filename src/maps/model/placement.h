#pragma once
// Where a dialog appears when first shown, as a catalogue gives it; the window frame passes it on
// to the form's own placement.

namespace maps {

enum class Placement {
    // Over the window it was opened from (the active one), or the screen's middle without one.
    CentreOnOwner,
    CentreOnScreen,
};

}  // namespace maps
