#pragma once
// The PunkBuster window's commands, each from the text of its boxes, with the checks that keep
// a name from the player list or a typed text from adding a command. No widgets.

#include "admin/model/command_plan.h"
#include "admin/model/punkbuster_lists.h"

#include <QList>
#include <QString>

#include <optional>

namespace admin::punkbuster {

inline constexpr char kPlayerList[] = "pb_sv_plist";
inline constexpr char kUpdateBanFile[] = "pb_sv_UpdBanFile";
inline constexpr char kBadNameList[] = "pb_sv_BadNameList";
inline constexpr char kGuidRelax[] = "pb_sv_guidrelax 7";
inline constexpr char kAutoScreenshotsOn[] = "PB_SV_AutoSs 1";
inline constexpr char kAutoScreenshotsOff[] = "PB_SV_AutoSs 0";

// What a name box of the window names. A click on the list copies the row's name into the boxes;
// while a box still holds that name it names the row's player, whom the commands take by slot:
// PunkBuster reads a name of digits as a slot number, and a name that lost its double quotes in
// the list may be another player's. The row must still be listed, since a slot passes to the
// next player who comes. Any other text is the admin's own, sent as typed.
struct BoxTarget {
    QString text;                         // the box's text
    std::optional<PunkBusterPlayer> row;  // the picked row, still listed
    bool gone = false;                    // the picked row's name, but the row is listed no more
    bool nameHeldQuote = false;           // the picked row's name, which lost a double quote
};
BoxTarget TargetOfBox(const QString& text, const std::optional<PunkBusterPlayer>& picked,
                      const QList<PunkBusterPlayer>& listed);

// The text of the window's boxes that go into one command.
struct KickBoxes {
    QString name;  // a name or PunkBuster's slot number, as typed
    QString minutes;
    QString reason;
    QString privateReason;
    // When set, the player of this slot, whatever the name says.
    QString slot = QString();
};

// pb_sv_Kick "<name>" <minutes> "<reason>" | "<private reason>", or pb_sv_Kick <slot> ...
CommandPlan PlanKick(const KickBoxes& boxes);
// pb_sv_Ban "<name>" "<reason>" | "<private reason>", or pb_sv_Ban <slot> ...
CommandPlan PlanBan(const QString& name, const QString& reason, const QString& privateReason,
                    const QString& slot = QString());
// The kick or ban of what a box names: a picked row by its slot; a row listed no more refused.
CommandPlan PlanKick(const BoxTarget& target, const QString& minutes, const QString& reason,
                     const QString& privateReason);
CommandPlan PlanBan(const BoxTarget& target, const QString& reason, const QString& privateReason);
// pb_sv_BanGuid "<guid>" "<name>" <address> "<reason>"; name and address may be "???".
CommandPlan PlanGuidBan(const QString& guid, const QString& name, const QString& address,
                        const QString& reason);
// The same with the name a box names: the name of a picked row that lost a double quote in the
// list is not the player's, and is refused.
CommandPlan PlanGuidBan(const QString& guid, const BoxTarget& name, const QString& address,
                        const QString& reason);
// pb_sv_getss <slot>
CommandPlan PlanScreenshot(const QString& slot);
// pb_sv_UnBanGuid "<guid>"
CommandPlan PlanGuidUnban(const QString& guid);
// pb_sv_UnBan <number>
CommandPlan PlanUnban(const QString& number);

// pb_sv_MinName <typed>
CommandPlan PlanMinimumName(const QString& typed);
// pb_sv_BadName <seconds> <name>, neither quoted.
CommandPlan PlanBadNameAdd(const QString& seconds, const QString& name);
// pb_sv_BadNameDel <number>
CommandPlan PlanBadNameDelete(const QString& number);
// PB_SV_AutoSsFrom "<typed>" and PB_SV_AutoSsTo "<typed>"
CommandPlan PlanAutoScreenshotsFrom(const QString& typed);
CommandPlan PlanAutoScreenshotsTo(const QString& typed);

}  // namespace admin::punkbuster
