#pragma once
// Where a dialog appears when first shown: the windows' own placement.

#include "ui/form.h"

namespace maps {

using Placement = ui::Placement;

}  // namespace maps
