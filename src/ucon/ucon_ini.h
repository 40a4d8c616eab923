#pragma once
// The UCON client's settings file (Chat/rurovaz.ini), written by the chat monitor at each start
// and read by the client: four lines of key=value, each ended by CR LF, Windows-1252.
//
//   server=<game server's address>:<port>   the only sender the client takes datagrams from
//   myaddr=<public address>:<port>          where the server streams to; the client listens on
//                                           the port, at the address that routes to the server
//   login=<UCON login>
//   password=<UCON password>                the file is made for its owner alone

#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include <optional>

namespace ucon {

inline constexpr char kIniName[] = "rurovaz.ini";

struct UconIni {
    QHostAddress serverAddress;
    quint16 serverPort = 0;
    QHostAddress myAddress;
    quint16 myPort = 0;
    QString login;
    QString password;
};

QByteArray UconIniText(const UconIni& ini);

// The settings of a file's text; none, with why in error, when server or myaddr is missing or
// is no address and port of 1 to 65535. Keys are matched exactly; other lines are passed over.
std::optional<UconIni> ParseUconIni(const QByteArray& text, QString* error);

}  // namespace ucon
