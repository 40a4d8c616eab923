#pragma once
// The text conventions of the rcon channel: request datagrams, echo lines, reply cleaning,
// password masking, colour codes and cvar replies.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace core {

// FF FF FF FF "rcon " password " " command, in Windows-1252.
QByteArray RconRequest(const QString& password, const QString& command);

// CR LF, 22 dashes, CR LF, "[hh:mm:ss] command" (a password cvar masked), CR LF, 22 dashes.
QString CommandEcho(const QString& command, const QTime& time);

// "rconpassword", "rcon_password", "g_password", "sv_privatePassword", case ignored.
bool IsPasswordCvar(QStringView name);
// A command that sets a password cvar (bare, or after set/seta/sets) with its value replaced by
// eight asterisks; any other command as it stands.
QString MaskPasswordCommand(const QString& command);
// Every line of a reply whose first double-quoted piece names a password cvar shows eight
// asterisks between its third and fourth double quote.
QString MaskPasswordReplies(const QString& text);

// One datagram's text as the console shows it: colour codes ^0..^7 dropped when strip is on,
// every reply header dropped, line feeds as CR LF.
QString CleanReply(const QString& datagramText, bool stripColors);

// Removes ^0 .. ^9.
QString StripColorCodes(QString text);

// The text between the third and fourth double quote; none with fewer than three.
std::optional<QString> ParseCvarReply(QStringView text);
// The value of cvar in a reply buffer: from the line whose first double-quoted piece names it
// (case ignored), with one trailing "^7" dropped. None without such a line.
std::optional<QString> CvarValue(QStringView buffer, QStringView cvar);

}  // namespace core
