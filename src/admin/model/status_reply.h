#pragma once
// The servers' answer to `status`, read from the console's text: the rule of dashes under the
// column titles, then one row per player with nine columns. One pure parse for every window
// that lists players.

#include <QList>
#include <QString>
#include <QStringView>

namespace admin {

// One player's row, each column as the server wrote it.
struct StatusPlayer {
    QString num;  // the client number: digits
    QString score;
    QString ping;  // a number, or the server's word for a player still connecting
    QString guid;
    // The words between the guid and the last-message column, their colour codes and the blanks
    // between them as the server wrote them; empty for a player without a name.
    QString name;
    QString lastMsg;
    QString address;
    QString qport;
    QString rate;

    bool operator==(const StatusPlayer&) const = default;
};

// The rows after the first rule line (Call of Duty, United Offensive and Call of Duty 2 rule a
// guid column of 6 dashes, Call of Duty 4 one of 32), to the end of the text, in order. Without a
// rule line the text is read from its 81st character, past the echo of the command. Lines that
// are no player row (too few columns, a client number that is not digits, last message, qport or
// rate that is no number: a row cut in two, another reply) are left out.
QList<StatusPlayer> ParseStatusReply(QStringView text);

}  // namespace admin
