/*
 * Decodes rcon requests and encodes print replies, converting between the wire's ANSI bytes and
 * QString at this border.
 */
#include "rcon_wire.h"

#include "platform/ansi.h"

#include <algorithm>

namespace simserver {

namespace {

const QByteArray kRconPrefix = QByteArrayLiteral("\xFF\xFF\xFF\xFFrcon ");

}  // namespace

const QByteArray kPrintHeader = QByteArrayLiteral("\xFF\xFF\xFF\xFFprint\n");

std::optional<RconRequest> parseRconRequest(const QByteArray& datagram) {
    if (!datagram.startsWith(kRconPrefix))
        return std::nullopt;
    const QByteArray rest = datagram.mid(kRconPrefix.size());
    // The first blank ends the password, so it cannot contain one; later blanks belong to the
    // command.
    const qsizetype blank = rest.indexOf(' ');
    RconRequest request;
    if (blank < 0) {
        request.password = platform::fromAnsi(rest);
        return request;
    }
    request.password = platform::fromAnsi(rest.left(blank));
    request.command = platform::fromAnsi(rest.mid(blank + 1));
    return request;
}

QList<QByteArray> printDatagrams(const QString& text, int chunkSize) {
    const QByteArray payload = platform::toAnsi(text);
    // At least 1, or the loop below would not advance. With 2032, a payload of 5000 bytes becomes
    // pieces of 2032, 2032 and 936.
    const qsizetype size = std::max(1, chunkSize);
    QList<QByteArray> datagrams;
    for (qsizetype at = 0; at < payload.size(); at += size)
        datagrams.append(kPrintHeader + payload.mid(at, size));
    if (datagrams.isEmpty())
        datagrams.append(kPrintHeader);
    return datagrams;
}

}  // namespace simserver
