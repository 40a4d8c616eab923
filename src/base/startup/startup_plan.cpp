#include "startup_plan.h"

#include "base/program_identity.h"

namespace base {

StartupPlan planStartup(const StartupFacts& facts) {
    StartupPlan plan;
    plan.askAnotherInstance = facts.alreadyRunning;
    // Compared as text, code by code: "10.0" and "" sort before "9.1" too.
    plan.oldProfilesNotice =
        QString::compare(facts.version, QLatin1String(kProgramVersion), Qt::CaseSensitive) < 0;
    // Only the exact text "1" counts; " 1" or "yes" do not.
    if (facts.firstTimeStartup == QLatin1String("1"))
        plan.next = StartupPlan::Next::Welcome;
    else if (facts.dontShowProfilesOnStartup == QLatin1String("1"))
        plan.next = StartupPlan::Next::MainWindow;
    else
        plan.next = StartupPlan::Next::ProfileList;
    return plan;
}

}  // namespace base
