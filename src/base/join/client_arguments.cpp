/*
 * Builds the client's argument list; the join form extends the plain start with connect, password
 * and rcon pairs. It does not run SafeClientValue itself, which is a separate test.
 */
#include "client_arguments.h"

namespace base {

QStringList ClientArguments() {
    return {QStringLiteral("-console"), QStringLiteral("-game")};
}

QStringList ClientJoinArguments(const ClientJoin& join) {
    return ClientArguments() + QStringList{QStringLiteral("+connect"),
                                           join.address + u':' + join.port,
                                           QStringLiteral("+password"),
                                           join.password,
                                           join.rconOption,
                                           join.rconPassword};
}

bool SafeClientValue(QStringView value) {
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        // A tab or line break falls under 0x20; 0x7F to 0x9F is DEL and the C1 controls.
        if (u == u' ' || u == u'+' || u == u';' || u == u'"' || u < 0x20 ||
            (u >= 0x7F && u <= 0x9F))
            return false;
    }
    // An empty value gets here too, so an empty password passes.
    return true;
}

}  // namespace base
