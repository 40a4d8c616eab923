#pragma once
// StartUpdater: after the admin agrees, starts the companion "Updater.exe" and ends the program
// so the updater can replace it.

namespace core {

struct UpdateControls;

// True when the program is ending: the admin chose OK and the updater started. A missing
// updater is said in one box before any question; Cancel, or an updater that will not start (a
// box says so), leaves the program running.
bool StartUpdater(const UpdateControls& main);

}  // namespace core
