/*
 * Trims the text, then parses it as a double, or as a signed 64-bit integer after &H in either
 * case.
 */
#include "setting_number.h"

namespace platform {

std::optional<double> SettingNumber(const QString& stored) {
    const QString text = stored.trimmed();
    bool ok = false;
    if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        // Read in 64 bits, &HFFFFFFFF gives 4294967295, not -1.
        const qlonglong value = text.mid(2).toLongLong(&ok, 16);
        if (ok)
            return static_cast<double>(value);
        return std::nullopt;
    }
    const double value = text.toDouble(&ok);
    if (ok)
        return value;
    return std::nullopt;
}

}  // namespace platform
