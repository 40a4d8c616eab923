/*
 * Judges an address by its text alone: exactly four parts between dots, each checked for length,
 * digits and range in that order.
 */
#include "echo.h"

#include <QStringList>

namespace platform {

bool IsDottedIPv4(const QString& address) {
    const QStringList parts = address.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        // Three characters at most means toInt sees 999 at worst and cannot overflow.
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

}  // namespace platform
