// The PunkBuster server's console commands (pb_sv_...), answered with its "PunkBuster Server: "
// lines. PunkBuster numbers its player slots from 1.
#include "command_line.h"
#include "server_commands.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace simserver {

namespace {

// Also the mark by which punkBusterCommand finds the lines to colour, so each answer line has to
// be built with pbLine.
const QString kPrefix = QStringLiteral("PunkBuster Server: ");

QString pbLine(const QString& text) {
    return kPrefix + text + u'\n';
}

// A guid of 32 hex digits is used in lower case. Any other is replaced by the MD5 of the name,
// also 32 digits, so a player keeps the same guid for as long as he keeps his name.
QString pbGuid(const Player& player) {
    static const QRegularExpression kHex32(QStringLiteral("^[0-9a-fA-F]{32}$"));
    if (kHex32.match(player.guid).hasMatch())
        return player.guid.toLower();
    return QString::fromLatin1(
        QCryptographicHash::hash(player.name.toUtf8(), QCryptographicHash::Md5).toHex());
}

// A PunkBuster slot number or a player's name.
int findTarget(const ServerState& state, const QString& target) {
    // Digits alone are taken as a slot number, never as a name. Slots are stored from 0, so "3"
    // looks for slot 2.
    static const QRegularExpression kDigits(QStringLiteral("^[0-9]+$"));
    if (kDigits.match(target).hasMatch())
        return state.playerBySlot(target.toInt() - 1);
    return state.playerByName(target);
}

QString playerList(const ServerState& state) {
    // Decides the heading and the "(W)" cell of every row together, to keep the columns in step.
    const bool os = state.punkBuster.osColumn;
    QString text = pbLine(QStringLiteral("Player List: [Slot #] [GUID] [Address] [Status] [Power] "
                                         "[Auth Rate] [Recent SS] %1[Name]")
                              .arg(os ? QStringLiteral("[O/S] ") : QString()));
    for (const Player& player : state.players) {
        // The last four values go in through one arg call, which fills its places in a single
        // pass; a name that contains "%1" is therefore printed as it is and not filled in again.
        text += pbLine(QStringLiteral("%1  %2(VALID) %3 OK   1 5.0 0 %4\"%5\"")
                           .arg(player.slot + 1)
                           .arg(pbGuid(player), player.address,
                                os ? QStringLiteral("(W) ") : QString(), player.name));
    }
    text += pbLine(QStringLiteral("End of Player List (%1 Players)").arg(state.players.size()));
    return text;
}

// Deleted entries keep their row and count in the total, so the number an entry got when it was
// added stays its number in the list.
QString badNameList(const ServerState& state) {
    QString text = pbLine(QStringLiteral("Slot: Grace Filter"));
    for (int i = 0; i < state.badNames.size(); ++i) {
        const BadName& entry = state.badNames[i];
        text +=
            entry.deleted
                ? pbLine(QStringLiteral("%1:  0 *DELETED*").arg(i + 1))
                : pbLine(QStringLiteral("%1:  %2 \"%3\"").arg(i + 1).arg(entry.grace, entry.name));
    }
    text += pbLine(QStringLiteral("End of Bad Name List (%1 Entries)").arg(state.badNames.size()));
    return text;
}

QString screenshot(const ServerState& state, const QStringList& argv) {
    // Without a target each player gets a line; on an empty server the answer is empty text.
    if (argv.size() < 2) {
        QString text;
        for (const Player& player : state.players) {
            text += pbLine(QStringLiteral("Screenshot request sent to %1 %2")
                               .arg(player.slot + 1)
                               .arg(player.name));
        }
        return text;
    }
    const int index = findTarget(state, argv[1]);
    if (index < 0)
        return pbLine(QStringLiteral("No matching player found"));
    const Player& player = state.players[index];
    return pbLine(
        QStringLiteral("Screenshot request sent to %1 %2").arg(player.slot + 1).arg(player.name));
}

// pb_sv_kick <who> <minutes> <reason> ... and pb_sv_ban <who> <reason> ...
QString drop(ServerState& state, const QStringList& argv, bool ban) {
    // A missing target and an unknown one get the same answer, and nobody is dropped.
    if (argv.size() < 2)
        return pbLine(QStringLiteral("No matching player found"));
    const int index = findTarget(state, argv[1]);
    if (index < 0)
        return pbLine(QStringLiteral("No matching player found"));
    // A copy, since the entry is gone from the list once taken; the answer below still needs its
    // slot and name.
    const Player player = state.players.takeAt(index);
    const QString who = QStringLiteral("%1 %2").arg(player.slot + 1).arg(player.name);
    if (ban)
        return pbLine(QStringLiteral("Ban Command Issued (%1) for %2").arg(argv.value(2), who));
    // "pb_sv_kick 3 5 spam" on a player Bob in slot 2 gives "Kick Command Issued (spam) for 5
    // minutes: 3 Bob". Words left out print as nothing.
    return pbLine(QStringLiteral("Kick Command Issued (%1) for %2 minutes: %3")
                      .arg(argv.value(3), argv.value(2), who));
}

QString deleteBadName(ServerState& state, const QString& number) {
    // Numbers count from 1. Text that is no number converts to 0, becomes index -1 and is refused
    // below like a number past the end.
    const int index = number.toInt() - 1;
    if (index < 0 || index >= state.badNames.size() || state.badNames[index].deleted)
        return pbLine(QStringLiteral("Bad Name #%1 not found").arg(number));
    // Marked, not removed: removal would shift the numbers of the entries behind it.
    state.badNames[index].deleted = true;
    return pbLine(QStringLiteral("Bad Name #%1 deleted").arg(number));
}

// pb_sv_uconadd <authority> <address:port> <login> <password>. Its last argument is a password:
// the answer names the login alone.
QString uconAdd(ServerState& state, const QStringList& argv) {
    if (argv.size() < 5)
        return pbLine(
            QStringLiteral("Usage: pb_sv_uconadd [authority] [ip:port] [name] [password]"));
    const QString& place = argv[2];
    const qsizetype colon = place.lastIndexOf(u':');
    bool ok = false;
    // Without a colon, or with nothing before it, ok stays false and the request is refused below.
    const uint port = colon > 0 ? place.mid(colon + 1).toUInt(&ok) : 0;
    const QHostAddress address(place.left(colon));
    // The range is checked before the port is narrowed to 16 bits, where 65537 would turn into 1.
    // QHostAddress parses numeric addresses and looks up no host names, so a name is null here.
    if (!ok || port < 1 || port > 65535 || address.isNull())
        return pbLine(
            QStringLiteral("UCON Admin %1 not Added: bad address (%2)").arg(argv[3], place));
    const platform::Endpoint target{address, quint16(port)};
    // A repeated request adds no second target, yet uconRegistrations below counts it: the same
    // command sent twice leaves one target and two registrations.
    if (!state.uconTargets.contains(target))
        state.uconTargets.append(target);
    ++state.uconRegistrations;
    return pbLine(QStringLiteral("UCON Admin %1 Added (%2)").arg(argv[3], place));
}

// Picks the answer by the first word in lower case; argv must not be empty. Words without a branch
// of their own fall through to the end and are answered as settings.
QString answer(ServerState& state, const QStringList& argv) {
    const QString word = argv[0].toLower();
    if (word == u"pb_sv_plist")
        return playerList(state);
    if (word == u"pb_sv_getss")
        return screenshot(state, argv);
    if (word == u"pb_sv_kick")
        return drop(state, argv, false);
    if (word == u"pb_sv_ban")
        return drop(state, argv, true);
    if (word == u"pb_sv_banguid")
        return pbLine(QStringLiteral("Guid %1 has been Banned").arg(argv.value(1)));
    if (word == u"pb_sv_unbanguid")
        return pbLine(QStringLiteral("Guid %1 has been Unbanned").arg(argv.value(1)));
    if (word == u"pb_sv_unban")
        return pbLine(QStringLiteral("Ban #%1 removed").arg(argv.value(1)));
    if (word == u"pb_sv_updbanfile")
        return pbLine(QStringLiteral("Ban File (pbbans.dat) Updated"));
    if (word == u"pb_sv_badname") {
        // The first argument is the grace and everything after it the name. The size after the
        // append is the new entry's number, so the first one is #1.
        state.badNames.append({argv.value(1), argsFrom(argv, 2), false});
        return pbLine(QStringLiteral("Bad Name #%1 added").arg(state.badNames.size()));
    }
    if (word == u"pb_sv_badnamedel")
        return deleteBadName(state, argv.value(1));
    if (word == u"pb_sv_badnamelist")
        return badNameList(state);
    if (word == u"pb_sv_uconadd")
        return uconAdd(state, argv);
    if (word == u"pb_sv_uconempty") {
        state.uconTargets.clear();
        return pbLine(QStringLiteral("UCON Admin List Emptied"));
    }
    // Taken for a setting: a bare word is "done", one with a value is "set to" it. Nothing is
    // stored, and the word is echoed in the case it was typed.
    if (argv.size() < 2)
        return pbLine(QStringLiteral("%1 done").arg(argv[0]));
    return pbLine(QStringLiteral("%1 set to %2").arg(argv[0], argsFrom(argv, 1)));
}

}  // namespace

QString punkBusterCommand(ServerState& state, const QStringList& argv) {
    // Only the exact value "0" switches PunkBuster off; its commands then get the reply for an
    // unknown command.
    if (state.cvars.value(QStringLiteral("sv_punkbuster")) == u"0")
        return ServerState::unknownCommand(argv[0]);
    QString text = answer(state, argv);
    const QString& colour = state.punkBuster.colour;
    if (colour.isEmpty())
        return text;
    // Every line of the answer is one of PunkBuster's own.
    QStringList lines = text.split(u'\n');
    // The text ends in a line feed, so split leaves an empty last piece. It lacks the prefix and
    // gets no colour, and join restores the final line feed.
    for (QString& line : lines) {
        if (line.startsWith(kPrefix))
            line.prepend(colour);
    }
    return lines.join(u'\n');
}

}  // namespace simserver
