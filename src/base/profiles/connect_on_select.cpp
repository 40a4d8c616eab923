#include "connect_on_select.h"

#include "platform/setting_number.h"

namespace base {

bool connectOnSelect(const QString& stored) {
    // The old code compared the text with 1 and skipped past a failed conversion, which left
    // the timer started.
    const std::optional<double> number = platform::SettingNumber(stored);
    return !number || *number == 1.0;
}

}  // namespace base
