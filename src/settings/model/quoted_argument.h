#pragma once
// A text value between two double quotes, as the servers take a value with blanks in it. There
// is no escape character: a value must hold no double quote of its own (see CheckTypedValue).

#include <QString>

namespace settings {

QString QuotedArgument(const QString& text);

}  // namespace settings
