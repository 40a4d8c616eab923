#pragma once
// The UCON client's chat log as the chat monitor reads it (the log's form: ucon/ucon_stream.h):
// its records, the kinds of line, the name and text of a chat line in each game's layout, and
// what the chat box shows of each. No widgets.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace admin::chat {

// The byte 0xFA that separates the fields of a chat line, as Windows-1252 reads it.
inline constexpr QChar kMarker{0x00FA};

// One record a line: of every line that holds "->", its text after the first "->" up to the
// line's end (CR LF or LF), in order. A record that comes out empty is left out. Text after a
// further "->" stays in its record, so what a player types cannot make a record of its own.
QStringList LogRecords(QStringView log);

struct LineKinds {
    // Holds the marker, and neither "g_TeamName" nor "if(level.", and is no join.
    bool chat = false;
    // Holds "EXE_DISCONNECTED".
    bool leave = false;
    // Holds "New Connection" and no marker before its first double quote: joins are PunkBuster's
    // own lines, so a chat line that holds the words is none, while a joining name may hold the
    // marker (the letter "\u00fa").
    bool join = false;
};
LineKinds KindsOf(QStringView line);

// A leave as the servers write it: the name, then " EXE_DISCONNECTED" at the line's end (its
// colour codes already removed). A marker in it is a letter of the name.
bool LeaveForm(QStringView line);

// Call of Duty and United Offensive lay a chat line out with a marker before the name.
bool MarkerBeforeName(const QString& gameTag);

// Where the name of a chat line (its colour codes already removed) begins: for "cod"/"coduo"
// after the team prefix ("(", "GAME_...", ")" between markers) or else after the first marker;
// for the other games at the start.
qsizetype NameStart(QStringView line, const QString& gameTag);
// What follows the name in the game's layout: ": " and the marker for "cod"/"coduo", the marker
// for the other games.
QStringView NameEnd(const QString& gameTag);

struct ChatFields {
    QString name;
    QString text;
};
// The player and the text of a chat line (its colour codes already removed), as far as the line
// alone tells: the name runs from NameStart to the first NameEnd, the text is the rest. A name
// may hold the marker (it is the letter "ú"), so the text may hold the end of the name: the
// speaker is settled against the server's player list (chat_speaker.h). For "cod"/"coduo" a line
// without ": " and a marker after the name has its name up to the next marker, without ": ". A
// field the line lacks is empty.
ChatFields FieldsOf(QStringView line, const QString& gameTag);

// How many places the line alone leaves for the end of its name (2 for two or more): with one the
// line names its speaker, with more only the server's player list can tell.
int NameEndPlaces(QStringView line, const QString& gameTag);

// A chat line (its colour codes already removed) as the chat box shows it once its name is known:
// the team prefix in words, the name, ": " and the text whole, a marker in either as the letter
// "\u00fa"; "EXE_DISCONNECTED" as "LEFT THE SERVER!".
QString ChatBoxLine(QStringView line, const QString& gameTag, QStringView name, QStringView text);
// Where no listed name settles a line that the line alone cannot: ShownChatLine after this mark.
inline constexpr QStringView kUnsureMark = u"(name unsure) ";

// A chat line as the chat box shows it: for "cod"/"coduo" the team prefixes in words and the
// markers gone, for the other games each marker ": "; "EXE_DISCONNECTED" as "LEFT THE SERVER!".
QString ShownChatLine(QString line, const QString& gameTag);
// 20 dashes, the line (its colour codes gone, a marker as the letter it is in a name,
// "EXE_DISCONNECTED" as "LEFT THE SERVER!"), 20 dashes, on three lines.
QString LeaveNote(QString line);
// The name after the line's first double quote, up to the next one or the line's end; empty
// without a double quote.
QString JoinName(QStringView line);
// 20 dashes, "<name> JOINED THE SERVER!", 20 dashes, on three lines.
QString JoinNote(const QString& name);

}  // namespace admin::chat
