#pragma once
// What the profile window sets in the main window when it loads a profile into it: the four
// connection fields, panel 5 and its Tag (CurrentProfile), and tmrCOS, which connects on select.
// The assembly gives the window the way to them.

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

struct ProfileControls {
    QLineEdit* txtServerIP;
    QLineEdit* txtServerPORT;
    QLineEdit* txtServerRCON;
    QLineEdit* txtServerNAME;
    MainStatusBar* sb1;
    platform::Timer& tmrCOS;
    std::function<void(const QString& profile)> setCurrentProfile;
};

// The controls of the main window the registry showed; none for a null window or any other.
using ProfileControlsOf = std::function<std::optional<ProfileControls>(ui::Form* window)>;

}  // namespace core
