#pragma once
// A drop-down list of the players of a status reply, for the communication panel and the
// in-game window: each entry shows the name as the server wrote it and carries the player's
// client number, so a name and its number can never come apart.

#include "admin/model/status_reply.h"

#include <QList>
#include <QString>

#include <optional>

class QComboBox;

namespace admin {

struct ChosenPlayer {
    QString num;
    // As the server holds it, colour codes and all; shown as the list shows it.
    QString name;
    QString shown;
    QString address;
    // Another entry has the same name as far as the servers tell names apart (colour codes and
    // letter case aside): a command by name could reach either player.
    bool nameShared = false;
};

// Replaces the entries with the players that have a name, in the reply's order, each name as the
// server wrote it but for the colour reset Call of Duty 2 and 4 put after it, and shown without
// the colour codes ^0 to ^7 when the console hides them (hideColors); none is chosen afterwards.
void ListPlayers(QComboBox* list, const QList<StatusPlayer>& players, bool hideColors);
// The chosen entry; none when nothing is chosen.
std::optional<ChosenPlayer> ChosenPlayerOf(const QComboBox* list);

}  // namespace admin
