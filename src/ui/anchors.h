#pragma once
// Controls that follow their container as it grows past its design size: a list stretches with
// it, the buttons under the list keep their distance from its bottom edge, a Close button keeps
// its corner. Each control is anchored once, at its design place; every resize of the container
// then places it again from there, so the design stays exact at the design size.

class QWidget;

namespace ui {

enum Follow : unsigned {
    // Where the design put it.
    Stay = 0,
    // Keeps its distance from the container's right edge.
    FollowRight = 1,
    // Keeps its distance from the container's bottom edge.
    FollowBottom = 2,
    // Its right edge keeps its distance from the container's: it grows with the width.
    GrowWidth = 4,
    // Its bottom edge keeps its distance from the container's: it grows with the height.
    GrowHeight = 8,
};

// Anchors the control to its parent. The control must stand at its design place and the parent
// have its design size: what it has at the first anchor given it.
void Anchor(QWidget* control, unsigned follow);

}  // namespace ui
