// Passwords sealed at rest: they open again only with the user's key, damaged or foreign values
// read empty, plain values of older files pass, and the key file is private and one per folder.
#include "support/killed_during.h"
#include "support/profile_test_files.h"

#include "platform/ini.h"
#include "platform/secret_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace {

using platform::KeyFileSecretStore;

mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 0777;
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

class SecretStoreTest : public ::testing::Test {
protected:
    QString folder(const QString& name = QStringLiteral("rez-uvelvane")) const {
        return m_temp.filePath(name);
    }
    QTemporaryDir m_temp;
};

TEST_F(SecretStoreTest, SealedValuesOpenToThePlainText) {
    KeyFileSecretStore store(folder());
    const QString longest(store.maxPlainLength(), QLatin1Char('x'));
    const struct {
        const char* name;
        QString plain;
    } cases[] = {
        {"empty", QString()},
        {"word", QStringLiteral("s3cret")},
        {"ini characters", QStringLiteral("a=b;\"c\" 'd' [e] #f")},
        {"code page characters", QStringLiteral("p\u00e4ss\u20ac\u00ff")},
        {"longest that fits", longest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sealed = store.seal(c.plain);
        ASSERT_TRUE(sealed.has_value()) << store.lastError().toStdString();
        EXPECT_TRUE(store.isSealed(*sealed));
        EXPECT_TRUE(c.plain.isEmpty() || !sealed->contains(c.plain));
        EXPECT_EQ(store.open(*sealed), c.plain);
        // A fresh nonce each time: the same password never looks the same twice.
        EXPECT_NE(store.seal(c.plain), sealed);
    }
}

TEST_F(SecretStoreTest, PlainValuesOfOlderFilesPassAsTheyAre) {
    KeyFileSecretStore store(folder());
    for (const QString& plain : {QString(), QStringLiteral("oldpass"), QStringLiteral("enc2:x")}) {
        EXPECT_FALSE(store.isSealed(plain));
        EXPECT_EQ(store.open(plain), plain);
    }
    // Reading needs no key, so none was made.
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

TEST_F(SecretStoreTest, ValuesThatDoNotOpenReadEmpty) {
    KeyFileSecretStore store(folder());
    KeyFileSecretStore otherUser(folder(QStringLiteral("other")));
    const QString sealed = *store.seal(QStringLiteral("s3cret"));

    QString flipped = sealed;
    const qsizetype middle = flipped.size() / 2;
    flipped[middle] = flipped[middle] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');

    const struct {
        const char* name;
        QString stored;
    } cases[] = {
        {"another key", *otherUser.seal(QStringLiteral("s3cret"))},
        {"one character changed", flipped},
        {"cut short", sealed.left(sealed.size() - 4)},
        {"cut to the prefix", sealed.left(5)},
        {"not base64", QStringLiteral("enc1:!!not base64!!")},
        {"too short to hold a nonce", QStringLiteral("enc1:AAAA")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(store.isSealed(c.stored));
        EXPECT_EQ(store.open(c.stored), QString());
    }
    // Without its key a store opens nothing at all, and reading makes no key.
    KeyFileSecretStore keyless(folder(QStringLiteral("keyless")));
    EXPECT_EQ(keyless.open(sealed), QString());
    EXPECT_FALSE(QFileInfo::exists(folder(QStringLiteral("keyless"))));
}

TEST_F(SecretStoreTest, KeyFileIsPrivateAndMadeWhole) {
    // The parent folder does not exist yet either.
    const QString where = folder(QStringLiteral("config/rez-uvelvane"));
    KeyFileSecretStore store(where);
    ASSERT_TRUE(store.seal(QStringLiteral("x")).has_value());

    EXPECT_EQ(modeOf(where), 0700u);
    EXPECT_EQ(modeOf(store.keyFile()), 0600u);
    EXPECT_EQ(QFileInfo(store.keyFile()).size(), KeyFileSecretStore::kKeyBytes);
    EXPECT_EQ(filesIn(where), QStringList{QStringLiteral("secrets.key")});
}

// A kill while the first key is written leaves its temporary (a key never used) beside the key
// file; the next start removes those older than a minute, and nothing else of the folder: not a
// copy of the key the admin made, not another program's file, not one a copy starting at the
// same moment may be writing.
TEST_F(SecretStoreTest, WhatAKillWhileTheKeyIsMadeLeavesGoesAtTheNextStart) {
    const QString where = folder();
    for (const killtest::KillPoint& point : {killtest::KillPoint{"before a byte", {}, 0},
                                             killtest::KillPoint{"half written", {}, 16}}) {
        SCOPED_TRACE(point.name);
        EXPECT_TRUE(killtest::KilledDuring(
            [&where] { KeyFileSecretStore(where).seal(QStringLiteral("x")); }, point));
    }
    const QStringList left = filesIn(where);
    ASSERT_EQ(left.size(), 2) << left.join(' ').toStdString();
    for (const QString& name : left)
        EXPECT_TRUE(name.startsWith(QLatin1String("secrets.key.rezuv-tmp."))) << name.toStdString();

    const QDateTime now = QDateTime::currentDateTime().addSecs(3600);
    const QStringList others = {QStringLiteral("secrets.key.backup"),
                                QStringLiteral("secrets.key.AbC123"),
                                QStringLiteral("notes.txt.rezuv-tmp.AbC123")};
    for (const QString& name : others)
        profiletest::putFile(QDir(where).filePath(name), "x", now.addSecs(-3600));
    const QString starting = QDir(where).filePath(QStringLiteral("secrets.key.rezuv-tmp.Fresh1"));
    profiletest::putFile(starting, "x", now.addSecs(-5));

    KeyFileSecretStore next(where);
    EXPECT_EQ(next.removeStaleTemporaries(now), 2);
    QStringList stay = others;
    stay << QFileInfo(starting).fileName();
    stay.sort();
    EXPECT_EQ(filesIn(where), stay);
    ASSERT_TRUE(next.seal(QStringLiteral("x")).has_value()) << next.lastError().toStdString();
}

TEST_F(SecretStoreTest, StoresOnOneFolderShareOneKey) {
    KeyFileSecretStore first(folder());
    KeyFileSecretStore second(folder());
    const QString fromFirst = *first.seal(QStringLiteral("one"));
    const QString fromSecond = *second.seal(QStringLiteral("two"));
    EXPECT_EQ(first.open(fromSecond), "two");
    EXPECT_EQ(second.open(fromFirst), "one");
}

TEST_F(SecretStoreTest, CopiesRacingToMakeTheKeyAgreeOnOne) {
    constexpr int kCopies = 8;
    for (int round = 0; round < 5; ++round) {
        const QString where = folder(QStringLiteral("race%1").arg(round));
        std::vector<std::unique_ptr<KeyFileSecretStore>> stores;
        for (int i = 0; i < kCopies; ++i)
            stores.push_back(std::make_unique<KeyFileSecretStore>(where));
        std::vector<std::optional<QString>> sealed(kCopies);
        std::latch start(kCopies);
        std::vector<std::thread> copies;
        for (int i = 0; i < kCopies; ++i) {
            copies.emplace_back([&, i] {
                start.arrive_and_wait();
                sealed[i] = stores[i]->seal(QStringLiteral("pw%1").arg(i));
            });
        }
        for (auto& copy : copies)
            copy.join();

        KeyFileSecretStore reader(where);
        for (int i = 0; i < kCopies; ++i) {
            ASSERT_TRUE(sealed[i].has_value()) << stores[i]->lastError().toStdString();
            EXPECT_EQ(reader.open(*sealed[i]), QStringLiteral("pw%1").arg(i)) << "copy " << i;
        }
        // No temporary file of a loser is left behind.
        EXPECT_EQ(filesIn(where), QStringList{QStringLiteral("secrets.key")});
    }
}

TEST_F(SecretStoreTest, LongestPasswordStillReadsBackWholeFromAnIniFile) {
    KeyFileSecretStore store(folder());
    const QString ini = m_temp.filePath(QStringLiteral("profile.ini"));
    const QString longest(store.maxPlainLength(), QLatin1Char('p'));
    const QString sealed = *store.seal(longest);
    platform::WriteINI(ini, QStringLiteral("p"), QStringLiteral("Rcon"), sealed);
    EXPECT_EQ(store.open(platform::ReadINI(ini, QStringLiteral("p"), QStringLiteral("Rcon"))),
              longest);

    EXPECT_EQ(store.seal(longest + QLatin1Char('p')), std::nullopt);
    EXPECT_TRUE(store.lastError().contains(QString::number(store.maxPlainLength())));
}

TEST_F(SecretStoreTest, DamagedOrUnreachableKeySealsNothing) {
    // A damaged key is never replaced: values sealed with it would be lost for good.
    ASSERT_TRUE(QDir().mkpath(folder()));
    KeyFileSecretStore damaged(folder());
    QFile key(damaged.keyFile());
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write("short");
    key.close();
    EXPECT_EQ(damaged.seal(QStringLiteral("x")), std::nullopt);
    EXPECT_TRUE(damaged.lastError().contains(damaged.keyFile()));
    EXPECT_EQ(QFileInfo(damaged.keyFile()).size(), 5);

    // A folder that cannot be made: its parent is a file.
    QFile blocker(m_temp.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    KeyFileSecretStore unreachable(m_temp.filePath(QStringLiteral("blocker/rez-uvelvane")));
    EXPECT_EQ(unreachable.seal(QStringLiteral("x")), std::nullopt);
    EXPECT_FALSE(unreachable.lastError().isEmpty());
}

// The key in use is the key file as it is now: a wrong key restored and the right one put back
// while the store runs opens again what the right one sealed, and seals with it.
TEST_F(SecretStoreTest, TheKeyInUseIsTheKeyFileAsItIsNow) {
    KeyFileSecretStore first(folder());
    const QString one = *first.seal(QStringLiteral("one"));
    QFile key(first.keyFile());
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    const QByteArray rightKey = key.readAll();
    key.close();
    const auto putKey = [&](const QByteArray& bytes) {
        ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
        key.write(bytes);
        key.close();
    };
    putKey(QByteArray(KeyFileSecretStore::kKeyBytes, 'w'));

    KeyFileSecretStore opening(folder());
    KeyFileSecretStore sealing(folder());
    EXPECT_EQ(opening.openValue(one).problem, platform::OpenProblem::NotItsKey);
    EXPECT_EQ(sealing.openValue(one).problem, platform::OpenProblem::NotItsKey);
    putKey(rightKey);
    EXPECT_EQ(opening.open(one), "one");
    const std::optional<QString> two = sealing.seal(QStringLiteral("two"));
    ASSERT_TRUE(two.has_value()) << sealing.lastError().toStdString();
    EXPECT_EQ(KeyFileSecretStore(folder()).open(*two), "two");

    // A key file gone while the store runs: nothing opens, and it says why.
    ASSERT_TRUE(key.remove());
    EXPECT_EQ(opening.open(one), "one");  // the key in memory opens what it sealed
    const QString foreign = *KeyFileSecretStore(folder(QStringLiteral("other"))).seal("x");
    EXPECT_EQ(opening.openValue(foreign).problem, platform::OpenProblem::KeyMissing);
}

// Before a seal with a key that opens none of the kept values, the key check is asked, with the
// doubt and how many are kept; a key that opens one of them, or nothing kept, asks nothing.
TEST_F(SecretStoreTest, AKeyThatOpensNoneOfTheKeptValuesSealsOnlyWhereTheCheckAllows) {
    const QString ours = *KeyFileSecretStore(folder()).seal(QStringLiteral("ours"));
    const QString foreign =
        *KeyFileSecretStore(folder(QStringLiteral("other"))).seal(QStringLiteral("theirs"));
    const struct {
        const char* name;
        QString keyFolder;
        QStringList kept;
        std::optional<platform::KeyDoubt> asked;
    } cases[] = {
        {"nothing kept", folder(), {}, std::nullopt},
        {"one kept opens", folder(), {foreign, ours}, std::nullopt},
        {"plain values only", folder(), {QStringLiteral("oldplain")}, std::nullopt},
        {"none kept opens", folder(), {foreign, foreign}, platform::KeyDoubt::OpensNone},
        {"no key file", folder(QStringLiteral("keyless")), {ours}, platform::KeyDoubt::NoKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool answer : {false, true}) {
            KeyFileSecretStore store(c.keyFolder);
            store.setKeptValues([&c] { return c.kept; });
            std::optional<platform::KeyDoubt> asked;
            int count = 0;
            store.setKeyCheck([&](platform::KeyDoubt doubt, int kept) {
                asked = doubt;
                count = kept;
                return answer;
            });
            const std::optional<QString> sealed = store.seal(QStringLiteral("new"));
            EXPECT_EQ(asked, c.asked);
            if (!c.asked) {
                EXPECT_TRUE(sealed.has_value()) << store.lastError().toStdString();
                continue;
            }
            EXPECT_EQ(count, c.kept.size());
            EXPECT_EQ(sealed.has_value(), answer);
            EXPECT_EQ(QFileInfo::exists(store.keyFile()),
                      answer || *c.asked == platform::KeyDoubt::OpensNone);
            if (!answer) {
                EXPECT_TRUE(store.lastError().contains(store.keyFile()))
                    << store.lastError().toStdString();
                continue;
            }
            // Once let seal, the key is not asked about again (the kept values are as they were:
            // a save seals all its passwords before it writes them).
            asked.reset();
            EXPECT_TRUE(store.seal(QStringLiteral("again")).has_value());
            EXPECT_EQ(asked, std::nullopt);
            if (c.asked == platform::KeyDoubt::NoKey) {
                ASSERT_TRUE(QFile::remove(store.keyFile()));
            }
        }
    }
}

TEST(SecretStoreFolder, FollowsXdgConfigHome) {
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/srv/conf");
    EXPECT_EQ(KeyFileSecretStore::defaultFolder(), "/srv/conf/rez-uvelvane");
    qputenv("XDG_CONFIG_HOME", "relative/conf");
    EXPECT_EQ(KeyFileSecretStore::defaultFolder(), QDir::homePath() + "/.config/rez-uvelvane");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(KeyFileSecretStore::defaultFolder(), QDir::homePath() + "/.config/rez-uvelvane");
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", old);
}

}  // namespace
