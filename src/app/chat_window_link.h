#pragma once
// The chat monitor on the main window: hands the administration's monitor the main window's
// transport, profile, labels, chat box, log reader's timer and stop path, and serves the main
// window as its chat monitor neighbour.

#include "core/services/neighbours.h"

namespace app {

std::function<std::unique_ptr<core::ChatMonitor>(core::frmMain&)> ChatMonitorNeighbour();

}  // namespace app
