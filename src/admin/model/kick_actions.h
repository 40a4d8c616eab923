#pragma once
// Kick Center's seven announced actions as data, and the say lines and commands they send. No
// widgets: the window reads the selected row and runs what the plan says.

#include "admin/model/command_plan.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <span>

namespace admin {

enum class KickTarget { ClientNumber, Name, Address };

struct KickAction {
    const char* button;
    const char* caption;
    KickTarget target;
    const char* verb;  // between the player's name and the admin's in the say line
    double waitSeconds;
    const char* command;  // ends in a blank; the target follows between double quotes
    // For a name target: the client-number command that stands in for a player named "all".
    const char* byNumber;
    bool addsToLocalBans;
};

// The seven, in the order the window shows them, and each one's place among them.
enum class KickActionId : std::size_t {
    ClientKick,
    ClientBan,
    ClientTempBan,
    NameKick,
    NameBan,
    NameTempBan,
    IPBan
};
namespace detail {
inline constexpr char kKicked[] = " is kicked by ";
inline constexpr char kBanned[] = " is banned by ";
inline constexpr char kTempBanned[] = " is temporary banned by ";

inline constexpr KickAction kKickActions[] = {
    {"cmdClientKick", "Clientnumber Kick", KickTarget::ClientNumber, kKicked, 1, "clientkick ",
     nullptr, false},
    {"cmdClientBan", "Clientnumber Ban", KickTarget::ClientNumber, kBanned, 2, "banClient ",
     nullptr, true},
    {"cmdClientTempBan", "Tempban Client", KickTarget::ClientNumber, kTempBanned, 1,
     "tempBanClient ", nullptr, false},
    {"cmdNameKick", "Playername Kick", KickTarget::Name, kKicked, 1, "kick ", "clientkick ", false},
    {"cmdNameBan", "Playername Ban", KickTarget::Name, kBanned, 2, "banUser ", "banClient ", true},
    {"cmdNameTempBan", "Tempban Name", KickTarget::Name, kTempBanned, 1, "tempBanUser ",
     "tempBanClient ", false},
    {"cmdIPBan", "IP Ban", KickTarget::Address, kBanned, 1, "g_banIPs ", nullptr, false},
};
}  // namespace detail

// Known when a table is compiled, so that a window can check at that time that it binds each
// action's button to the member of that name.
constexpr std::span<const KickAction, 7> KickActions() {
    return detail::kKickActions;
}
constexpr const KickAction& KickActionOf(KickActionId id) {
    return detail::kKickActions[std::size_t(id)];
}

// The selected row's columns an action reads.
struct KickedPlayer {
    QString num;
    QString name;  // colour codes already removed
    QString address;
    // The name as the server listed it (ListedName), for the local ban list.
    QString listedName = QString();
    // Another listed row has the same name as far as the servers tell names apart (colour codes
    // and letter case aside): a command by name could reach either player.
    bool nameShared = false;
};

// What an action sends, or why it sends nothing.
using KickPlan = CommandPlan;

// A name action goes by client number for a player whose name the server would not read as this
// player alone ("all", a shared name, a name of digits, which the servers read as a client number
// first).
KickPlan PlanKick(const KickAction& action, const KickedPlayer& player);
// unbanuser "<name>", or why the name cannot lift a ban (it would change the command, or the
// server reads it as every player). The empty name is the caller's to refuse.
CommandPlan PlanUnban(const QString& name);
// The name of a status row as the server keeps it: one trailing "^7", the colour reset the
// servers add, dropped.
QString ListedName(const QString& statusName);

// "Say ^4||^7 <name><verb><admin> ^4||", with " ^4Reason: ^7<reason>" before the last "^4||"
// when there is a reason (an empty one too).
QString KickAnnouncement(const QString& name, const char* verb, const QString& admin,
                         const std::optional<QString>& reason);
QString KickAllAnnouncement(const QString& admin, const std::optional<QString>& reason);

// The IP ban adds the bare dotted address (no port) to the server's list of IP bans, keeping its
// old entries: the Quake-3 engine reads the list as addresses each ended by a blank. The new
// value, unchanged when the address is on it already; none when it would pass what a cvar holds.
std::optional<QString> IpBanList(const QString& oldList, const QString& address);
inline constexpr qsizetype kCvarValueLimit = 255;
// g_banIPs "<list>", the command that sets it.
QString IpBanCommand(const QString& list);

}  // namespace admin
