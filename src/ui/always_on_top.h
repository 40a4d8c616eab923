#pragma once
// Keeping a window above all others.

class QWidget;

namespace ui {

// Puts the window into the band of topmost windows (or takes it out) without moving or resizing
// it and without taking the focus; a hidden window is shown.
void SetAlwaysOnTop(QWidget* window, bool onTop);

}  // namespace ui
