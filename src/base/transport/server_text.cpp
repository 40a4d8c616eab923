/*
 * Tests server text one QChar at a time, stopping at the first that breaks; empty text fits.
 */
#include "server_text.h"

namespace base {

bool BreaksCommand(QChar c) {
    return c == u'"' || c == u';' || c.category() == QChar::Other_Control;
}

bool FitsInCommand(QStringView serverText) {
    for (QChar c : serverText) {
        if (BreaksCommand(c))
            return false;
    }
    return true;
}

}  // namespace base
