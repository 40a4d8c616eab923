/*
 * Judges a typed value in two stages: the check for all values comes first and its verdict wins,
 * the password's word rule follows.
 */
#include "value_check.h"

#include "base/transport/typed_value.h"

namespace settings {

ValueProblem CheckTypedValue(const QString& text, bool quoted, ValueCheck check) {
    switch (base::CheckTypedValue(text, quoted)) {
        case base::TypedValueProblem::BreaksCommand:
            return ValueProblem::BreaksCommand;
        case base::TypedValueProblem::QuoteInQuoted:
            return ValueProblem::QuoteInQuoted;
        case base::TypedValueProblem::None:
            break;
    }
    if (check == ValueCheck::Password) {
        // The engines split words at every character up to the blank.
        for (QChar ch : text) {
            // "my pass" or a trailing tab is refused wherever it stands; an empty text never
            // enters the loop.
            if (ch <= u' ' || ch == u'"')
                return ValueProblem::PasswordWord;
        }
    }
    return ValueProblem::None;
}

}  // namespace settings
