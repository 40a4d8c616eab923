/*
 * Compares the setting as a number rather than as text, and falls back to hiding the window.
 */
#include "close_box.h"

#include "platform/setting_number.h"

namespace core {

CloseBoxAction CloseBoxActionFor(const QString& stored) {
    const std::optional<double> number = platform::SettingNumber(stored);
    if (number && *number == 0)
        return CloseBoxAction::EndProgram;
    return CloseBoxAction::HideToTray;
}

}  // namespace core
