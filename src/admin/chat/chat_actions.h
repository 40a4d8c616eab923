#pragma once
// What the chat monitor does about a chat line that holds an entry of a word list: the entries
// that match, the warning and welcome say lines, the kick and temporary ban by name (only when
// a fresh `status` lists exactly one player of that name) and the note the chat box gets for
// each. No widgets.

#include "admin/status_reply.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace admin::chat {

enum class WordList { BadWords, Advertising };
enum class Action { Warn, Kick, Ban };

// The entries of a list that occur in the text, letter case ignored, in list order; an empty
// entry never matches, and an entry counts once however often it occurs.
QStringList MatchingEntries(const QStringList& entries, const QString& text);

// The program's signature in the monitor's say lines: "say ^7<short name> <version> ^4|| ".
struct Signature {
    QString shortName;
    QString version;
};

// The warning for word said by name: "^7Watch your language (using: <word>) <name>!" or
// "^7Do not advertise <name>!". Name and word lose what would end the say line.
QString WarningLine(const Signature& signature, WordList list, const QString& word,
                    const QString& name);
// "^7Welcome <name>!", the name without what would end the say line.
QString WelcomeLine(const Signature& signature, const QString& name);

// kick "<name>" or tempBanUser "<name>", when exactly one of the players has the name (colour
// codes and letter case aside, as the servers match it) and it may stand in a command: not
// empty, not "all", nothing that would end its quotes or the command. None otherwise.
std::optional<QString> DropCommand(Action action, const QString& name,
                                   const QList<StatusPlayer>& players);

// " WARNED: <name> for using <word>" and the others, the name as the log had it; sent false
// adds " (not sent)".
QString ActionNote(Action action, WordList list, const QString& name, const QString& word,
                   bool sent);

}  // namespace admin::chat
