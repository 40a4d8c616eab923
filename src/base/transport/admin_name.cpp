/*
 * Stops at the first semicolon or control character; an empty name passes.
 */
#include "admin_name.h"

#include <algorithm>

namespace base {

bool AdminNameFits(const QString& name) {
    return std::none_of(name.cbegin(), name.cend(),
                        [](QChar c) { return c == u';' || c.category() == QChar::Other_Control; });
}

}  // namespace base
