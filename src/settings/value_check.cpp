#include "value_check.h"

namespace settings {

ValueProblem CheckTypedValue(const QString& text, bool quoted, ValueCheck check) {
    for (QChar ch : text) {
        if (ch == u'\r' || ch == u'\n' || ch == u';')
            return ValueProblem::BreaksCommand;
    }
    if (quoted && text.contains(u'"'))
        return ValueProblem::QuoteInQuoted;
    if (check == ValueCheck::Password) {
        // The engines split words at every character up to the blank.
        for (QChar ch : text) {
            if (ch <= u' ' || ch == u'"')
                return ValueProblem::PasswordWord;
        }
    }
    return ValueProblem::None;
}

}  // namespace settings
