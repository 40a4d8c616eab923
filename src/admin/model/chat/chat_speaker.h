#pragma once
// Who said a chat line, settled against a fresh `status`: the line alone cannot tell, since the
// field marker 0xFA is also the letter "ú" that names may hold ("Raúl" says hello, or does "Ra"
// say "l" and hello?). No widgets.

#include "admin/model/status_reply.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace admin::chat {

struct Speaker {
    StatusPlayer player;
    QString text;  // what the player said: the line after the name and the game's NameEnd
};

// The listed player whose name stands at the line's NameStart followed by the game's NameEnd; of
// several such names the longest, since a longer name holds the shorter one and its marker. The
// chat stream carries a name as the server keeps it, colour codes and all: the line as it came is
// settled against the names of the status first (without the colour reset the servers add), and
// only when none of them fits is the line without its colour codes settled against the names
// without theirs. None when no name fits, or when two rows of that longest name fit: a line that
// names no single player is acted on as nobody's. The text has its colour codes removed.
std::optional<Speaker> SpeakerOf(QStringView line, const QString& gameTag,
                                 const QList<StatusPlayer>& players);

// Whether the server lists a joining name: a row of that name as the server keeps it, or else,
// only when no row has it, one of it without the colour codes.
bool IsListed(QStringView name, const QList<StatusPlayer>& players);

// A chat line (its colour codes already removed) as the chat box shows it: with the name the
// status settled (speaker), or else the one the line alone names (ChatBoxLine); a line that
// leaves its name open and that no listed name settles keeps the marked split of ShownChatLine.
QString ChatBoxText(QStringView line, const QString& gameTag,
                    const std::optional<Speaker>& speaker);

}  // namespace admin::chat
