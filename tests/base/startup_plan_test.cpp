// The start-up decisions as a table: what the settings and the instance lock lead to.
#include "base/startup/startup_plan.h"

#include <gtest/gtest.h>

namespace {

using base::StartupFacts;
using base::StartupPlan;
using Next = base::StartupPlan::Next;

// Feeds the lock flag and three settings to planStartup and compares the whole plan in one go, so
// a row pins down every field of the result. The flag and the settings go in as plain values, so
// no lock is taken and no settings are stored.
TEST(StartupPlan, FollowsTheSettingsAndTheInstanceLock) {
    // Versions are compared as text: "10.0" counts as older than "9.1" because '1' sorts before
    // '9', so its plan has the same second flag as "9.0". An empty version sets that flag too.
    const struct {
        const char* name;
        StartupFacts facts;
        StartupPlan plan;
    } cases[] = {
        {"fresh install: no version, first start",
         {false, "", "1", "0"},
         {false, true, Next::Welcome}},
        {"this version, list", {false, "9.1", "0", "0"}, {false, false, Next::ProfileList}},
        {"newer version", {false, "9.2", "0", "0"}, {false, false, Next::ProfileList}},
        {"older version", {false, "9.0", "0", "0"}, {false, true, Next::ProfileList}},
        {"10.0 sorts before 9.1 as text",
         {false, "10.0", "0", "0"},
         {false, true, Next::ProfileList}},
        {"skip the list", {false, "9.1", "0", "1"}, {false, false, Next::MainWindow}},
        {"first start wins over skipping", {false, "9.1", "1", "1"}, {false, false, Next::Welcome}},
        {"only the exact 1 is a first start",
         {false, "9.1", " 1", "0"},
         {false, false, Next::ProfileList}},
        {"yes is no first start", {false, "9.1", "yes", "0"}, {false, false, Next::ProfileList}},
        {"only the exact 1 skips", {false, "9.1", "0", "1 "}, {false, false, Next::ProfileList}},
        {"another copy running", {true, "9.1", "0", "0"}, {true, false, Next::ProfileList}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::planStartup(c.facts), c.plan) << c.name;
}

}  // namespace
