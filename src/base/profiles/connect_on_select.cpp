#include "connect_on_select.h"

#include "platform/setting_number.h"

namespace base {

bool connectOnSelect(const QString& stored) {
    // Only a number other than 1 turns it off: a text that is no number, or none, leaves it on.
    const std::optional<double> number = platform::SettingNumber(stored);
    return !number || *number == 1.0;
}

}  // namespace base
