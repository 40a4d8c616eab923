#include "admin_name.h"

#include <algorithm>

namespace core {

bool AdminNameFits(const QString& name) {
    return std::none_of(name.cbegin(), name.cend(),
                        [](QChar c) { return c == u';' || c.category() == QChar::Other_Control; });
}

}  // namespace core
