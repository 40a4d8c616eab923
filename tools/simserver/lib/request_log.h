#pragma once
// One line of text for each datagram the server received, for a person or a script to read
// what a program sent: the time, whether the rcon password matched, whether the server
// answered, and the command with every password it sets masked.

#include "sim_game_server.h"

#include <QString>
#include <QTime>

namespace simserver {

// The command as the console splits and reads it, with the value of every command that sets a
// password cvar (bare, or after set, seta, sets or setu) and the UCON password of pb_sv_uconadd
// shown as eight asterisks.
QString MaskedCommand(const QString& command);

// "12:00:01.250 password ok answered g_password ********", without a line end.
QString RequestLogLine(const QTime& at, const SimGameServer::Request& request);
// The line of a datagram that was no rcon request.
QString StrangerLogLine(const QTime& at, qsizetype bytes);

}  // namespace simserver
