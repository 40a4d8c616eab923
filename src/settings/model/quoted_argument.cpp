/*
 * Puts a text between double quotes, otherwise unchanged; empty text gives the bare pair.
 */
#include "quoted_argument.h"

namespace settings {

QString QuotedArgument(const QString& text) {
    return u'"' + text + u'"';
}

}  // namespace settings
