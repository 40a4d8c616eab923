/*
 * Finds a row's controls by its address; an unknown row gets shared empty controls.
 */
#include "held_controls.h"

namespace settings {

const RowControls& HeldControls::of(const FormRow& row) const {
    static const RowControls kNone;
    const auto found = m_rows.find(&row);
    return found == m_rows.end() ? kNone : found->second;
}

}  // namespace settings
