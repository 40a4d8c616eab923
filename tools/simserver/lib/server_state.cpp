/*
 * Fills a simulated server's state with the stock cvars and files of its game, and answers the
 * look-ups that commands share. Players are found by slot, name or handle as an index into the
 * list, which holds only until the list changes. File lists are stored under normalised folder
 * keys, and the map check reads the same lists that later file changes edit.
 */
#include "server_state.h"

#include "stock_content.h"

#include <QRegularExpression>

namespace simserver {

ServerState::ServerState(Game game) : traits(traitsOf(game)) {
    for (const auto layer : traits.cvarLayers) {
        if (layer)
            cvars.load(layer());
    }
    if (traits.mapsListed) {
        QStringList mapFiles;
        for (const QString& code : stockContent(game, StockKind::Map))
            mapFiles.append(code + u'.' + QString::fromLatin1(traits.mapExtension));
        files.insert(QStringLiteral("maps/mp"), mapFiles);
    }
    // The empty key is the main folder, the same one folderKey makes of "/".
    files.insert(QString(), stockContent(game, StockKind::Config));
}

// "\Maps\MP\" becomes "maps/mp". Backslashes are turned first, so that the trimming at both ends
// catches them too.
QString ServerState::folderKey(const QString& path) {
    QString key = path;
    key.replace(u'\\', u'/');
    while (key.startsWith(u'/'))
        key.remove(0, 1);
    while (key.endsWith(u'/'))
        key.chop(1);
    return key.toLower();
}

QString ServerState::stripColours(const QString& text) {
    static const QRegularExpression kColour(QStringLiteral("\\^[0-9]"));
    QString plain = text;
    plain.remove(kColour);
    return plain;
}

// The first match in list order wins. Only the player's name is stripped, not the one asked for:
// "^1Foo" is found by "foo" or "^1foo", but not by "^2Foo".
int ServerState::playerByName(const QString& name) const {
    for (int i = 0; i < players.size(); ++i) {
        if (players[i].name.compare(name, Qt::CaseInsensitive) == 0 ||
            stripColours(players[i].name).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int ServerState::playerBySlot(int slot) const {
    for (int i = 0; i < players.size(); ++i) {
        if (players[i].slot == slot)
            return i;
    }
    return -1;
}

int ServerState::playerByHandle(const QString& handle) const {
    static const QRegularExpression kDigits(QStringLiteral("^[0-9]+$"));
    bool ok = false;
    const int slot = handle.toInt(&ok);
    // toInt alone would accept "+3", hence the digits test. With sv_maxclients at 8, "12" goes
    // straight to the name look-up, as does "3" when slot 3 is vacant.
    if (ok && kDigits.match(handle).hasMatch() &&
        slot < cvars.value(QStringLiteral("sv_maxclients")).toInt()) {
        const int index = playerBySlot(slot);
        if (index >= 0)
            return index;
    }
    return playerByName(handle);
}

QString ServerState::resolveSlot(const QString& argument, int* index) const {
    static const QRegularExpression kDigits(QStringLiteral("^[0-9]+$"));
    *index = -1;
    if (!kDigits.match(argument).hasMatch())
        return QStringLiteral("Bad slot number: %1\n").arg(argument);
    bool ok = false;
    const int slot = argument.toInt(&ok);
    // A number too large for an int passes the digits test but fails here, and is printed as
    // typed; one that fits is printed without leading zeros, so "064" shows as 64.
    if (!ok || slot >= cvars.value(QStringLiteral("sv_maxclients")).toInt())
        return QStringLiteral("Bad client slot: %1\n").arg(ok ? QString::number(slot) : argument);
    *index = playerBySlot(slot);
    if (*index < 0)
        return QStringLiteral("Client %1 is not active\n").arg(slot);
    return QString();
}

bool ServerState::mapExists(const QString& code) const {
    // CoD4 keeps its maps in fast files that no `dir` lists; the others load what the folder holds.
    if (!traits.mapsListed)
        return stockContent(traits.game, StockKind::Map).contains(code, Qt::CaseInsensitive);
    const QString file = code + u'.' + QString::fromLatin1(traits.mapExtension);
    return files.value(QStringLiteral("maps/mp")).contains(file, Qt::CaseInsensitive);
}

QString ServerState::unknownCommand(const QString& word) {
    return QStringLiteral("Unknown command \"%1\"\n").arg(word);
}

}  // namespace simserver
