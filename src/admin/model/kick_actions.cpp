/*
 * Turns one row of the action table and a player's row into one server command or a refusal, and
 * builds the say lines and the IP ban value that go with them. PlanKick follows the action's
 * target, and a name that the servers could misread falls back to the action's client-number
 * command. IpBanList comes before IpBanCommand, since only the former keeps the value within the
 * cvar limit. Nothing here sends or keeps state: each result depends on the arguments and the
 * constant table alone.
 */
#include "kick_actions.h"

#include "admin/model/admin_texts.h"
#include "admin/model/player_checks.h"

#include <QByteArray>
#include <QStringList>

#include <string_view>

namespace admin {

namespace {

constexpr bool buttonAt(KickActionId id, std::string_view button) {
    return KickActionOf(id).button == button;
}
// KickActionOf uses the enumerator's value as an index into the table, so the two orders must
// match. A row moved on its own would make one button run another's command; here it stops the
// build instead.
static_assert(buttonAt(KickActionId::ClientKick, "cmdClientKick") &&
              buttonAt(KickActionId::ClientBan, "cmdClientBan") &&
              buttonAt(KickActionId::ClientTempBan, "cmdClientTempBan") &&
              buttonAt(KickActionId::NameKick, "cmdNameKick") &&
              buttonAt(KickActionId::NameBan, "cmdNameBan") &&
              buttonAt(KickActionId::NameTempBan, "cmdNameTempBan") &&
              buttonAt(KickActionId::IPBan, "cmdIPBan"));

// The word has to be a real command: only the Name rows of the table carry a byNumber, and the
// ClientNumber rows pass their own command.
KickPlan byNumber(const char* word, const QString& num) {
    if (!IsClientNumber(num))
        return Refused(texts::kBadClientNumber, num);
    return Sends(QuotedCommand(word, num));
}

QString reasonPart(const std::optional<QString>& reason) {
    return reason ? QLatin1String(" ^4Reason: ^7") + *reason : QString();
}

}  // namespace

// With "Playername Kick", the name Bob in slot 3 gives kick "Bob", while the name 12 in the same
// slot gives clientkick "3".
KickPlan PlanKick(const KickAction& action, const KickedPlayer& player) {
    switch (action.target) {
        case KickTarget::ClientNumber:
            return byNumber(action.command, player.num);
        case KickTarget::Name:
            if (player.name.isEmpty())
                return Refused(texts::kNoName);
            // This check comes before the fallback to the number, so a name that would break the
            // command is refused even when it is also shared.
            if (!FitsInCommand(player.name))
                return Refused(texts::kNameBreaksCommand, player.name);
            // The servers would act on every player, on whichever player of the name they find
            // first, or on the client whose number the name spells: this one is taken by number
            // instead.
            if (IsAllPlayersName(player.name) || player.nameShared || IsClientNumber(player.name))
                return byNumber(action.byNumber, player.num);
            return Sends(QuotedCommand(action.command, player.name));
        case KickTarget::Address:
            if (!IsDottedIPv4Address(player.address))
                return Refused(texts::kNotIPv4Address, player.address);
            return Sends(QuotedCommand(action.command, player.address));
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets the
    // compiler warn when a new target has no case.
    return Refused(texts::kSelectPlayer);
}

CommandPlan PlanUnban(const QString& name) {
    if (!FitsInCommand(name))
        return Refused(texts::kUnbanNameBreaksCommand, name);
    if (IsAllPlayersName(name))
        return Refused(texts::kAllIsNoName, name);
    return Sends(QuotedCommand("unbanuser ", name));
}

// Only one reset is dropped: "Bob^7^7" becomes "Bob^7", for the inner one belongs to the name.
QString ListedName(const QString& statusName) {
    return statusName.endsWith(QLatin1String("^7")) ? statusName.chopped(2) : statusName;
}

QString KickAnnouncement(const QString& name, const char* verb, const QString& admin,
                         const std::optional<QString>& reason) {
    // The verb brings its own blanks on both sides. Bob, " is kicked by " and Ann without a reason
    // give "Say ^4||^7 Bob is kicked by Ann ^4||".
    return QLatin1String("Say ^4||^7 ") + name + QLatin1String(verb) + admin + reasonPart(reason) +
           QLatin1String(" ^4||");
}

// An old list "A B" and the address "C:28960" give "A B C ". Runs of blanks in the old list shrink
// to one, as the entries are split and joined again.
std::optional<QString> IpBanList(const QString& oldList, const QString& address) {
    const qsizetype colon = address.indexOf(u':');
    const QString bare = colon >= 0 ? address.left(colon) : address;
    QStringList entries = oldList.split(u' ', Qt::SkipEmptyParts);
    // Compares whole entries, so an address that is only the beginning of a listed one is still
    // added.
    if (!entries.contains(bare))
        entries.append(bare);
    // The closing blank counts towards the limit: entries joined to 254 characters still fit, 255
    // do not. An old list that is too long already gives none even when the address is on it.
    QString list = entries.join(u' ') + u' ';
    if (list.size() > kCvarValueLimit)
        return std::nullopt;
    return list;
}

QString IpBanCommand(const QString& list) {
    return QuotedCommand("g_banIPs ", list);
}

QString KickAllAnnouncement(const QString& admin, const std::optional<QString>& reason) {
    return QLatin1String("Say ^4||^7 Everybody will be kicked by ") + admin + reasonPart(reason) +
           QLatin1String(" ^4||");
}

}  // namespace admin
