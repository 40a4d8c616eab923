#pragma once
// Which typed values may go out in a command. A value goes out as typed unless it would make the
// server run something else than the one setting, for the engines have no escape character.

#include "settings/model/window_table.h"

#include <QString>

namespace settings {

// The two problems of any typed value (base::TypedValueProblem), and a password's own.
enum class ValueProblem {
    None,
    BreaksCommand,
    QuoteInQuoted,
    // The server keeps only a password's first word, so the admin would lock himself out.
    PasswordWord,
};

ValueProblem CheckTypedValue(const QString& text, bool quoted, ValueCheck check);

}  // namespace settings
