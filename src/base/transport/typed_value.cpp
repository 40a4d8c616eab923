/*
 * Looks for command breaks before quotes, so a quoted value holding both gives BreaksCommand; a
 * quote in an unquoted value passes.
 */
#include "typed_value.h"

namespace base {

TypedValueProblem CheckTypedValue(QStringView typed, bool quoted) {
    if (typed.contains(u';') || typed.contains(u'\n') || typed.contains(u'\r'))
        return TypedValueProblem::BreaksCommand;
    return quoted && typed.contains(u'"') ? TypedValueProblem::QuoteInQuoted
                                          : TypedValueProblem::None;
}

}  // namespace base
