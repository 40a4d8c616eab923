#pragma once
// What the chat monitor does about a chat line that holds an entry of a word list: the entries
// that match, the warning and welcome say lines, the kick and temporary ban of the player a fresh
// `status` settled the line on, by client number, and the note the chat box gets for each. No
// widgets.

#include "admin/model/status_reply.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace admin::chat {

enum class WordList { BadWords, Advertising };
enum class Action { Warn, Kick, Ban };

// A word list's entries, each also in lower case, as the matching compares them, and found by
// the characters they begin with: a text is then read once, not once for each entry.
struct WordEntries {
    QStringList entries;
    QStringList lowered;
    // The entries of one character by that character, the longer ones by their first two.
    QHash<quint32, QList<qsizetype>> byStart;

    explicit WordEntries(QStringList list = {});
};

// The entries of a list that occur in the text, letter case ignored, in list order; an empty
// entry never matches, and an entry counts once however often it occurs.
QStringList MatchingEntries(const WordEntries& entries, const QString& text);
inline QStringList MatchingEntries(const QStringList& entries, const QString& text) {
    return MatchingEntries(WordEntries(entries), text);
}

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

// clientkick "<num>" or tempBanClient "<num>" for the player's row; none for a warning or a
// client number that is not digits.
std::optional<QString> DropCommand(Action action, const StatusPlayer& player);

enum class Outcome {
    Sent,
    NotConnected,    // the command was for the server, but nothing is connected
    NoSinglePlayer,  // the line names no single player of the server's list: nothing was sent
    HeldBack,        // the monitor had done its share of such actions (ActionBudget)
    // The server gave no player list to settle the line on: it refused status (its words), or
    // did not answer it.
    ListRefused,
    ListUnanswered,
};
// " WARNED: <name> for using <word>" and the others, the name as the log had it; " (not sent)",
// " (not sent: no single player of that name)", " (not sent: held back)", " (not sent: the
// server refused its player list: <words>)" or " (not sent: the server did not answer status)"
// after one that did not go.
QString ActionNote(Action action, WordList list, const QString& name, const QString& word,
                   Outcome outcome, const QString& words = QString());

}  // namespace admin::chat
