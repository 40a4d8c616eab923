#pragma once
// The program's name towards the desktop, set once before any window.

#include "base/program_identity.h"

#include <QApplication>

namespace app {

inline void SetApplicationIdentity() {
    QApplication::setApplicationName(QLatin1String(base::kProgramId));
    // The installed desktop entry, by which the desktop finds the program's name and icon.
    QGuiApplication::setDesktopFileName(QLatin1String(base::kProgramId));
    // No display name is set: Qt would append one to every window title on the desktop, and
    // the windows carry their own fixed titles ("General", "Killserver!"), with the program's
    // name where it belongs.
}

}  // namespace app
