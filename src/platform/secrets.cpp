#include "secrets.h"

namespace platform {

std::optional<QString> SecretStore::storedFor(const QString& current, const QString& plain) {
    if (isSealed(current)) {
        const Opened opened = openValue(current);
        if (opened.problem == OpenProblem::None ? opened.plain == plain : plain.isEmpty())
            return current;
    }
    // An empty password is no secret: it is kept empty, as a new profile has it.
    if (plain.isEmpty())
        return QString();
    return seal(plain);
}

}  // namespace platform
