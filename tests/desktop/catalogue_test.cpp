// The settings catalogue: how each kind of flag reader takes a stored text, the check-box state
// the preferences window shows, and the reader's rules for profile keys and secrets.
#include "support/program_stores.h"
#include "support/temp_program_folder.h"

#include "catalogue/prefs.h"
#include "platform/ini.h"
#include "platform/secrets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

using catalogue::FlagTest;
using catalogue::Prefs;
namespace keys = catalogue::keys;

TEST(CatalogueFlags, EachReaderTakesTheStoredTextItsOwnWay) {
    struct Case {
        const catalogue::PrefKey& key;
        // "", "1", "0", "2", "abc"
        bool on[5];
    };
    const Case cases[] = {
        {keys::IngameMess, {false, true, false, false, false}},            // the text "1"
        {keys::CheckForUpdate, {false, true, false, false, false}},        // the number 1
        {keys::ConnectOnSelect, {true, true, false, false, true}},         // 1, or no number
        {keys::MainCloseButtonFunction, {true, true, false, true, true}},  // all but 0
        {keys::Lang, {false, false, false, false, false}},                 // no flag
    };
    const char* stored[] = {"", "1", "0", "2", "abc"};
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(catalogue::FlagOn(c.key, QString::fromLatin1(stored[i])), c.on[i])
                << c.key.key << " over \"" << stored[i] << '"';
    }
    // The number test reads the text as a number; the text test does not.
    EXPECT_TRUE(catalogue::FlagOn(keys::BringToTray, " 1"));
    EXPECT_FALSE(catalogue::FlagOn(keys::ColorNames, " 1"));
}

TEST(CatalogueFlags, CheckBoxStateIsTheStoredNumber) {
    const std::pair<const char*, int> cases[] = {{"", 0},  {"0", 0},   {"1", 1},  {"2", 2},
                                                 {"3", 0}, {"abc", 0}, {"-1", 0}, {"1.5", 0}};
    for (const auto& [stored, state] : cases)
        EXPECT_EQ(catalogue::CheckState(QString::fromLatin1(stored)), state) << stored;
}

TEST(Catalogue, EveryKeyOnceAndTheProfileDefaultsInTheirOrder) {
    QSet<QString> seen;
    QStringList defaults;
    for (const catalogue::PrefKey* key : catalogue::Catalogue()) {
        const QString id = QString::number(int(key->scope)) + key->sectionName().toLower() + '/' +
                           key->keyName().toLower();
        EXPECT_FALSE(seen.contains(id)) << key->section << ' ' << key->key;
        seen.insert(id);
        EXPECT_EQ(key->test != FlagTest::None, key->form == catalogue::Form::Flag) << key->key;
        if (key->profileDefault) {
            EXPECT_EQ(key->scope, catalogue::Scope::Profile);
            defaults << key->sectionName() + '/' + key->keyName() + '=' + key->profileDefault;
        }
    }
    // What a new profile's file holds, in the order it is written; [Dialogs] is not written then.
    EXPECT_EQ(
        defaults,
        QStringList(
            {"Ping Settings/PingMeterEnable=0", "Ping Settings/PingMeterTime=5", "FTP Settings/IP=",
             "FTP Settings/Port=", "FTP Settings/Username=", "FTP Settings/Password=",
             "FTP Settings/LogsDirectory=", "IngameChat Settings/Enabled=0",
             "IngameChat Settings/ConnectNotes=0", "IngameChat Settings/WelcomeMessage=0",
             "IngameChatBadWords Settings/WarnPlayer=0", "IngameChatBadWords Settings/KickPlayer=0",
             "IngameChatBadWords Settings/BanPlayer=0",
             "IngameChatAdvertising Settings/WarnPlayer=0",
             "IngameChatAdvertising Settings/KickPlayer=0",
             "IngameChatAdvertising Settings/BanPlayer=0"}));
}

struct PrefsWorld : ProgramStores {
    PrefsWorld() { QDir(path("Profiles")).mkpath("Home"); }
    QString path(const QString& relative) const { return home.folder().path(relative); }
    QString profileFile() const { return path("Profiles/Home/Preferences.ini"); }

    TempProgramFolder home;
};

TEST(CataloguePrefs, WithoutAProfileNoProfileKeyIsReadOrWritten) {
    PrefsWorld w;
    platform::WriteINI(w.path("Profiles/Preferences.ini"), "Ping Settings", "PingMeterEnable", "1");
    const Prefs none(w.home.folder(), QString(), &w.secrets);
    EXPECT_FALSE(none.hasProfile());
    EXPECT_EQ(none.read(keys::PingMeterEnable), "");
    EXPECT_FALSE(none.on(keys::PingMeterEnable));
    EXPECT_FALSE(none.write(keys::PingMeterTime, "9"));
    EXPECT_FALSE(QFile::exists(w.profileFile()));
    EXPECT_TRUE(none.write(keys::IngameMess, "1"));
    EXPECT_EQ(platform::ReadINI(w.home.folder().preferences(), "Messages", "IngameMess"), "1");
}

TEST(CataloguePrefs, SecretsAreSealedAtRestAndAPlainOneStillReads) {
    PrefsWorld w;
    const Prefs home(w.home.folder(), "Home", &w.secrets);
    for (const catalogue::PrefKey* key : {&keys::FtpPassword, &keys::UconPassword}) {
        ASSERT_TRUE(home.write(*key, "s3cret pass"));
        const QString stored =
            platform::ReadINI(w.profileFile(), key->sectionName(), key->keyName());
        EXPECT_TRUE(stored.startsWith("enc1:")) << stored.toStdString();
        EXPECT_EQ(home.read(*key), "s3cret pass");

        // A file from before holds the password in clear: it reads, and the next write seals it.
        platform::WriteINI(w.profileFile(), key->sectionName(), key->keyName(), "old clear");
        EXPECT_EQ(home.read(*key), "old clear");
        ASSERT_TRUE(home.write(*key, home.read(*key)));
        EXPECT_FALSE(platform::ReadINI(w.profileFile(), key->sectionName(), key->keyName())
                         .contains("old clear"));
    }
    // An empty password stays empty, as a new profile has it.
    ASSERT_TRUE(home.write(keys::FtpPassword, ""));
    EXPECT_EQ(platform::ReadINI(w.profileFile(), "FTP Settings", "Password"), "");

    // Without a store a secret is neither read nor written.
    const Prefs blind(w.home.folder(), "Home");
    EXPECT_FALSE(blind.write(keys::UconPassword, "x"));
    EXPECT_EQ(blind.read(keys::UconPassword), "");
}

// The FTP and UCON passwords of a profile whose key file did not come along: they read empty, and
// writing back what was shown keeps the sealed values; only a value typed anew replaces one.
TEST(CataloguePrefs, ASecretThatDoesNotOpenIsKeptUntilANewOneIsWritten) {
    PrefsWorld w;
    const Prefs home(w.home.folder(), "Home", &w.secrets);
    const catalogue::PrefKey* secrets[] = {&keys::FtpPassword, &keys::UconPassword};
    for (const catalogue::PrefKey* key : secrets)
        ASSERT_TRUE(home.write(*key, "s3cret pass"));
    const auto stored = [&](const catalogue::PrefKey& key) {
        return platform::ReadINI(w.profileFile(), key.sectionName(), key.keyName());
    };
    const QString ftp = stored(keys::FtpPassword);
    ASSERT_TRUE(QFile::remove(w.secrets.keyFile()));

    platform::KeyFileSecretStore moved(QFileInfo(w.secrets.keyFile()).path());
    const Prefs after(w.home.folder(), "Home", &moved);
    for (const catalogue::PrefKey* key : secrets) {
        SCOPED_TRACE(key->keyName().toStdString());
        const QString before = stored(*key);
        EXPECT_EQ(after.read(*key), "");
        EXPECT_TRUE(after.unopened(*key));
        // What the window showed, written back at Apply.
        ASSERT_TRUE(after.write(*key, after.read(*key)));
        EXPECT_EQ(stored(*key), before);
    }
    const std::optional<platform::OpenNotice> notice = moved.takeOpenNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->problem, platform::OpenProblem::KeyMissing);
    EXPECT_FALSE(QFile::exists(moved.keyFile()));

    ASSERT_TRUE(after.write(keys::UconPassword, "typed anew"));
    EXPECT_EQ(after.read(keys::UconPassword), "typed anew");
    EXPECT_FALSE(after.unopened(keys::UconPassword));
    EXPECT_EQ(stored(keys::FtpPassword), ftp);
}

}  // namespace
