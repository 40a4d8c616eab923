// The update check on virtual time, the version file answered by the test: fetch on the first
// tick, compare on the second, the blinking notice for a newer version, the bounded tries, and
// no request at all unless CheckForUpdate is 1.
#include "join_update_rig.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QProgressBar>

namespace {

using Answer = platform::SimHttp::Answer;

// The window loaded with the check on and the update server on the loopback.
core::frmMain& loadChecking(JoinUpdateRig& rig) {
    // Both settings must be stored before the window loads. Tests likewise queue their answers and
    // change the services before calling this.
    rig.setPref("Settings", "CheckForUpdate", "1");
    rig.setPref("Web", "UpdateServer", "http://127.0.0.1:8080");
    return rig.loadAttached();
}

TEST(UpdateCheck, TheVersionFileDecidesTheNotice) {
    const struct {
        const char* name;
        // Handed out one to a request, in order. Each holds whether the request succeeded, the
        // body and, where given, the delay in milliseconds.
        std::vector<Answer> answers;
        // The text left in lblNewVersion: the number between the markers, found in either case and
        // without what follows it, so "9.1 beta" gives 9.1. It is filled for older versions too;
        // only the notice depends on the comparison, which is numeric: 10.0 beats 9.1 although it
        // sorts before it as text.
        const char* announced;
        bool blinks;
        // Only an empty body that arrived successfully is asked for again, three requests at most.
        // In the row with four answers the last one, 9.2, is therefore never fetched. A failed
        // request is not repeated.
        std::size_t requests;
    } rows[] = {
        {"newer", {{true, "<ver>9.2</ver>"}}, "9.2", true, 1},
        {"newer as a number, older as text", {{true, "<ver>10.0</ver>"}}, "10.0", true, 1},
        {"the same", {{true, "<ver>9.1</ver>"}}, "9.1", false, 1},
        {"older", {{true, "<ver>9.0</ver>"}}, "9.0", false, 1},
        {"markers in capitals", {{true, "<VER>9.1 beta</VER>"}}, "9.1", false, 1},
        {"no marker", {{true, "9.2"}}, "", false, 1},
        {"empty, then newer", {{true, ""}, {true, "<ver>9.2</ver>"}}, "9.2", true, 2},
        {"empty every time",
         {{true, ""}, {true, ""}, {true, ""}, {true, "<ver>9.2</ver>"}},
         "",
         false,
         3},
        {"failed", {{false, "<ver>9.2</ver>"}}, "", false, 1},
        {"no answer", {}, "", false, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        JoinUpdateRig rig;
        for (const Answer& answer : row.answers)
            rig.http.answer(answer);
        core::frmMain& main = loadChecking(rig);

        // A minute of virtual time is long enough for a fourth request to show up if the limit did
        // not hold.
        rig.world.run(60000);

        ASSERT_EQ(rig.http.requests().size(), row.requests);
        EXPECT_EQ(rig.http.requests()[0].url.toString(),
                  "http://127.0.0.1:8080/updater/9.1/check.update");
        EXPECT_EQ(main.lblNewVersion->text(), row.announced);
        EXPECT_EQ(main.tmrCheckUpdateFlash.enabled(), row.blinks);
        // Holds at any moment of the blinking, because a blink changes the item's text and not its
        // visibility.
        EXPECT_EQ(main.mnuCheckUpdate->isVisible(), row.blinks);
        EXPECT_FALSE(main.tmrCheckUpdate.enabled());
        EXPECT_EQ(main.pbCheckUpdate->value(), 0);
        EXPECT_TRUE(rig.world.dialogs.shown().empty());
    }
}

TEST(UpdateCheck, ANewerVersionBlinksEvery700ms) {
    JoinUpdateRig rig;
    // The answer takes 50 ms, which separates its arrival from the tick that sent the request.
    rig.http.answer({true, "<ver>9.2</ver>", 50});
    core::frmMain& main = loadChecking(rig);
    const QString notice = QString(13, u' ') + "Update available!";

    rig.world.run(1000);
    EXPECT_EQ(main.pbCheckUpdate->value(), 1);
    EXPECT_EQ(rig.http.requests().size(), 1u);
    rig.world.run(50);
    EXPECT_EQ(main.lblNewVersion->text(), "9.2");
    // The compare comes a second after the answer.
    rig.world.run(999);
    EXPECT_FALSE(main.tmrCheckUpdateFlash.enabled());
    // The compare falls at 2050 ms: request at 1000, answer at 1050, then a full second. The run
    // before this one stops a millisecond short of it.
    rig.world.run(1);
    EXPECT_TRUE(main.tmrCheckUpdateFlash.enabled());
    EXPECT_FALSE(main.mnuCheckUpdate->isVisible());

    // The flash timer starts at the compare but acts first one interval later, at 2750 ms. That
    // first blink shows the item with an empty text; the notice follows at 3450 ms and the two
    // then alternate.
    rig.world.run(700);
    EXPECT_TRUE(main.mnuCheckUpdate->isVisible());
    EXPECT_EQ(main.mnuCheckUpdate->text(), "");
    rig.world.run(700);
    EXPECT_EQ(main.mnuCheckUpdate->text(), notice);
    rig.world.run(700);
    EXPECT_EQ(main.mnuCheckUpdate->text(), "");
    rig.world.run(700);
    EXPECT_EQ(main.mnuCheckUpdate->text(), notice);
}

TEST(UpdateCheck, NoRequestUnlessTheSettingIsOne) {
    // The list type is spelled out because nullptr and the string literals have no common type to
    // deduce. The null entry stands for a missing key, which differs from the stored empty string.
    for (const char* stored : std::initializer_list<const char*>{"0", "", "yes", nullptr}) {
        SCOPED_TRACE(stored ? stored : "missing");
        JoinUpdateRig rig;
        if (stored)
            rig.setPref("Settings", "CheckForUpdate", stored);
        else
            rig.removePref("CheckForUpdate");
        rig.loadAttached();
        rig.world.run(10000);
        EXPECT_TRUE(rig.http.requests().empty());
    }
}

TEST(UpdateCheck, WithoutTheNetworkServiceTheCheckEndsQuietly) {
    JoinUpdateRig rig;
    // Taken away before the load, so the check meets the missing service on its own tick.
    rig.world.services.http = nullptr;
    core::frmMain& main = loadChecking(rig);

    rig.world.run(5000);

    EXPECT_FALSE(main.tmrCheckUpdate.enabled());
    EXPECT_FALSE(main.tmrCheckUpdateFlash.enabled());
    EXPECT_EQ(main.pbCheckUpdate->value(), 0);
}

TEST(UpdateCheck, TheNoticeCancelledHidesOnlyUntilTheNextBlink) {
    JoinUpdateRig rig;
    rig.http.answer({true, "<ver>9.2</ver>"});
    core::frmMain& main = loadChecking(rig);
    // The first blink comes 2700 ms after the load plus the time of the answer: one second to the
    // request, one to the compare, 700 ms to the blink. The second blink is still ahead.
    rig.world.run(2750);
    ASSERT_TRUE(main.mnuCheckUpdate->isVisible());

    rig.world.dialogs.answerMessage(platform::MsgAnswer::Cancel);
    main.mnuCheckUpdate->trigger();

    EXPECT_FALSE(main.mnuCheckUpdate->isVisible());
    EXPECT_TRUE(rig.launcher.starts.empty());
    EXPECT_EQ(rig.quits, 0);
    // Cancelling hides the item but leaves the flash timer running, so its next tick brings the
    // item back.
    rig.world.run(700);
    EXPECT_TRUE(main.mnuCheckUpdate->isVisible());
}

}  // namespace
