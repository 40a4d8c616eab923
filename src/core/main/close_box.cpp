#include "close_box.h"

#include "base/helpers/setting_number.h"

namespace core {

CloseBoxAction CloseBoxActionFor(const QString& stored) {
    const std::optional<double> number = SettingNumber(stored);
    if (number && *number == 0)
        return CloseBoxAction::EndProgram;
    return CloseBoxAction::HideToTray;
}

}  // namespace core
