#pragma once
// The PunkBuster window's commands, each from the text of its boxes, with the checks that keep
// a name from the player list or a typed text from adding a command. No widgets.

#include "admin/command_plan.h"

#include <QString>

namespace admin::punkbuster {

inline constexpr char kPlayerList[] = "pb_sv_plist";
inline constexpr char kUpdateBanFile[] = "pb_sv_UpdBanFile";
inline constexpr char kBadNameList[] = "pb_sv_BadNameList";
inline constexpr char kGuidRelax[] = "pb_sv_guidrelax 7";
inline constexpr char kAutoScreenshotsOn[] = "PB_SV_AutoSs 1";
inline constexpr char kAutoScreenshotsOff[] = "PB_SV_AutoSs 0";

// The text of the window's boxes that go into one command.
struct KickBoxes {
    QString name;  // a name or PunkBuster's slot number
    QString minutes;
    QString reason;
    QString privateReason;
};

// pb_sv_Kick "<name>" <minutes> "<reason>" | "<private reason>"
CommandPlan PlanKick(const KickBoxes& boxes);
// pb_sv_Ban "<name>" "<reason>" | "<private reason>"
CommandPlan PlanBan(const QString& name, const QString& reason, const QString& privateReason);
// pb_sv_BanGuid "<guid>" "<name>" <address> "<reason>"; name and address may be "???".
CommandPlan PlanGuidBan(const QString& guid, const QString& name, const QString& address,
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
