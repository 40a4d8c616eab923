#pragma once
// The Config Executer's reading of a `dir / cfg` reply without widgets: the config files the reply
// lists, less the games' stock ones, the command that executes one and the reply that says it
// could not.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace admin {

// The rule line under the reply's header, never a file.
inline constexpr char kDirRule[] = "---------------";

// The stock and development config files of the four games and the empty text; a name matches
// exactly, letter case included.
bool IsExcludedConfigName(QStringView name);
// How many names the set holds, the empty text among them.
qsizetype ExcludedConfigNameCount();

// The files the last `dir / cfg` reply in the text lists (the text as ReplyBuffer holds it), in
// the reply's order, duplicates kept, without the rule line and the excluded names. Only the
// reply's own lines count: what stands before its header, and every reply after it, is not read.
QStringList ListedConfigNames(QStringView replyText);

// "exec <name>"; a name with a blank is quoted, for the server reads only its first word
// otherwise. None for a name that would end the command and add another (a double quote, ";" or a
// control character).
std::optional<QString> ExecConfigCommand(const QString& name);

}  // namespace admin
