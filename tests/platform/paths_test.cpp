// The program folder: its paths, and which folder a start picks and how a new one is seeded.
#include "platform/paths.h"
#include "platform/ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::ProgramFolder;

// Checks the paths ProgramFolder builds, which root locate picks and what it puts there. Most
// tests share a fixture that lays out a template and a program folder in a temporary directory,
// steer locate through environment variables, and then inspect the folder it returns. REZUV_HOME
// wins over a Preferences.ini beside the program, which wins over XDG_DATA_HOME, with .local/share
// in the home as the last choice. A chosen folder without a Preferences.ini is seeded, one that
// has it is left alone. The environment belongs to the whole process, so EnvOverride objects must
// live until locate has returned.
TEST(ProgramFolderPaths, AreAbsolutePathsBelowTheRoot) {
    const ProgramFolder folder(QStringLiteral("/opt/rez"));
    EXPECT_EQ(folder.path(QStringLiteral("Logs\\Console")), "/opt/rez/Logs/Console");
    // A leading backslash does not make the path absolute; it still ends up below the root.
    EXPECT_EQ(folder.path(QStringLiteral("\\Chat\\pbucon.log")), "/opt/rez/Chat/pbucon.log");
    EXPECT_EQ(folder.preferences(), "/opt/rez/Preferences.ini");
    // Without a profile name the file lies directly in Profiles, with no doubled slash where the
    // name would be.
    EXPECT_EQ(folder.profilePreferences(QString()), "/opt/rez/Profiles/Preferences.ini");
    EXPECT_EQ(folder.profilePreferences(QStringLiteral("My Server")),
              "/opt/rez/Profiles/My Server/Preferences.ini");
    EXPECT_EQ(folder.languageFile(QStringLiteral("Deutsch")), "/opt/rez/Lang/Deutsch.ini");
    // The root is normalised, so the string comparisons in the tests below work whatever slashes a
    // caller passes.
    EXPECT_EQ(ProgramFolder(QStringLiteral("/opt//rez/")).root(), "/opt/rez");
}

// Sets or clears an environment variable for one test and puts the old value back.
class EnvOverride {
public:
    // The old value is saved in the initializer list, before the body changes the variable. An
    // unset variable is kept as nullopt, not as an empty value, so that the destructor can unset
    // it again.
    EnvOverride(const char* name, const std::optional<QString>& value)
        : m_name(name),
          m_old(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                : std::nullopt) {
        if (value)
            qputenv(name, value->toLocal8Bit());
        else
            qunsetenv(name);
    }
    // Two overrides of one variable in the same scope are undone in reverse order, so the value
    // from before the test is the last one put back.
    ~EnvOverride() {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the variable a second time, perhaps over a later override.
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* m_name;
    std::optional<QByteArray> m_old;
};

// A file that cannot be opened looks the same as an empty one here, so tests for absence use
// QFileInfo::exists instead.
QByteArray bytesOf(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Makes the parent folders first, so a test can name a deep path at once. An existing file is
// overwritten.
void putFile(const QString& file, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

// The mWidth line tells a copied template from the preferences made without one, which hold
// FirstTimeStartup alone.
const QByteArray kTemplatePreferences = "[Settings]\r\nFirstTimeStartup=1\r\nmWidth=13815\r\n";
// Must exist after any seeding. The fixture's template supplies only Lang and Logs/Console, so the
// others show that locate makes the folders itself and does not just copy what it finds.
const QStringList kShippedFolders = {
    "Lang",
    "Profiles",
    "Dialogs",
    "Chat",
    "Tempfiles",
    "Logs/Console",
    "Logs/Communication",
    "Logs/KickCenter",
    "Logs/MessagingCenter",
};

// A template, an executable folder and room for the data folders, none of them the user's.
class LocateFolder : public ::testing::Test {
protected:
    // The program folder stays empty here. A Preferences.ini in it would turn it into a portable
    // install, so tests that want one add it themselves.
    LocateFolder() {
        putFile(templ(QStringLiteral("Preferences.ini")), kTemplatePreferences);
        putFile(templ(QStringLiteral("Badwords.lst")), "shipped\r\n");
        putFile(templ(QStringLiteral("Lang/Deutsch.ini")), "[frmMain]\r\ncmdConnect=Verbinden\r\n");
        // A placeholder that gives the template an otherwise empty folder. Seeding has to create
        // the folder but leave this file behind.
        putFile(templ(QStringLiteral("Logs/Console/.keep")), "");
        QDir().mkpath(exeDir());
    }

    QString templ(const QString& relative) const {
        return m_tmp.filePath(QStringLiteral("template/") + relative);
    }
    QString templateDir() const { return m_tmp.filePath(QStringLiteral("template")); }
    QString exeDir() const { return m_tmp.filePath(QStringLiteral("bin")); }
    QString under(const QString& relative) const { return m_tmp.filePath(relative); }

    // Says nothing about Badwords.lst, because one caller has its own version of that file in
    // place before seeding.
    void expectSeeded(const ProgramFolder& folder) const {
        EXPECT_EQ(bytesOf(folder.preferences()), kTemplatePreferences);
        EXPECT_EQ(bytesOf(folder.languageFile(QStringLiteral("Deutsch"))),
                  bytesOf(templ(QStringLiteral("Lang/Deutsch.ini"))));
        for (const QString& sub : kShippedFolders)
            EXPECT_TRUE(QFileInfo(folder.path(sub)).isDir()) << qPrintable(sub);
        EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("Logs/Console/.keep"))));
    }

    QTemporaryDir m_tmp;
};

// Neither home nor home/rez exists, so both levels have to be made. The Preferences.ini beside the
// program is a rival that would win if the variable were not looked at first.
TEST_F(LocateFolder, HomeVariableIsCreatedAndSeeded) {
    const EnvOverride home("REZUV_HOME", under(QStringLiteral("home/rez")));
    putFile(exeDir() + QStringLiteral("/Preferences.ini"), "[Settings]\r\n");
    const ProgramFolder folder = ProgramFolder::locate(exeDir(), templateDir());
    EXPECT_EQ(folder.root(), under(QStringLiteral("home/rez")));
    expectSeeded(folder);
}

// A Preferences.ini marks the folder as already set up. The missing Lang folder shows that seeding
// was skipped altogether, not just for the one file.
TEST_F(LocateFolder, HomeVariableWithPreferencesIsLeftAsItIs) {
    const EnvOverride home("REZUV_HOME", under(QStringLiteral("home")));
    putFile(under(QStringLiteral("home/Preferences.ini")), "[Settings]\r\nLang=Deutsch\r\n");
    const ProgramFolder folder = ProgramFolder::locate(exeDir(), templateDir());
    EXPECT_EQ(folder.root(), under(QStringLiteral("home")));
    EXPECT_EQ(bytesOf(folder.preferences()), "[Settings]\r\nLang=Deutsch\r\n");
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("Lang"))));
}

// REZUV_HOME is cleared because a value from the tester's own environment would win. The data
// folder is named but must not appear: choosing the portable install may not touch the next
// candidate.
TEST_F(LocateFolder, PortableInstallIsTheExecutablesFolder) {
    const EnvOverride home("REZUV_HOME", std::nullopt);
    const EnvOverride data("XDG_DATA_HOME", under(QStringLiteral("xdg")));
    putFile(exeDir() + QStringLiteral("/Preferences.ini"), "[Settings]\r\n");
    const ProgramFolder folder = ProgramFolder::locate(exeDir(), templateDir());
    EXPECT_EQ(folder.root(), exeDir());
    EXPECT_EQ(bytesOf(folder.preferences()), "[Settings]\r\n");
    EXPECT_FALSE(QFileInfo::exists(under(QStringLiteral("xdg"))));
}

TEST_F(LocateFolder, DataHomeIsSeededOnFirstStart) {
    const EnvOverride home("REZUV_HOME", std::nullopt);
    const EnvOverride data("XDG_DATA_HOME", under(QStringLiteral("xdg")));
    const ProgramFolder folder = ProgramFolder::locate(exeDir(), templateDir());
    EXPECT_EQ(folder.root(), under(QStringLiteral("xdg/rez-uvelvane")));
    expectSeeded(folder);
}

TEST_F(LocateFolder, DataHomeDefaultsToTheHomesLocalShare) {
    const EnvOverride home("REZUV_HOME", std::nullopt);
    const EnvOverride data("XDG_DATA_HOME", std::nullopt);
    // Points the home into the temporary folder, so the default path does not reach the real home
    // of whoever runs the tests.
    const EnvOverride user("HOME", under(QStringLiteral("user")));
    const ProgramFolder folder = ProgramFolder::locate(exeDir(), templateDir());
    EXPECT_EQ(folder.root(), under(QStringLiteral("user/.local/share/rez-uvelvane")));
    expectSeeded(folder);
}

// The folder exists but has no Preferences.ini, so it is seeded, and each file already there has
// to survive that.
TEST_F(LocateFolder, SeedingKeepsWhatIsThere) {
    const EnvOverride home("REZUV_HOME", under(QStringLiteral("home")));
    putFile(under(QStringLiteral("home/Badwords.lst")), "mine\r\n");
    const ProgramFolder folder = ProgramFolder::locate(exeDir(), templateDir());
    EXPECT_EQ(bytesOf(folder.path(QStringLiteral("Badwords.lst"))), "mine\r\n");
    expectSeeded(folder);
}

TEST_F(LocateFolder, WithoutATemplateTheFoldersAndAFirstStartAreMade) {
    const EnvOverride home("REZUV_HOME", under(QStringLiteral("home")));
    const ProgramFolder folder = ProgramFolder::locate(exeDir(), under(QStringLiteral("none")));
    EXPECT_EQ(bytesOf(folder.preferences()), "[Settings]\r\nFirstTimeStartup=1\r\n");
    for (const QString& sub : kShippedFolders)
        EXPECT_TRUE(QFileInfo(folder.path(sub)).isDir()) << qPrintable(sub);
}

// The second call finds the Preferences.ini the first one made, so it seeds nothing and stays
// silent. The third seeds a new folder, but from a real template, and the count stays at 1.
TEST_F(LocateFolder, ANewFolderSeededWithoutATemplateIsSaidOnce) {
    const EnvOverride home("REZUV_HOME", under(QStringLiteral("home")));
    int said = 0;
    const auto count = [&said](const QString&) { ++said; };
    ProgramFolder::locate(exeDir(), under(QStringLiteral("none")), count);
    ProgramFolder::locate(exeDir(), under(QStringLiteral("none")), count);
    EXPECT_EQ(said, 1);
    // Takes over from home while both are alive and points locate at a folder not seeded yet.
    const EnvOverride other("REZUV_HOME", under(QStringLiteral("other")));
    ProgramFolder::locate(exeDir(), templateDir(), count);
    EXPECT_EQ(said, 1) << "a template found is nothing to say";
}

// QFile::copy carries the permissions over, so a plain copy of a read-only template would leave
// preferences that cannot be saved. The permission bit is checked instead of a trial write, which
// would succeed for root in any case.
TEST_F(LocateFolder, SeededFilesTakeSettingsEvenFromAReadOnlyTemplate) {
    QFile::setPermissions(templ(QStringLiteral("Preferences.ini")),
                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const EnvOverride home("REZUV_HOME", under(QStringLiteral("home")));
    const ProgramFolder folder = ProgramFolder::locate(exeDir(), templateDir());
    EXPECT_TRUE(QFile::permissions(folder.preferences()) & QFile::WriteOwner);
}

// Copying has to strip the template's own path from each file name. If "../template" were stripped
// wrongly, a leftover ".." would carry files out of home and next to it, which is where the last
// check looks.
TEST_F(LocateFolder, ATemplateNamedRelativeToTheWorkingFolderSeedsTheFolderItself) {
    const EnvOverride home("REZUV_HOME", under(QStringLiteral("home")));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(exeDir()));
    const ProgramFolder folder = ProgramFolder::locate(exeDir(), QStringLiteral("../template"));
    // The working folder belongs to the whole process and this one is deleted with the fixture, so
    // it is put back before the checks.
    QDir::setCurrent(before);
    expectSeeded(folder);
    EXPECT_FALSE(QFileInfo::exists(under(QStringLiteral("Badwords.lst")))) << "nothing beside it";
}

// Uses the real data folder, found from this source file's path, and is skipped where the binary
// runs without the source tree.
TEST(ShippedTemplate, GivesAFirstStartWithNumbersTheMainWindowReads) {
    const QString shipped =
        QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).path() + QStringLiteral("/../../data"));
    if (!QFileInfo(shipped + QStringLiteral("/Preferences.ini")).isFile())
        GTEST_SKIP() << "the source tree's data folder is not beside this test";
    QTemporaryDir tmp;
    const EnvOverride home("REZUV_HOME", tmp.filePath(QStringLiteral("rez")));
    const ProgramFolder folder = ProgramFolder::locate(QString(), shipped);
    const QString prefs = folder.preferences();
    EXPECT_EQ(
        platform::ReadINI(prefs, QStringLiteral("Settings"), QStringLiteral("FirstTimeStartup")),
        "1");
    const std::pair<const char*, const char*> numbers[] = {
        {"Console", "BackColor"},
        {"Settings", "mWidth"},
        {"Settings", "mHeight"},
        {"Settings", "CheckForUpdate"},
    };
    for (const auto& [section, key] : numbers) {
        // Stays false for a missing key as well, since the empty string it reads as is no number;
        // one check covers both faults.
        bool ok = false;
        platform::ReadINI(prefs, QString::fromLatin1(section), QString::fromLatin1(key))
            .toLong(&ok);
        EXPECT_TRUE(ok) << section << ' ' << key;
    }
    for (const QString& sub : kShippedFolders)
        EXPECT_TRUE(QFileInfo(folder.path(sub)).isDir()) << qPrintable(sub);
}

// Where a program finds the template, laid out as a prefix would be (usr/bin beside usr/share,
// and a folder called data two levels up, as / is for /usr/bin) or as the build tree is.
TEST(TemplateDir, IsTheOneTheBuildMarkNamesElseTheInstalledOneBesideTheProgram) {
    const QString mark = QStringLiteral("rez-uvelvane.build-tree");
    const QString installed = QStringLiteral("../share/rez-uvelvane/data");
    struct Case {
        const char* exeDir;
        bool siblingData;
        const char* markNames;  // nullptr: no mark beside the program
        // Relative to the temporary root. The test never creates this folder, so the choice must
        // not depend on whether it exists.
        const char* chosen;
    };
    const Case cases[] = {
        {"usr/bin", false, nullptr, "usr/share/rez-uvelvane/data"},
        // The old rule took <program>/../../data: for /usr/bin, /data.
        {"usr/bin", true, nullptr, "usr/share/rez-uvelvane/data"},
        {"opt/rez/bin", true, nullptr, "opt/rez/share/rez-uvelvane/data"},
        {"build/src/app", false, "@/source/data", "source/data"},
        {"build/src/app", true, "@/source/data", "source/data"},
        // A mark written relative is read from the program's folder; an empty one is no mark.
        {"build/src/app", true, "../../../source/data", "source/data"},
        {"build/src/app", true, "", "build/src/share/rez-uvelvane/data"},
    };
    for (const Case& c : cases) {
        QTemporaryDir tmp;
        const QString root = tmp.path();
        const QString exe = tmp.filePath(QString::fromLatin1(c.exeDir));
        QDir().mkpath(exe);
        // A decoy two levels above the program, which for usr/bin is data directly under the root.
        // None of the rows expects it to be chosen.
        if (c.siblingData)
            putFile(QDir::cleanPath(exe + QStringLiteral("/../../data/Preferences.ini")),
                    "[x]\r\n");
        if (c.markNames) {
            // The @ stands for the temporary root, known only at run time. The line break at the
            // end must be dropped by the reader, or the path would not match.
            putFile(QDir(exe).filePath(mark),
                    QString::fromLatin1(c.markNames).replace(u'@', root).toUtf8() + '\n');
        }
        EXPECT_EQ(ProgramFolder::templateDir(exe, mark, installed),
                  tmp.filePath(QString::fromLatin1(c.chosen)))
            << c.exeDir << " data:" << c.siblingData
            << " mark:" << (c.markNames ? c.markNames : "-");
    }
}

}  // namespace
