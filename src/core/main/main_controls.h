#pragma once
// The main window's controls as tables of the control kit's rows, in the order they are made;
// the controls the resize rule moves have no design place.

#include "ui/control_rows.h"

#include <span>

namespace core {

class frmMain;

using MainControl = ui::ControlRow<frmMain>;

std::span<const MainControl> MainControls();
// The controls never shown, made after the status bar.
std::span<const MainControl> MainHiddenControls();

}  // namespace core
