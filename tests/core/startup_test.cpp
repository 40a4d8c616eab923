// The start-up as the profile window's load runs it on a simulated world: first start, the
// old-profiles notice, skipping the list, and a second copy while another one runs.
#include "profile_test_world.h"
#include "support/profile_test_files.h"

#include "../platform/instance_lock_holder.h"

#include "core/main/main_status_bar.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using profiletest::bytesOf;

// Compared whole and to the letter, so a change of wording in the program must be made here too.
const QString kNotice = QStringLiteral(
    "If you gonna use old profiles open the preferences window when selected the profile and "
    "click the OK button.");

// The order matters: the notice comes first, then the welcome window, and the list stays hidden
// until OK is clicked. No main window exists yet at that point.
TEST(Startup, FreshInstallShowsTheNoticeThenTheWelcomeWhoseOkLeadsToTheList) {
    ProfileWorld w;  // the shipped Preferences.ini: FirstTimeStartup 1, no Version
    core::frmProfiles* profiles = w.start();
    ASSERT_NE(profiles, nullptr);
    ASSERT_EQ(w.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(w.world.dialogs.shown().front().text, kNotice);
    EXPECT_EQ(w.world.dialogs.shown().front().icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(w.world.dialogs.shown().front().title, "ReZ Uvelvane");

    core::frmFirstTimeStart* welcome = w.welcome();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_FALSE(profiles->isVisible());
    EXPECT_EQ(w.main(), nullptr);
    // The flag is already 0 while the welcome window is still open; it does not wait for the OK.
    EXPECT_EQ(platform::ReadINI(w.world.prefs(), QStringLiteral("Settings"),
                                QStringLiteral("FirstTimeStartup")),
              "0");

    // Drops the notice, so that the count and front() below speak only of the box that the click
    // brings up.
    w.world.dialogs.clearShown();
    welcome->cmdOK->click();
    EXPECT_TRUE(profiles->isVisible());
    EXPECT_EQ(w.world.dialogs.shown().size(), 1u);
    EXPECT_TRUE(w.world.dialogs.shown().front().text.startsWith(QStringLiteral("No profiles\r")));
    EXPECT_EQ(w.world.dialogs.shown().front().title, "No profiles");
    // The welcome window is expected to be gone only after the pending events have run, which
    // leaves room for a deletion queued during the click.
    w.world.clock.flushEvents();
    EXPECT_EQ(w.welcome(), nullptr);
}

TEST(Startup, ClosingTheWelcomeWindowActsAsItsOk) {
    ProfileWorld w;
    // FirstTimeStartup keeps its shipped 1, so the welcome window still comes although a Version
    // is stored.
    w.world.setPref(QStringLiteral("Settings"), QStringLiteral("Version"), QStringLiteral("9.1"));
    core::frmProfiles* profiles = w.start();
    ASSERT_NE(w.welcome(), nullptr);
    w.welcome()->close();
    EXPECT_TRUE(profiles->isVisible());
    w.world.clock.flushEvents();
    EXPECT_EQ(w.welcome(), nullptr);
}

TEST(Startup, SkippingTheListShowsTheMainWindowWithoutAProfile) {
    ProfileWorld w;
    w.listAtStart();
    w.world.setPref(QStringLiteral("Settings"), QStringLiteral("DontShowProfilesOnStartup"),
                    QStringLiteral("1"));
    core::frmProfiles* profiles = w.start();
    ASSERT_NE(profiles, nullptr);
    core::frmMain* main = w.main();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(profiles->isVisible());
    // QString() also equals an empty string, so this accepts either form of no profile.
    EXPECT_EQ(main->CurrentProfile(), QString());
    EXPECT_EQ(profiles->lstProfiles->count(), 0);
    EXPECT_TRUE(w.world.dialogs.shown().empty());

    // File > Profiles List fills the list the first time, with its warning when it is empty.
    profiles->BackToList();
    EXPECT_TRUE(profiles->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(w.world.dialogs.messages().size(), 1);
}

TEST(Startup, ListIsShownWithTheProfilesAndNoBoxes) {
    ProfileWorld w;
    w.listAtStart();
    // Written in the order b, a, so the order a, b in the list cannot come from the order of
    // creation.
    platform::WriteINI(w.at(QStringLiteral("Profiles/b.ini")), QStringLiteral("b"),
                       QStringLiteral("IP"), QStringLiteral("1"));
    platform::WriteINI(w.at(QStringLiteral("Profiles/a.ini")), QStringLiteral("a"),
                       QStringLiteral("IP"), QStringLiteral("1"));
    core::frmProfiles* profiles = w.start();
    ASSERT_NE(profiles, nullptr);
    EXPECT_TRUE(profiles->isVisible());
    // Fatal on a wrong count, because item() returns null for a row that does not exist and the
    // lines below dereference it.
    ASSERT_EQ(profiles->lstProfiles->count(), 2);
    EXPECT_EQ(profiles->lstProfiles->item(0)->text(), "a");
    EXPECT_EQ(profiles->lstProfiles->item(1)->text(), "b");
    EXPECT_TRUE(w.world.dialogs.shown().empty());
}

// Settings writes and the making of a first key that a kill cut short.
TEST(Startup, TemporariesOfInterruptedWritesAreRemoved) {
    // Age decides what is removed: temporaries ten minutes old go, whether they lie beside the
    // preferences, a profile or the key file, and one dated now stays. The ages are counted from
    // the simulated clock, not the real one.
    ProfileWorld w;
    w.listAtStart();
    const QDateTime now = w.world.clock.wallClock();
    const QString stale[] = {w.at(QStringLiteral("Preferences.ini.rezuv-tmp.q1W2e3")),
                             w.at(QStringLiteral("Profiles/srv.ini.rezuv-tmp.Zz9Yy8")),
                             w.secrets.keyFile() + QStringLiteral(".rezuv-tmp.k3Y4z5")};
    // A temporary this young may belong to a write still going on in another copy, so removing it
    // could break that write.
    const QString fresh = w.at(QStringLiteral("Preferences.ini.rezuv-tmp.Aa1Bb2"));
    // The key file's folder may not exist yet; mkpath also succeeds when it does.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(w.secrets.keyFile()).path()));
    for (const QString& file : stale)
        profiletest::putFile(file, "[Settings]\r\n", now.addSecs(-600));
    profiletest::putFile(fresh, "[Settings]\r\n", now);

    ASSERT_NE(w.start(), nullptr);
    for (const QString& file : stale)
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo::exists(fresh));
}

TEST(Startup, SecondCopyAsksAndNoEndsItWithoutTouchingAFile) {
    ProfileWorld w;
    testlock::Holder first(w.lock.path());
    // The holder must have the lock before start() runs, or the start under test would be the
    // first copy itself and ask nothing.
    ASSERT_EQ(first.answer(), "first");
    // These are the shipped preferences with FirstTimeStartup 1. A start that went on would set it
    // to 0, so equal bytes at the end show that it stopped in time.
    const QByteArray prefs = bytesOf(w.world.prefs());

    // Queued beforehand, since the question is asked inside start().
    w.world.dialogs.answerMessage(platform::MsgAnswer::No);
    EXPECT_EQ(w.start(), nullptr);
    ASSERT_EQ(w.world.dialogs.shown().size(), 1u);
    const auto& box = w.world.dialogs.shown().front();
    EXPECT_EQ(box.text,
              "ReZ Uvelvane is already running!\r\nWould you like to start another instance?");
    EXPECT_EQ(box.title, "ReZ Uvelvane");
    EXPECT_EQ(box.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(box.icon, platform::MsgIcon::None);
    EXPECT_EQ(w.quits, 1);
    EXPECT_EQ(w.welcome(), nullptr);
    EXPECT_EQ(bytesOf(w.world.prefs()), prefs);
}

// More than one copy can hold the lock at a time: the second joins the first instead of waiting
// for it or taking it over.
TEST(Startup, SecondCopyAllowedToRunGoesOnAsUsual) {
    ProfileWorld w;
    w.listAtStart();
    testlock::Holder first(w.lock.path());
    ASSERT_EQ(first.answer(), "first");
    w.world.dialogs.answerMessage(platform::MsgAnswer::Yes);
    core::frmProfiles* profiles = w.start();
    ASSERT_NE(profiles, nullptr);
    EXPECT_EQ(w.quits, 0);
    EXPECT_TRUE(profiles->isVisible());
    // It holds the lock too: with the first copy gone, a third still finds one running.
    first.stop();
    testlock::Holder third(w.lock.path());
    // The first holder has stopped, so the only copy left for the third to find is the one started
    // here.
    EXPECT_EQ(third.answer(), "other");
}

}  // namespace
