/*
 * Returns the five window tables as one span; the static array keeps it valid after the call.
 */
#include "settings/model/tables.h"

#include <array>

namespace settings {

std::span<const WindowTable* const> WindowTables() {
    static const std::array<const WindowTable*, 5> tables = {
        &GeneralWindowTable(), &CoDWindowTable(),  &CoDUOWindowTable(),
        &CoD2WindowTable(),    &CoD4WindowTable(),
    };
    return tables;
}

}  // namespace settings
