#pragma once
// The text conventions of the rcon channel: request datagrams, echo lines, reply cleaning,
// password masking, colour codes and cvar replies.

#include "base/transport/password_mask.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace base {

// FF FF FF FF "rcon " password " " command, in Windows-1252.
QByteArray RconRequest(const QString& password, const QString& command);

// CR LF, 22 dashes, CR LF, "[hh:mm:ss] command" (password values masked), CR LF, 22 dashes.
QString CommandEcho(const QString& command, const QTime& time);

// The four bytes 0xFF alone: a datagram of the server's with neither its kind ("print") nor any
// text, which adds nothing to the console. It cleans to nothing.
bool IsBareOutOfBandMark(QByteArrayView datagram);

// One datagram as the console shows it, in the wire's bytes: colour codes ^0..^7 dropped when
// strip is on, every reply header dropped, line feeds as CR LF.
QByteArray CleanReplyAnsi(QByteArrayView datagram, bool stripColors);
// The same into a buffer of the caller's (holding no part of the datagram), whose memory serves
// again: a reply handler that cleans every datagram into the same one allocates nothing for it.
void CleanReplyAnsi(QByteArrayView datagram, bool stripColors, QByteArray& into);
// The same of a datagram's text.
QString CleanReply(const QString& datagramText, bool stripColors);

// Removes ^0 .. ^9.
QString StripColorCodes(QString text);

// The text between the third and fourth double quote; none with fewer than three.
std::optional<QString> ParseCvarReply(QStringView text);
// The value of cvar in a reply buffer: from the line whose first double-quoted piece names it
// (case ignored), with one trailing "^7" dropped. None without such a line.
std::optional<QString> CvarValue(QStringView buffer, QStringView cvar);

}  // namespace base
