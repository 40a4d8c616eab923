/*
 * Rejects a text at its first quote, semicolon or control character; an empty text passes.
 */
#include "server_text.h"

namespace maps {

bool FitsInCommand(QStringView serverText) {
    for (QChar ch : serverText) {
        if (ch == u'"' || ch == u';' || ch.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

}  // namespace maps
