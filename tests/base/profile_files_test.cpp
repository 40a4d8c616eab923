// Server profiles on disk: the name rules, the bytes of a profile file and of a new profile's
// settings, sealed passwords (and plain ones of older files), listing and deleting.
#include "base/profiles/profile_files.h"
#include "base/profiles/connect_on_select.h"
#include "base/profiles/profile_name.h"
#include "base/profiles/secret_notice.h"
#include "support/killed_during.h"
#include "support/profile_test_files.h"

#include "platform/ini.h"
#include "platform/scripted_dialogs.h"
#include "platform/secret_store.h"
#include "platform/services.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using base::ProfileFiles;
using base::ServerProfile;
using profiletest::bytesOf;
using profiletest::putFile;

// Checks the profile name rules, the connect setting and ProfileFiles against real files in
// temporary folders. A profile's password passes through a KeyFileSecretStore on its way to and
// from the INI file, so many of the later tests change the key file between a write and a read and
// compare the bytes on disk. Profiles and key lie in separate folders, and further stores built on
// them stand for the next start or for another user. ProfileFiles works on the very store it is
// handed, so notices and errors are read from that store afterwards.
TEST(ProfileName, RefusesNamesThatCannotBeFilesOrSections) {
    const struct {
        const char* why;
        QString name;
    } refused[] = {
        {"empty", QString()},
        {"dot", QStringLiteral(".")},
        {"dot dot", QStringLiteral("..")},
        {"slash", QStringLiteral("a/b")},
        {"backslash", QStringLiteral("a\\b")},
        {"climbs out", QStringLiteral("../Preferences")},
        {"line break", QStringLiteral("a\r\nb")},
        {"tab", QStringLiteral("a\tb")},
        {"C1 control", QStringLiteral("a\u0085b")},
        {"blanks around", QStringLiteral(" x ")},
        {"full stop at the end", QStringLiteral("x.")},
        // The INI reader ends a section name at the first "]": the profile would never read back.
        {"closing bracket", QStringLiteral("a]b")},
        {"opening bracket", QStringLiteral("[clan] server")},
    };
    // The answer is the problem as text, so an empty string means the name can be used.
    for (const auto& c : refused)
        EXPECT_FALSE(base::profileNameProblem(c.name).isEmpty()) << c.why;

    // A blank in front is accepted by itself, unlike the blanks on both sides refused above.
    for (const QString& name :
         {QStringLiteral("My Server"), QStringLiteral("cod4.public"), QStringLiteral("x"),
          QStringLiteral(" lead"), QStringLiteral("Caf\u00e9")})
        EXPECT_EQ(base::profileNameProblem(name), QString()) << name.toStdString();
}

TEST(ProfileName, TypingAdmitsLettersDigitsFullStopBlankAndBackspace) {
    for (const QChar c : QStringLiteral("azAZ09. \b"))
        EXPECT_TRUE(base::isNameKey(c)) << int(c.unicode());
    for (const QChar c : QStringLiteral("/\\:-_\u00e9\r\t\x16\x7f"))
        EXPECT_FALSE(base::isNameKey(c)) << int(c.unicode());
}

// The setting is off only when the text reads as a number other than 1: 2 and -1 are off, 1.0 and
// a 1 between blanks are on, and abc or nothing falls back to on. &H1 would be on read either way,
// as hexadecimal 1 or as no number.
TEST(ConnectOnSelect, OnForOneAndForWhatIsNoNumber) {
    const struct {
        const char* stored;
        bool on;
    } cases[] = {
        {"1", true},   {"0", false},  {"", true},    {"abc", true}, {"2", false},
        {" 1 ", true}, {"1.0", true}, {"-1", false}, {"&H1", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::connectOnSelect(QString::fromLatin1(c.stored)), c.on) << c.stored;
}

// Members are built in the order they are declared, and m_files needs m_root's path and m_secrets,
// so both must stay above it. The key lies outside m_root, which lets a test lose the key and keep
// the profiles.
class ProfileFilesTest : public ::testing::Test {
protected:
    // createFolders makes a profile's folders only under parents that are already there, so both
    // parents have to exist before a test runs.
    void SetUp() override {
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("Profiles")));
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("Dialogs")));
    }
    QString at(const QString& relative) const { return m_root.filePath(relative); }

    QTemporaryDir m_root;
    QTemporaryDir m_config;
    // This subfolder is not made here: the store creates it with its key when it first seals a
    // password.
    platform::KeyFileSecretStore m_secrets{m_config.filePath(QStringLiteral("rez-uvelvane"))};
    ProfileFiles m_files{platform::ProgramFolder(m_root.path()), m_secrets};
    const ServerProfile m_profile{QStringLiteral("10.0.0.5"), QStringLiteral("28960"),
                                  QStringLiteral("t0p-s3cret"), QStringLiteral("Admin")};
};

TEST_F(ProfileFilesTest, ProfileFileHoldsOneSectionWithTheSealedPassword) {
    ASSERT_TRUE(m_files.write(QStringLiteral("My Server"), m_profile));
    const QByteArray bytes = bytesOf(at(QStringLiteral("Profiles/My Server.ini")));
    // The sealed value cannot be known beforehand, so a pattern stands in for it. The rest is
    // spelled out from the section line to the last line end, so an extra key, another order or a
    // bare LF fails.
    const QRegularExpression layout(QStringLiteral(
        "^\\[My Server\\]\r\nIP=10\\.0\\.0\\.5\r\nPort=28960\r\nRcon=enc1:[A-Za-z0-9+/=]+\r\n"
        "Name=Admin\r\n$"));
    EXPECT_TRUE(layout.match(QString::fromLatin1(bytes)).hasMatch()) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("t0p-s3cret"));
    EXPECT_EQ(m_files.read(QStringLiteral("My Server")), m_profile);
}

TEST_F(ProfileFilesTest, ASaveKilledAtAnyStepLeavesTheOldFourValuesOrTheNew) {
    const QString name = QStringLiteral("My Server");
    const ServerProfile saved{QStringLiteral("192.0.2.9"), QStringLiteral("28961"),
                              QStringLiteral("n3w-s3cret"), QStringLiteral("Other")};
    // Each round first writes the old profile back, so what one kill left behind cannot decide the
    // outcome of the next.
    for (const killtest::KillPoint& point : killtest::kAfterEachStep) {
        SCOPED_TRACE(point.name);
        ASSERT_TRUE(m_files.write(name, m_profile));
        EXPECT_TRUE(killtest::KilledDuring([&] { m_files.write(name, saved); }, point));
        const ServerProfile after = m_files.read(name);
        // The password is compared but not printed, so a mismatch in it alone shows up as three
        // values that look right.
        EXPECT_TRUE(after == m_profile || after == saved)
            << after.ip.toStdString() << " " << after.port.toStdString() << " "
            << after.name.toStdString();
        // Once the rename is done the new file is in place, and the old values would no longer be
        // a valid outcome.
        if (point.afterStep == platform::ReplaceStep::Renamed) {
            EXPECT_EQ(after, saved);
        }
        // The time passed lies an hour ahead, so replacement files left a moment ago count as
        // stale and are cleared before the next round.
        platform::RemoveStaleReplacements(m_root.path(),
                                          QDateTime::currentDateTime().addSecs(3600));
    }
    // Hidden files are listed too, since a leftover whose name starts with a dot would otherwise
    // go unseen.
    EXPECT_EQ(QDir(at(QStringLiteral("Profiles"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("My Server.ini")});
}

TEST_F(ProfileFilesTest, ReadsWhatOlderFilesHold) {
    putFile(at(QStringLiteral("Profiles/old.ini")),
            "[old]\r\nIP=1.2.3.4\r\nPort=28961\r\nRcon=plainpass\r\nName=Me\r\n");
    EXPECT_EQ(m_files.read(QStringLiteral("old")),
              (ServerProfile{"1.2.3.4", "28961", "plainpass", "Me"}));

    // A key the file lacks reads empty.
    putFile(at(QStringLiteral("Profiles/partial.ini")), "[partial]\r\nIP=1.2.3.4\r\n");
    EXPECT_EQ(m_files.read(QStringLiteral("partial")), (ServerProfile{"1.2.3.4", "", "", ""}));
}

TEST_F(ProfileFilesTest, PasswordReadInClearIsSealedInPlace) {
    // An older file, with what an admin's editor may have left in it.
    const QByteArray before =
        "; my servers\r\n[old]\r\nIP=1.2.3.4\r\nPort = 28961\r\nRcon=plainpass\r\n"
        "Name=Me\r\nExtra=kept\r\n\r\n[other]\r\nRcon=notthisone\r\n";
    const QString file = at(QStringLiteral("Profiles/old.ini"));
    putFile(file, before);
    // The read itself rewrites the file: it returns the plain password and puts the sealed form in
    // its place.
    EXPECT_EQ(m_files.read(QStringLiteral("old")),
              (ServerProfile{"1.2.3.4", "28961", "plainpass", "Me"}));

    const QString sealed = platform::ReadINI(file, QStringLiteral("old"), QStringLiteral("Rcon"));
    ASSERT_TRUE(m_secrets.isSealed(sealed));
    // Only the one value may change. The comment line, the blanks around the Port sign, the
    // unknown key and the Rcon of the other section have to come through byte for byte, so the
    // expected bytes are the old ones with a single replacement.
    QByteArray expected = before;
    expected.replace("Rcon=plainpass", "Rcon=" + sealed.toLatin1());
    EXPECT_EQ(bytesOf(file), expected);
    EXPECT_TRUE(m_files.takeUnsealedWarning().isEmpty());
    // Read again, the sealed form gives the same profile and the file stays as it is.
    EXPECT_EQ(m_files.read(QStringLiteral("old")).rcon, "plainpass");
    EXPECT_EQ(bytesOf(file), expected);

    // An empty password is no secret: the file is not touched.
    const QByteArray empty = "[public]\r\nIP=1.2.3.4\r\nRcon=\r\n";
    putFile(at(QStringLiteral("Profiles/public.ini")), empty);
    m_files.read(QStringLiteral("public"));
    EXPECT_EQ(bytesOf(at(QStringLiteral("Profiles/public.ini"))), empty);
}

TEST_F(ProfileFilesTest, PasswordReadInClearThatCannotBeSealedStaysAndIsReportedOnce) {
    // A plain file stands where the store needs a folder, so it can never create its key below it
    // and every seal fails.
    putFile(m_config.filePath(QStringLiteral("file")), "");
    platform::KeyFileSecretStore broken(m_config.filePath(QStringLiteral("file/rez-uvelvane")));
    ProfileFiles files(platform::ProgramFolder(m_root.path()), broken);
    const QByteArray before = "[old]\r\nIP=1.2.3.4\r\nRcon=plainpass\r\n";
    putFile(at(QStringLiteral("Profiles/old.ini")), before);
    putFile(at(QStringLiteral("Profiles/old2.ini")), "[old2]\r\nRcon=plain2\r\n");

    // Failing to seal does not cost the user the password: it is still returned, and the file
    // stays in clear.
    EXPECT_EQ(files.read(QStringLiteral("old")).rcon, "plainpass");
    const QString warning = files.takeUnsealedWarning();
    EXPECT_TRUE(warning.contains("\"old\"")) << warning.toStdString();
    // The store's own reason is carried into the warning, which shows that files and broken are
    // working on the same store.
    EXPECT_TRUE(warning.contains(broken.lastError())) << warning.toStdString();
    EXPECT_EQ(bytesOf(at(QStringLiteral("Profiles/old.ini"))), before);
    // Once: neither the same profile nor another says it again.
    files.read(QStringLiteral("old"));
    files.read(QStringLiteral("old2"));
    EXPECT_TRUE(files.takeUnsealedWarning().isEmpty());
}

TEST_F(ProfileFilesTest, PasswordSealedForAnotherUserReadsEmpty) {
    QTemporaryDir otherConfig;
    platform::KeyFileSecretStore other(otherConfig.path());
    ProfileFiles theirs(platform::ProgramFolder(m_root.path()), other);
    // Both ProfileFiles share one program folder but each store has its own key, so this file
    // holds a value m_secrets cannot open.
    ASSERT_TRUE(theirs.write(QStringLiteral("shared"), m_profile));
    const ServerProfile read = m_files.read(QStringLiteral("shared"));
    // Only the password is sealed; the address and name stand in clear and are read whoever sealed
    // the file.
    EXPECT_EQ(read.rcon, QString());
    EXPECT_EQ(read.ip, m_profile.ip);
    EXPECT_EQ(read.name, m_profile.name);
}

// The program folder on another computer, or restored without its key file: the password reads
// empty, the admin hears why once, and a save that did not touch it keeps the sealed value, so
// the old key file put back opens it again.
TEST_F(ProfileFilesTest, APasswordWhoseKeyIsMissingDamagedOrAnothersIsKeptThroughASave) {
    const QString keyFolder = m_config.filePath(QStringLiteral("rez-uvelvane"));
    const QString name = QStringLiteral("My Server");
    const QString file = at(QStringLiteral("Profiles/My Server.ini"));
    const struct {
        const char* name;
        // Changes the key file after the password was sealed, in one of the three ways a key can
        // be lost.
        std::function<void(const QString& keyFile)> lose;
        platform::OpenProblem problem;
    } cases[] = {
        {"missing", [](const QString& key) { ASSERT_TRUE(QFile::remove(key)); },
         platform::OpenProblem::KeyMissing},
        {"damaged", [](const QString& key) { putFile(key, "cut short"); },
         platform::OpenProblem::KeyDamaged},
        {"another's",
         [](const QString& key) {
             // The old file has to go first, or the store would seal with the key it finds there.
             // Sealing any text then makes it write a new key of its own.
             ASSERT_TRUE(QFile::remove(key));
             ASSERT_TRUE(platform::KeyFileSecretStore(QFileInfo(key).path()).seal("x"));
         },
         platform::OpenProblem::NotItsKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner scope ends this store before the key is lost, so the later read cannot
            // lean on anything it held in memory. The key put back at the end of each round lets
            // the next round seal again.
            platform::KeyFileSecretStore first(keyFolder);
            ASSERT_TRUE(
                ProfileFiles(platform::ProgramFolder(m_root.path()), first).write(name, m_profile));
        }
        const QString keyFile = keyFolder + QStringLiteral("/secrets.key");
        const QByteArray key = bytesOf(keyFile);
        const QString sealed = platform::ReadINI(file, name, QStringLiteral("Rcon"));
        c.lose(keyFile);
        // Taken after the loss, so the comparison below shows that even a damaged or foreign key
        // file is left as it is.
        const QByteArray lostKey = bytesOf(keyFile);

        // The next run.
        platform::KeyFileSecretStore moved(keyFolder);
        int asked = 0;
        // The store calls this when it wants the sealed values still kept on disk. The lambda
        // holds moved by reference, so it must not outlive that store.
        moved.setKeptValues([&] {
            return ProfileFiles(platform::ProgramFolder(m_root.path()), moved).sealedValues();
        });
        // The check counts its calls and then agrees, so a count of 0 at the end means the
        // question never came up, not that it was turned down.
        moved.setKeyCheck([&asked](platform::KeyDoubt, int) { return ++asked, true; });
        ProfileFiles files(platform::ProgramFolder(m_root.path()), moved);
        ServerProfile read = files.read(name);
        EXPECT_EQ(read, (ServerProfile{m_profile.ip, m_profile.port, "", m_profile.name}));
        const std::optional<platform::OpenNotice> notice = moved.takeOpenNotice();
        ASSERT_TRUE(notice.has_value());
        EXPECT_EQ(notice->problem, c.problem);
        EXPECT_EQ(notice->keyFile, keyFile);
        // Once a run, however often it is read.
        files.read(name);
        EXPECT_FALSE(moved.takeOpenNotice().has_value());

        // read.rcon is empty here because the value could not be opened. Saving that emptiness as
        // if the user had cleared the password would destroy the sealed value, so write has to
        // keep what the file holds.
        read.name = QStringLiteral("Renamed");
        ASSERT_TRUE(files.write(name, read));
        EXPECT_EQ(platform::ReadINI(file, name, QStringLiteral("Rcon")), sealed);
        EXPECT_EQ(platform::ReadINI(file, name, QStringLiteral("Name")), "Renamed");
        // No key was made or replaced for it.
        EXPECT_EQ(asked, 0);
        EXPECT_EQ(bytesOf(keyFile), lostKey);

        // The old key back: the password opens again.
        putFile(keyFile, key);
        // A new store starts from the key file alone, so opening the password proves that both the
        // key and the kept value survived.
        platform::KeyFileSecretStore restored(keyFolder);
        EXPECT_EQ(ProfileFiles(platform::ProgramFolder(m_root.path()), restored).read(name).rcon,
                  m_profile.rcon);
    }
}

// A new password typed while the key file is missing: the admin is asked before a new key is
// made over what the old one sealed; No keeps everything as it is.
TEST_F(ProfileFilesTest, ANewKeyOverPasswordsOfTheLostOneIsMadeOnlyWhenTheAdminSaysSo) {
    const QString keyFolder = m_config.filePath(QStringLiteral("rez-uvelvane"));
    const QString keyFile = keyFolder + QStringLiteral("/secrets.key");
    const QString name = QStringLiteral("My Server");
    const QString file = at(QStringLiteral("Profiles/My Server.ini"));
    // This write makes the key and leaves one sealed password behind, the 1 that the question must
    // name.
    ASSERT_TRUE(m_files.write(name, m_profile));
    const QByteArray before = bytesOf(file);
    ASSERT_TRUE(QFile::remove(keyFile));

    platform::ScriptedDialogs dialogs;
    platform::KeyFileSecretStore moved(keyFolder);
    platform::Services services;
    services.folder = platform::ProgramFolder(m_root.path());
    services.dialogs = &dialogs;
    services.secrets = &moved;
    // Called once the folder, dialogs and store are set in services, and again further down when
    // another folder and store take their place.
    base::CheckKeyBeforeSealing(services);
    ProfileFiles files(services.folder, moved);
    const ServerProfile typed{m_profile.ip, m_profile.port, "typed-anew", m_profile.name};

    // Answers are scripted before the write, because the box comes up while write is running.
    dialogs.answerMessage(platform::MsgAnswer::No);
    EXPECT_FALSE(files.write(name, typed));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(keyFile)) << dialogs.messages()[0].toStdString();
    // The blanks around the count keep a digit inside the key file's path from passing for it.
    EXPECT_TRUE(dialogs.shown()[0].text.contains(" 1 ")) << dialogs.messages()[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(keyFile));
    // A No leaves no half-done save: neither a key nor a changed profile.
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_TRUE(moved.lastError().contains(keyFile)) << moved.lastError().toStdString();

    dialogs.answerMessage(platform::MsgAnswer::Yes);
    // The typed password replaces the one sealed with the lost key, so the new key opens
    // everything kept here.
    ASSERT_TRUE(files.write(name, typed));
    EXPECT_TRUE(QFileInfo::exists(keyFile));
    EXPECT_EQ(files.read(name), typed);

    // With no password sealed in the program folder, the first key is made without a word.
    QTemporaryDir fresh;
    QDir(fresh.path()).mkpath(QStringLiteral("Profiles"));
    services.folder = platform::ProgramFolder(fresh.path());
    // A key folder of its own that holds no key yet, as on a first start.
    platform::KeyFileSecretStore first(m_config.filePath(QStringLiteral("fresh")));
    services.secrets = &first;
    base::CheckKeyBeforeSealing(services);
    dialogs.clearShown();
    EXPECT_TRUE(ProfileFiles(services.folder, first).write(name, m_profile));
    EXPECT_TRUE(dialogs.shown().empty());
}

// The program's store on a key folder, with its key check and scripted boxes, over the profiles
// of a program folder.
struct RunningProgram {
    // services points at this object's own dialogs and secrets, so a copy would still refer to the
    // first object's members. files is built on secrets and must stay declared after it.
    RunningProgram(const QString& root, const QString& keyFolder)
        : secrets(keyFolder), files(platform::ProgramFolder(root), secrets) {
        services.folder = platform::ProgramFolder(root);
        services.dialogs = &dialogs;
        services.secrets = &secrets;
        base::CheckKeyBeforeSealing(services);
    }
    platform::ScriptedDialogs dialogs;
    platform::KeyFileSecretStore secrets;
    ProfileFiles files;
    platform::Services services;
};

// A 32-byte key file, as a restore from the wrong backup leaves it.
const QByteArray kWrongKey(platform::KeyFileSecretStore::kKeyBytes, 'w');
const ServerProfile kAdded{QStringLiteral("10.0.0.6"), QStringLiteral("28961"),
                           QStringLiteral("n3w-pass"), QStringLiteral("Admin")};

// A wrong key file restored over the right one while the program runs, and the right one put
// back without a restart: the key in use is the one on disk, so the kept password opens again
// and a new one is sealed with the key that will open it at the next start.
TEST_F(ProfileFilesTest, TheKeyFilePutBackWhileRunningIsTheKeyInUse) {
    const QString keyFile = m_secrets.keyFile();
    // The first write makes the key, so its bytes can be read only after this line.
    ASSERT_TRUE(m_files.write(QStringLiteral("Old"), m_profile));
    const QByteArray rightKey = bytesOf(keyFile);
    putFile(keyFile, kWrongKey);

    RunningProgram program(m_root.path(), QFileInfo(keyFile).path());
    // Old was sealed with the right key, so under the wrong one it reads empty and leaves a
    // notice.
    EXPECT_EQ(program.files.read(QStringLiteral("Old")).rcon, "");
    const std::optional<platform::OpenNotice> notice = program.secrets.takeOpenNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->problem, platform::OpenProblem::NotItsKey);

    putFile(keyFile, rightKey);
    // The same running store opens it now, so a key once read must not be held on to when the file
    // on disk has changed.
    EXPECT_EQ(program.files.read(QStringLiteral("Old")).rcon, m_profile.rcon);
    ASSERT_TRUE(program.files.write(QStringLiteral("New"), kAdded));
    // No question was due: the key on disk opens the kept password, so sealing with it loses
    // nothing.
    EXPECT_TRUE(program.dialogs.shown().empty());

    // The next start, with the key on disk.
    platform::KeyFileSecretStore next(QFileInfo(keyFile).path());
    // Had New been sealed with the wrong key still in memory, it would read empty here.
    ProfileFiles nextFiles(platform::ProgramFolder(m_root.path()), next);
    EXPECT_EQ(nextFiles.read(QStringLiteral("New")), kAdded);
    EXPECT_EQ(nextFiles.read(QStringLiteral("Old")).rcon, m_profile.rcon);
    EXPECT_EQ(bytesOf(keyFile), rightKey);
}

// A key file that opens none of the kept passwords seals only when the admin says so: with No
// nothing is written; once a password sealed with it is kept, it seals without a word.
TEST_F(ProfileFilesTest, AKeyThatOpensNoneOfTheKeptPasswordsSealsOnlyWhenTheAdminSaysSo) {
    const QString keyFile = m_secrets.keyFile();
    ASSERT_TRUE(m_files.write(QStringLiteral("Old"), m_profile));
    // Two sealed passwords the wrong key cannot open, the 2 that the question must name.
    ASSERT_TRUE(m_files.write(QStringLiteral("Older"), m_profile));
    putFile(keyFile, kWrongKey);

    RunningProgram program(m_root.path(), QFileInfo(keyFile).path());

    program.dialogs.answerMessage(platform::MsgAnswer::No);
    EXPECT_FALSE(program.files.write(QStringLiteral("New"), kAdded));
    ASSERT_EQ(program.dialogs.shown().size(), 1u);
    EXPECT_EQ(program.dialogs.shown()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_TRUE(program.dialogs.shown()[0].text.contains(keyFile))
        << program.dialogs.messages()[0].toStdString();
    EXPECT_TRUE(program.dialogs.shown()[0].text.contains(" 2 "))
        << program.dialogs.messages()[0].toStdString();
    EXPECT_FALSE(program.files.exists(QStringLiteral("New")));
    EXPECT_TRUE(program.secrets.lastError().contains(keyFile))
        << program.secrets.lastError().toStdString();
    // Tells the user's No apart from a failure, so a caller need not report an error for an answer
    // just given.
    EXPECT_TRUE(program.secrets.lastSealDeclined());

    program.dialogs.answerMessage(platform::MsgAnswer::Yes);
    ASSERT_TRUE(program.files.write(QStringLiteral("New"), kAdded));
    EXPECT_FALSE(program.secrets.lastSealDeclined());
    EXPECT_EQ(program.files.read(QStringLiteral("New")), kAdded);
    program.dialogs.clearShown();
    // New is now kept and opens with this key. One such password is enough to end the questions,
    // although Old and Older still stay closed.
    ASSERT_TRUE(program.files.write(QStringLiteral("Newer"), kAdded));
    EXPECT_TRUE(program.dialogs.shown().empty());
    // Yes here means sealing with the key that is there; unlike a missing key, it is not replaced
    // by a new one.
    EXPECT_EQ(bytesOf(keyFile), kWrongKey);
}

TEST_F(ProfileFilesTest, PasswordThatCannotBeSealedWritesNothing) {
    putFile(m_config.filePath(QStringLiteral("file")), "");
    platform::KeyFileSecretStore broken(m_config.filePath(QStringLiteral("file/rez-uvelvane")));
    ProfileFiles files(platform::ProgramFolder(m_root.path()), broken);
    EXPECT_FALSE(files.write(QStringLiteral("x"), m_profile));
    // The whole save is given up, so no profile is left behind with its password in clear or lost.
    EXPECT_FALSE(files.exists(QStringLiteral("x")));
    // A failure, not an answer: the admin is to be told.
    EXPECT_FALSE(broken.lastSealDeclined());
}

TEST_F(ProfileFilesTest, NewProfileSettingsAreTheSixteenDefaults) {
    // The settings file goes into Profiles/srv, so the folders are made before the defaults are
    // written.
    m_files.createFolders(QStringLiteral("srv"));
    m_files.writeDefaults(QStringLiteral("srv"));
    EXPECT_TRUE(QDir(at(QStringLiteral("Dialogs/srv"))).exists());
    // Two ping, five FTP, and three each for chat, bad words and advertising make the sixteen. The
    // bytes are compared whole, so the order of sections and keys counts as well.
    EXPECT_EQ(bytesOf(at(QStringLiteral("Profiles/srv/Preferences.ini"))),
              QByteArray("[Ping Settings]\r\nPingMeterEnable=0\r\nPingMeterTime=5\r\n"
                         "[FTP Settings]\r\nIP=\r\nPort=\r\nUsername=\r\nPassword=\r\n"
                         "LogsDirectory=\r\n"
                         "[IngameChat Settings]\r\nEnabled=0\r\nConnectNotes=0\r\n"
                         "WelcomeMessage=0\r\n"
                         "[IngameChatBadWords Settings]\r\nWarnPlayer=0\r\nKickPlayer=0\r\n"
                         "BanPlayer=0\r\n"
                         "[IngameChatAdvertising Settings]\r\nWarnPlayer=0\r\nKickPlayer=0\r\n"
                         "BanPlayer=0\r\n"));
}

TEST_F(ProfileFilesTest, FoldersAreMadeOnlyWhereTheirParentsCameWithTheProgram) {
    // With its parent gone, Dialogs/srv must be skipped and Dialogs not made anew, while
    // Profiles/srv is still created.
    ASSERT_TRUE(QDir(at(QStringLiteral("Dialogs"))).removeRecursively());
    m_files.createFolders(QStringLiteral("srv"));
    m_files.createFolders(QStringLiteral("srv"));  // again: no error, nothing else
    EXPECT_FALSE(QDir(at(QStringLiteral("Dialogs"))).exists());
    EXPECT_TRUE(QDir(at(QStringLiteral("Profiles/srv"))).exists());
}

TEST_F(ProfileFilesTest, ListsProfileFilesByNameLeavingOutImpossibleNames) {
    // Left out are notes.txt for its ending, upper.INI for its capitals, and the last three
    // because the name before .ini breaks the name rules.
    for (const char* file : {"b.ini", "A.ini", "c d.ini", "notes.txt", "upper.INI", "a\\b.ini",
                             "trail .ini", "[x].ini"})
        putFile(at(QStringLiteral("Profiles/") + QString::fromLatin1(file)), "");
    // A folder with a fitting name is no profile either, so the listing has to look at files only.
    ASSERT_TRUE(QDir(at(QStringLiteral("Profiles"))).mkdir(QStringLiteral("folder.ini")));
    EXPECT_EQ(m_files.list(), (QStringList{"A", "b", "c d"}));

    ASSERT_TRUE(QDir(at(QStringLiteral("Profiles"))).removeRecursively());
    // A missing Profiles folder gives an empty list, not an error.
    EXPECT_EQ(m_files.list(), QStringList());
}

TEST_F(ProfileFilesTest, RemoveTakesTheProfileAndItsSettingsButKeepsItsDialogsFolder) {
    const QString name = QStringLiteral("srv");
    ASSERT_TRUE(m_files.write(name, m_profile));
    m_files.createFolders(name);
    m_files.writeDefaults(name);
    // The settings folder held only the defaults, so it goes together with the profile file.
    EXPECT_TRUE(m_files.remove(name));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("Profiles/srv.ini"))));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("Profiles/srv"))));
    EXPECT_TRUE(QDir(at(QStringLiteral("Dialogs/srv"))).exists());

    // A settings folder holding more stays; the profile goes all the same.
    ASSERT_TRUE(m_files.write(name, m_profile));
    m_files.createFolders(name);
    putFile(at(QStringLiteral("Profiles/srv/other.txt")), "x");
    // The result speaks for the profile file: it is true although the settings folder stayed
    // because of other.txt.
    EXPECT_TRUE(m_files.remove(name));
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("Profiles/srv/other.txt"))));

    // With no profile file to delete, the answer is false.
    EXPECT_FALSE(m_files.remove(QStringLiteral("missing")));
}

}  // namespace
