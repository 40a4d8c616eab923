#pragma once
// The rcon datagrams as a server sees them: the request it parses and the print replies it cuts
// its output into.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace simserver {

struct RconRequest {
    QString password;
    QString command;
};

// FF FF FF FF "rcon " <password> " " <command>; nullopt for any other datagram.
std::optional<RconRequest> parseRconRequest(const QByteArray& datagram);

// FF FF FF FF "print\n" before every run of chunkSize bytes; text without output still gets
// one bare header.
QList<QByteArray> printDatagrams(const QString& text, int chunkSize);

extern const QByteArray kPrintHeader;

}  // namespace simserver
