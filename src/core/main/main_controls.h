#pragma once
// The main window's controls as one table of the control kit's rows, in the order they are made;
// the controls the resize rule moves have no design place.

#include "ui/control_rows.h"

#include <span>

namespace core {

class frmMain;

// The console box and the chat box are the rows of kind Own: frmMain makes them.
using MainControl = ui::ControlRow<frmMain>;

std::span<const MainControl> MainControls();
// How assistive technology names the window's inputs.
std::span<const ui::InputName> MainInputNames();

}  // namespace core
