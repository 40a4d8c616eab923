#pragma once
// What the profile window sets in the main window when it loads a profile into it: the four
// connection fields, panel 5 and its Tag (CurrentProfile), and tmrCOS, which connects on select.
// The assembly gives the window the way to them.

#include "ui/control_face.h"

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

namespace platform {
class Timer;
}
namespace ui {
class Form;
}

namespace core {

class MainStatusBar;

// The face's controls, each by its type and its name on the main window (ui/control_face.h).
#define REZUV_PROFILE_CONTROLS(X) \
    X(QLineEdit, txtServerIP)     \
    X(QLineEdit, txtServerPORT)   \
    X(QLineEdit, txtServerRCON)   \
    X(QLineEdit, txtServerNAME)   \
    X(MainStatusBar, sb1)

struct ProfileControls {
    REZUV_FACE_CONTROLS(ProfileControls, REZUV_PROFILE_CONTROLS)
    platform::Timer& tmrCOS;
    std::function<void(const QString& profile)> setCurrentProfile;
};
#undef REZUV_PROFILE_CONTROLS

// The controls of the main window the registry showed; none for a null window or any other.
using ProfileControlsOf = std::function<std::optional<ProfileControls>(ui::Form* window)>;

}  // namespace core
