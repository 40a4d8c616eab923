#pragma once
// What a simulated server holds between two requests: its cvars, players, files, bans and
// PunkBuster lists, with the look-ups its commands share.

#include "cvar_store.h"
#include "game_traits.h"
#include "platform/udp.h"
#include "sim_game_server.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace simserver {

struct BadName {
    QString grace;
    QString name;
    bool deleted = false;
};

struct ServerState {
    explicit ServerState(Game game);

    // The key under which `dir` finds a folder: forward slashes, none at either end, lower case.
    static QString folderKey(const QString& path);
    static QString stripColours(const QString& text);

    // Index into players, or -1. Names match without regard to case, with or without colours.
    int playerByName(const QString& name) const;
    int playerBySlot(int slot) const;
    // The player a kick, ban or dumpuser by name reaches: as the Quake-3 engine looks a handle
    // up, one of digits only is first a client number (of an active client), and only then a
    // name; -1 when neither finds a player.
    int playerByHandle(const QString& handle) const;
    // The player a client-number argument names; an empty text when found, else the console's
    // complaint.
    QString resolveSlot(const QString& argument, int* index) const;
    // Every map the map command can load: the stock maps and the files the maps folder lists.
    bool mapExists(const QString& code) const;
    // The text the console prints for a word it knows as neither command nor cvar.
    static QString unknownCommand(const QString& word);

    const GameTraits& traits;
    CvarStore cvars;
    QList<Player> players;
    QMap<QString, QStringList> files;  // key: folderKey
    QStringList bannedNames;
    QList<BadName> badNames;
    PunkBusterLayout punkBuster;
    // Where pb_sv_uconadd asked for the chat stream; pb_sv_uconempty empties it.
    QList<platform::Endpoint> uconTargets;
    // pb_sv_uconadd commands that registered an address, so far.
    int uconRegistrations = 0;
    bool stopped = false;  // killserver or quit ran: the server answers no more
};

}  // namespace simserver
