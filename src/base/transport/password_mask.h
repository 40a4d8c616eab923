#pragma once
// Password values hidden from what the console shows and the history keeps: in the commands the
// admin types, read as the game engine reads them, and in the server's reply rows.

#include <QString>
#include <QStringView>

#include <vector>

namespace base {

// "rconpassword", "rcon_password", "g_password", "sv_privatePassword", case ignored.
bool IsPasswordCvar(QStringView name);

// One command of a line that sets a password cvar: the cvar's name as the engine reads it (its
// quotes dropped), where the name's word ends in the line, where the command ends, and whether
// the value it sets is empty.
struct PasswordSetting {
    QString cvar;
    qsizetype nameEnd = 0;
    qsizetype commandEnd = 0;
    bool emptyValue = false;
};

// Every command of line that sets a password cvar, bare or after set/seta/sets/setu, and every
// pb_sv_uconadd with a UCON password (its words after the login; cvar is then the command). The
// line is read as the engine reads it: commands end at ";" outside double quotes and at line
// breaks; words are separated by any character up to the blank; a double-quoted word counts without
// its quotes.
std::vector<PasswordSetting> PasswordSettings(QStringView line);

// The line with each command that sets a password cvar shown as its words up to the cvar's
// name (for pb_sv_uconadd: up to the login), one blank and eight asterisks; a command that sets an
// empty value, and every other command, as typed.
QString MaskPasswordCommand(const QString& line);

// True when a command of line sets a password cvar to the mask that the console and the history
// show in place of a value: sent, it would make the mask the password.
bool SetsPasswordToMask(QStringView line);

// One reply row without its line end as the console shows it: when its first double-quoted
// piece names a password cvar, the text between its third and fourth double quote (or up to the
// row's end) is eight asterisks; in a cvar list row the same holds for the first quoted piece
// after a password cvar's name. An empty value ("" or "^7") shows as it is. While more of the row
// may come (ended false), a value that could still turn out empty is held back.
struct MaskedRow {
    QString text;
    // A password value whose closing quote is not in the row.
    bool valueOpen = false;
};
MaskedRow MaskReplyRow(QStringView row, bool ended);

// Whether an open row, no value of it begun yet, could still turn into a password row: a cvar
// reply's first quoted piece that is (or begins) a password cvar's name, or a cvar list row whose
// last word is (or begins) one.
bool CouldBeginPasswordRow(QStringView head);

// Every line of a whole reply text masked as MaskReplyRow does.
QString MaskPasswordReplies(const QString& text);

}  // namespace base
