/*
 * Console handlers share one signature so that a command table row can run any of them with the
 * server's state and the split words. The text a handler returns joins the reply, and everything
 * else it does shows through the ServerState it changes: players gone from the list, a raised
 * registration count or the stopped flag are picked up by the server after the request has run.
 * cvarReply and assignCvar also serve lines whose first word is a cvar and not a command.
 */
#pragma once
// The console commands of the simulated servers, grouped by what they act on. Each takes the
// command's words (the command itself first) and returns what the console prints.

#include "server_state.h"

#include <QString>
#include <QStringList>

namespace simserver {

using CommandHandler = QString (*)(ServerState& state, const QStringList& argv);

// cvar_commands.cpp
QString cvarReply(const ServerState& state, const CvarStore::Cvar& cvar);
// When a line starts with a cvar's name, value is all the words after it, already joined into one
// text.
QString assignCvar(ServerState& state, const QString& name, const QString& value);
QString setCommand(ServerState& state, const QStringList& argv);
QString serverInfoCommand(ServerState& state, const QStringList& argv);

// map_commands.cpp
QString mapCommand(ServerState& state, const QStringList& argv);
QString devmapCommand(ServerState& state, const QStringList& argv);
QString mapRestartCommand(ServerState& state, const QStringList& argv);
QString mapRotateCommand(ServerState& state, const QStringList& argv);
QString killServerCommand(ServerState& state, const QStringList& argv);

// player_commands.cpp
QString statusCommand(ServerState& state, const QStringList& argv);
// SimGameServer::handle compares the slots before and after a request, so the chat and leave lines
// of a dropped player follow from his absence in state.players.
QString kickCommand(ServerState& state, const QStringList& argv);
QString clientKickCommand(ServerState& state, const QStringList& argv);
QString banUserCommand(ServerState& state, const QStringList& argv);
QString banClientCommand(ServerState& state, const QStringList& argv);
QString tempBanUserCommand(ServerState& state, const QStringList& argv);
QString tempBanClientCommand(ServerState& state, const QStringList& argv);
QString unbanUserCommand(ServerState& state, const QStringList& argv);
QString sayCommand(ServerState& state, const QStringList& argv);
QString tellCommand(ServerState& state, const QStringList& argv);
QString dumpUserCommand(ServerState& state, const QStringList& argv);

// file_commands.cpp
QString dirCommand(ServerState& state, const QStringList& argv);
QString execCommand(ServerState& state, const QStringList& argv);

// punkbuster_commands.cpp: every pb_sv_ command
QString punkBusterCommand(ServerState& state, const QStringList& argv);

// status_report.cpp
QString statusReport(const GameTraits& traits, const QString& mapName,
                     const QList<Player>& players);

}  // namespace simserver
