// The PunkBuster window's commands from the text of its boxes, and the names, numbers, GUIDs,
// addresses and texts they refuse.
#include "admin/model/punkbuster_commands.h"
#include "admin/model/admin_texts.h"

#include <gtest/gtest.h>

namespace {

namespace pb = admin::punkbuster;
namespace texts = admin::texts;
using admin::CommandPlan;

// Checks that text typed into the boxes becomes exactly one PunkBuster command or a refusal with
// its reason. Each row calls one of the Plan functions while the table is built, and the loop then
// compares the resulting plan with the expected command and refusal. Nothing is sent to a server.
// The rows come in groups, one for each command, with accepted input beside the input that would
// break the command apart.
struct Case {
    const char* name;
    // Already worked out when the row is made, so a crash in a Plan function shows up before the
    // loop has named any case.
    CommandPlan plan;
    const char* command;  // empty when refused
    // Points to the shared text itself, so the check tells which refusal was given without
    // comparing wording. It stays null for a command that is accepted.
    const lang::Text* refusal = nullptr;
};

// Keeps the rows short. A box left empty is given as QString() instead.
QString q(const char* text) {
    return QString::fromLatin1(text);
}

// A typed target goes in quotes, but the slot of a picked row goes bare and takes its place: the
// kick with "2" typed and slot 7 picked names only 7. That is why a ban by slot accepts the name
// "a;b", which never reaches the command.
TEST(PunkBusterCommands, EachCommandOrItsRefusal) {
    const Case cases[] = {
        {"kick", pb::PlanKick({q("Big Bad Wolf"), q("12.5"), q("camping"), q("spawn kill")}),
         "pb_sv_Kick \"Big Bad Wolf\" 12.5 \"camping\" | \"spawn kill\""},
        {"kick by slot, no minutes", pb::PlanKick({q("3"), QString(), q("camping"), QString()}),
         "pb_sv_Kick \"3\"  \"camping\" | \"\""},
        {"kick without a name", pb::PlanKick({QString(), q("5"), q("x"), q("y")}), "",
         &texts::kNoPunkBusterTarget},
        {"kick name ;", pb::PlanKick({q("a;quit"), q("5"), q("x"), q("y")}), "",
         &texts::kPunkBusterNameBreaksCommand},
        {"kick name quote", pb::PlanKick({q("a\"b"), q("5"), q("x"), q("y")}), "",
         &texts::kPunkBusterNameBreaksCommand},
        {"kick minutes ;", pb::PlanKick({q("a"), q("5;quit"), q("x"), q("y")}), "",
         &texts::kValueNotSent},
        {"kick reason quote", pb::PlanKick({q("a"), q("5"), q("x\" ; quit"), q("y")}), "",
         &texts::kReasonNotSent},
        {"kick private reason line break", pb::PlanKick({q("a"), q("5"), q("x"), q("y\nquit")}), "",
         &texts::kReasonNotSent},
        // A row picked from the list goes by its slot, whatever its name.
        {"kick by a row's slot", pb::PlanKick({q("2"), q("5"), q("x"), QString(), q("7")}),
         "pb_sv_Kick 7 5 \"x\" | \"\""},
        {"ban by a row's slot", pb::PlanBan(q("a;b"), q("x"), q("y"), q("4")),
         "pb_sv_Ban 4 \"x\" | \"y\""},
        {"ban", pb::PlanBan(q("Eve"), q("wallhack"), q("seen twice")),
         "pb_sv_Ban \"Eve\" \"wallhack\" | \"seen twice\""},
        {"ban without a name", pb::PlanBan(QString(), q("x"), q("y")), "",
         &texts::kNoPunkBusterTarget},
        {"ban reason ;", pb::PlanBan(q("Eve"), q("x;y"), q("z")), "", &texts::kReasonNotSent},
        {"guid ban", pb::PlanGuidBan(q("0123abcdEF"), q("Eve"), q("10.0.0.5"), q("aimbot")),
         "pb_sv_BanGuid \"0123abcdEF\" \"Eve\" 10.0.0.5 \"aimbot\""},
        {"guid ban unknown name and address",
         pb::PlanGuidBan(q("ab12"), q("???"), q("???"), q("x")),
         "pb_sv_BanGuid \"ab12\" \"???\" ??? \"x\""},
        {"guid ban not hex", pb::PlanGuidBan(q("xyz"), q("???"), q("???"), q("x")), "",
         &texts::kNotAGuid},
        {"guid ban empty guid", pb::PlanGuidBan(QString(), q("???"), q("???"), q("x")), "",
         &texts::kNotAGuid},
        {"guid ban address", pb::PlanGuidBan(q("ab"), q("???"), q("1.2.3.4;quit"), q("x")), "",
         &texts::kGuidBanAddress},
        {"guid ban address by name", pb::PlanGuidBan(q("ab"), q("???"), q("example.com"), q("x")),
         "", &texts::kGuidBanAddress},
        {"guid ban name", pb::PlanGuidBan(q("ab"), q("a;b"), q("???"), q("x")), "",
         &texts::kNameBreaksTheCommand},
        {"screenshot", pb::PlanScreenshot(q("4")), "pb_sv_getss 4"},
        {"screenshot slot", pb::PlanScreenshot(q("4 ;quit")), "", &texts::kBadClientNumber},
        {"guid unban", pb::PlanGuidUnban(q("ab12")), "pb_sv_UnBanGuid \"ab12\""},
        {"guid unban not hex", pb::PlanGuidUnban(q("ab\"12")), "", &texts::kNotAGuid},
        {"unban", pb::PlanUnban(q("12")), "pb_sv_UnBan 12"},
        {"unban decimal", pb::PlanUnban(q("1.5")), "", &texts::kNotAListNumber},
        {"unban empty", pb::PlanUnban(QString()), "", &texts::kNotAListNumber},
        {"minimum name", pb::PlanMinimumName(q("3")), "pb_sv_MinName 3"},
        {"minimum name empty", pb::PlanMinimumName(QString()), "pb_sv_MinName "},
        {"minimum name ;", pb::PlanMinimumName(q("3;quit")), "", &texts::kValueNotSent},
        {"bad name", pb::PlanBadNameAdd(q("30"), q("bad guy")), "pb_sv_BadName 30 bad guy"},
        {"bad name ;", pb::PlanBadNameAdd(q("30"), q("x;quit")), "", &texts::kNameBreaksTheCommand},
        {"bad name quote", pb::PlanBadNameAdd(q("30"), q("x\"")), "",
         &texts::kNameBreaksTheCommand},
        {"bad name delete", pb::PlanBadNameDelete(q("2")), "pb_sv_BadNameDel 2"},
        {"bad name delete not digits", pb::PlanBadNameDelete(q("2:")), "", &texts::kNotAListNumber},
        {"least pause", pb::PlanAutoScreenshotsFrom(q("60")), "PB_SV_AutoSsFrom \"60\""},
        {"least pause empty", pb::PlanAutoScreenshotsFrom(QString()), "PB_SV_AutoSsFrom \"\""},
        {"least pause quote", pb::PlanAutoScreenshotsFrom(q("6\"0")), "", &texts::kValueNotSent},
        {"greatest pause", pb::PlanAutoScreenshotsTo(q("1200")), "PB_SV_AutoSsTo \"1200\""},
        {"greatest pause ;", pb::PlanAutoScreenshotsTo(q("1;quit")), "", &texts::kValueNotSent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both halves are checked in each row, so a refused plan must also have an empty command,
        // and an accepted one must carry no refusal.
        EXPECT_EQ(c.plan.command, QString::fromLatin1(c.command));
        EXPECT_EQ(c.plan.refusal, c.refusal);
    }
}

}  // namespace
