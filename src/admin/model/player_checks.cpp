/*
 * Judges and cleans the texts of a player's row before they go into a command. Some checks look at
 * the form of a number or address, others at how the servers would read a name. All work on their
 * arguments alone, so they can be called in any order.
 */
#include "player_checks.h"

#include "base/transport/rcon_text.h"
#include "base/transport/server_text.h"

#include <QList>

namespace admin {

namespace {

// A decimal of 1 to maxDigits digits no greater than max.
bool isDecimal(QStringView text, int maxDigits, int max) {
    // The length limit also keeps the sum below from overflowing: five digits reach 99999 at most.
    // "65536" passes here as a port and fails only at the final comparison.
    if (text.isEmpty() || text.size() > maxDigits)
        return false;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= max;
}

}  // namespace

QString SayableText(QStringView serverText) {
    QString text;
    text.reserve(serverText.size());
    for (QChar c : serverText) {
        if (!base::BreaksCommand(c))
            text.append(c);
    }
    return text;
}

// The length is not limited and the text is never converted, so a long number cannot overflow; it
// still counts as a client number.
bool IsClientNumber(QStringView text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool SameServerName(QStringView a, QStringView b) {
    return base::StripColorCodes(a.toString())
               .compare(base::StripColorCodes(b.toString()), Qt::CaseInsensitive) == 0;
}

// The index must be a valid place in the list, since names[index] is read without a check.
bool NameSharedAt(const QStringList& names, qsizetype index) {
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i != index && SameServerName(names[i], names[index]))
            return true;
    }
    return false;
}

bool IsAllPlayersName(QStringView name) {
    return name.compare(u"all", Qt::CaseInsensitive) == 0;
}

bool IsDottedIPv4Address(QStringView address) {
    const qsizetype colon = address.indexOf(u':');
    // A colon with nothing after it fails, as isDecimal refuses empty text; a second colon fails
    // as a character that is no digit.
    if (colon >= 0 && !isDecimal(address.mid(colon + 1), 5, 65535))
        return false;
    const QStringView host = colon >= 0 ? address.left(colon) : address;
    // The split keeps empty parts, so "1..2.3" has four parts and is refused for the empty one.
    const QList<QStringView> parts = host.split(u'.');
    if (parts.size() != 4)
        return false;
    for (QStringView part : parts) {
        if (!isDecimal(part, 3, 255))
            return false;
    }
    return true;
}

}  // namespace admin
