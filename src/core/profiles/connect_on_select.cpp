#include "connect_on_select.h"

namespace core {

bool connectOnSelect(const QString& stored) {
    // The old code compared the text with 1 and skipped past a failed conversion, which left
    // the timer started.
    bool isNumber = false;
    const double value = stored.trimmed().toDouble(&isNumber);
    return !isNumber || value == 1.0;
}

}  // namespace core
