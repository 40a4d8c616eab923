/*
 * Picks an IPv4 address out of a lookup's answer and tells host names from other text, both
 * without touching the network.
 */
#include "host_lookup.h"

namespace platform {

QHostAddress FirstIPv4(const QList<QHostAddress>& addresses) {
    for (const QHostAddress& address : addresses) {
        bool isV4 = false;
        const quint32 v4 = address.toIPv4Address(&isV4);
        if (isV4)
            return QHostAddress(v4);
    }
    return {};
}

bool LooksLikeHostName(const QString& text) {
    if (text.isEmpty() || text.size() > 253 || text.startsWith(u'.') || text.startsWith(u'-'))
        return false;
    bool letter = false;
    for (const QChar c : text) {
        const bool isLetter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!isLetter && !(c >= u'0' && c <= u'9') && c != u'-' && c != u'.')
            return false;
        // The loop goes on after a letter, since "a.b:80" fails only at its colon.
        letter = letter || isLetter;
    }
    return letter;
}

}  // namespace platform
