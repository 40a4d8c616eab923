#pragma once
// What of a player's row may go into a command: the servers have no escape character, so a
// text from the server that could end its quotes or its command is refused or cleaned first.

#include "base/transport/server_text.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace admin {

// The one check of server text in commands, for every window of the subsystem.
using base::FitsInCommand;
// The text with every double quote, ";" and control character (line breaks among them) removed,
// for a say line that only names a player.
QString SayableText(QStringView serverText);
// Digits only, at least one.
bool IsClientNumber(QStringView text);
// Whether the servers take two names for one: colour codes and letter case aside.
bool SameServerName(QStringView a, QStringView b);
// Whether another of the names is the same as names[index] to the servers (SameServerName): a
// command by that name could reach either player.
bool NameSharedAt(const QStringList& names, qsizetype index);
// The servers read the name "all" (in any letter case) as every player on the server.
bool IsAllPlayersName(QStringView name);
// Four dotted decimals of 0 to 255, optionally followed by ":" and a port, as the servers write
// a player's address.
bool IsDottedIPv4Address(QStringView address);

}  // namespace admin
