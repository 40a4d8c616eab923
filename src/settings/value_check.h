#pragma once
// Which typed values may go out in a command. A value goes out as typed unless it would make the
// server run something else than the one setting, for the engines have no escape character.

#include "settings/window_table.h"

#include <QString>

namespace settings {

enum class ValueProblem {
    None,
    // A line break or ";" ends the command; what follows runs as a command of its own.
    BreaksCommand,
    // A double quote ends the quoted value early; the rest becomes further arguments.
    QuoteInQuoted,
    // The server keeps only a password's first word, so the admin would lock himself out.
    PasswordWord,
};

ValueProblem CheckTypedValue(const QString& text, bool quoted, ValueCheck check);

}  // namespace settings
