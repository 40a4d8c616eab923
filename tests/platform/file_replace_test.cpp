// Files replaced whole: permissions and links kept, nothing left beside them, and the
// temporaries an interrupted write left behind removed once they are stale.
#include "support/profile_test_files.h"

#include "platform/file_replace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using profiletest::bytesOf;

TEST(ReplaceFile, NewContentSamePermissionsNothingBeside) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Preferences.ini"));
    profiletest::putFile(path, "old");
    // Narrower than what a new file usually gets, so a replacement that does not carry the
    // permissions over shows up below.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    EXPECT_TRUE(platform::ReplaceFile(path, "new"));
    EXPECT_EQ(bytesOf(path), "new");
    // Qt reports the current user's rights next to the owner's, so the User flags are expected
    // although just the Owner flags were set.
    EXPECT_EQ(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadUser | QFileDevice::WriteUser);
    // Hidden files are listed too, so a leftover temporary whose name starts with a dot is also
    // caught.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Preferences.ini"});

    // A link stays a link; the file it names gets the text.
    const QString target = dir.filePath(QStringLiteral("real.ini"));
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    profiletest::putFile(target, "before");
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_TRUE(platform::ReplaceFile(link, "after"));
    // Renaming a new file onto the link's path would have put a plain file in its place and left
    // real.ini with its old text.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(bytesOf(target), "after");

    // Nothing is made where the folder is missing.
    EXPECT_FALSE(platform::ReplaceFile(dir.filePath(QStringLiteral("gone/x.ini")), "x"));
    // The failed call must not create the missing folder on its way either.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
}

TEST(ReplaceFile, InPiecesTheWholeOrNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("console.log"));
    struct Case {
        const char* name;
        std::vector<QByteArray> pieces;
        // Makes the producer return false after its pieces were accepted, so what was already
        // written has to be discarded.
        bool givesUp;
        QByteArray after;
    } cases[] = {
        {"every piece in order", {"one ", "", "two ", "three"}, false, "one two three"},
        {"given up after a piece", {"one ", "two "}, true, "old"},
        {"nothing at all", {}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from "old", which tells a replacement that never happened from one by
        // an empty file: giving up leaves "old", while no pieces and a true return leave "".
        profiletest::putFile(path, "old");
        const bool replaced =
            platform::ReplaceFileInPieces(path, [&c](const platform::PieceWriter& write) {
                for (const QByteArray& piece : c.pieces) {
                    // A refused piece ends the job at once, and the false return passes the
                    // failure on to the caller.
                    if (!write(piece))
                        return false;
                }
                return !c.givesUp;
            });
        EXPECT_EQ(replaced, !c.givesUp);
        EXPECT_EQ(bytesOf(path), c.after);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"console.log"});
    }
}

// A file goes only if both its name and its age fit. Fresh1 has a fitting name but is 5 seconds
// old; the other survivors are an hour old and are kept by their names alone.
TEST(RemoveStaleReplacements, OnlyTheProgramsOwnOldTemporariesGo) {
    QTemporaryDir dir;
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime hourAgo = now.addSecs(-3600);
    // Gives the cases three depths, the folder itself, Profiles and Profiles/srv, so the search
    // has to go down into subfolders.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Profiles/srv")));
    struct Case {
        const char* file;
        QDateTime modified;
        // The ending must be six letters or digits: toolong has seven, and ab-12 has five
        // characters with a dash among them. A name that begins with the marker, with no file name
        // before it, stays as well.
        bool stays;
    } cases[] = {
        {"Preferences.ini.rezuv-tmp.AbC123", hourAgo, false},
        {"Profiles/srv.ini.rezuv-tmp.x9Y8z7", hourAgo, false},
        {"Profiles/srv/Preferences.ini.rezuv-tmp.000000", hourAgo, false},
        // Another copy of the program may be writing this one right now.
        {"Preferences.ini.rezuv-tmp.Fresh1", now.addSecs(-5), true},
        // Not ours: the admin's own files, whatever they look like.
        {"Preferences.ini", hourAgo, true},
        {"Preferences.ini.backup", hourAgo, true},
        {"Preferences.ini.rezuv-tmp.toolong", hourAgo, true},
        {"Preferences.ini.rezuv-tmp.ab-12", hourAgo, true},
        {"rezuv-tmp.AbC123", hourAgo, true},
    };
    for (const Case& c : cases)
        profiletest::putFile(dir.filePath(QLatin1String(c.file)), "x", c.modified);

    // Equals the number of cases marked as not staying; the loop after it checks that the right
    // three went.
    EXPECT_EQ(platform::RemoveStaleReplacements(dir.path(), now), 3);
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(QLatin1String(c.file))), c.stays) << c.file;
}

}  // namespace
