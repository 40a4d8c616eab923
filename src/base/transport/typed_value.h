#pragma once
// Whether a value the admin typed may go out as typed: the engines have no escape character, so
// a value that would end the command, or its quotes, is refused instead.

#include <QStringView>

namespace base {

enum class TypedValueProblem {
    None,
    // A line break or ";" ends the command; what follows runs as a command of its own.
    BreaksCommand,
    // A double quote ends the quoted value early; the rest becomes further arguments.
    QuoteInQuoted,
};

TypedValueProblem CheckTypedValue(QStringView typed, bool quoted);

}  // namespace base
