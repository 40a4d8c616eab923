// The shared helpers: whole text files, history files, always-on-top, menu pictures and web
// pages.
#include "base/helpers/history_file.h"
#include "base/helpers/text_file.h"
#include "core/helpers/menu_icon.h"
#include "core/helpers/web_page.h"
#include "ui/always_on_top.h"
#include "ui/history_field.h"

#include "platform/recording_process_launcher.h"
#include "platform/scripted_dialogs.h"
#include "support/sim_world.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Checks the shared helpers by what they leave behind: bytes on disk, recorded message boxes,
// widget state, and the programs or addresses handed on. The file tests share this fixture: write
// plants exact bytes, the helper under test runs, and read or items shows the result. The window
// and menu tests work on real Qt widgets. The web page tests run in a simulated world, where
// either a recording launcher or a URL handler receives the address.
class FilesTest : public ::testing::Test {
protected:
    // Only joins the name to the test's folder; the file need not exist, so the tests for missing
    // files use it as well.
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // The file is opened without the Text flag, so line ends and Windows-1252 bytes reach the disk
    // as given. WriteOnly truncates, which lets table rows reuse one name. A failed open marks the
    // test as failed but returns only from this helper; the caller goes on.
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened reads as empty, just like an empty file. Tests that must tell
    // the two apart ask QFile::exists.
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Keeps order, duplicates and blank items, so that one comparison covers all three.
    QStringList items(const QComboBox& combo) const {
        QStringList list;
        for (int i = 0; i < combo.count(); ++i)
            list.append(combo.itemText(i));
        return list;
    }

    // Googletest builds a new fixture for each test, so every test starts with an empty folder,
    // which is removed with the fixture.
    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
};

TEST_F(FilesTest, FileExistsOnlyForAFileThatIsThere) {
    write(QStringLiteral("empty.txt"), {});
    // Size does not matter: a file of no bytes is still there.
    EXPECT_TRUE(base::FileExists(path(QStringLiteral("empty.txt"))));
    EXPECT_FALSE(base::FileExists(path(QStringLiteral("missing.txt"))));
    EXPECT_FALSE(base::FileExists(path(QStringLiteral("no folder/missing.txt"))));
    EXPECT_FALSE(base::FileExists(QString()));
    // The folder exists, but a folder is no file.
    EXPECT_FALSE(base::FileExists(dir.path()));
}

TEST_F(FilesTest, LoadTextFileGivesTheWholeFileAsItIs) {
    // Byte 0x80 is the euro sign in Windows-1252, so the expected text shows that decoding, while
    // the CR LF and the bare LF both come through unchanged.
    write(QStringLiteral("log.txt"), "line one\r\nline \x80 two\nlast");
    EXPECT_EQ(base::LoadTextFile(dialogs, path(QStringLiteral("log.txt"))),
              QString::fromUtf8("line one\r\nline € two\nlast"));
    write(QStringLiteral("empty.txt"), {});
    EXPECT_EQ(base::LoadTextFile(dialogs, path(QStringLiteral("empty.txt"))), QString());
    // An empty file and a missing one both give an empty string; only the absence of a box tells
    // success from failure.
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FilesTest, LoadTextFileOfAMissingFileSaysSoAndGivesNothing) {
    for (const QString& missing : {QString(), path(QStringLiteral("missing.txt"))}) {
        SCOPED_TRACE(qPrintable(missing));
        // Both turns share one set of dialogs. Without this the second turn would count two boxes.
        dialogs.clearShown();
        EXPECT_EQ(base::LoadTextFile(dialogs, missing), QString());
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text,
                  QStringLiteral("File not found. Check if the file is Currently exists."));
        EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("Sorry"));
        EXPECT_EQ(dialogs.shown()[0].icon, platform::MsgIcon::Critical);
    }
}

TEST_F(FilesTest, LoadTextFileOfAFileThatCannotBeReadShowsTheFailureAndTheNextLoadWorks) {
    // The start of a process's own memory is never mapped: the file opens, and reading fails.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    // The path has to pass the existence check, or the load would end in the "File not found" box
    // and never reach the failing read.
    ASSERT_TRUE(base::FileExists(unreadable));
    EXPECT_EQ(base::LoadTextFile(dialogs, unreadable), QString());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("Error"));
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Error ")));

    dialogs.clearShown();
    // A second load on the same dialogs shows that the failure leaves nothing behind.
    write(QStringLiteral("log.txt"), "again");
    EXPECT_EQ(base::LoadTextFile(dialogs, path(QStringLiteral("log.txt"))),
              QStringLiteral("again"));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FilesTest, AppendTextFileAddsTheTextAndOneLineEnd) {
    const QString file = path(QStringLiteral("client.cfg"));
    base::AppendTextFile(dialogs, QStringLiteral("first\r\nsecond"), file);
    base::AppendTextFile(dialogs, QString::fromUtf8("caf\u00e9"), file);
    // The CR LF inside the first text is kept and one more follows each call. The é of the second
    // text is stored as the single byte 0xE9, not as two UTF-8 bytes.
    EXPECT_EQ(read(QStringLiteral("client.cfg")), QByteArray("first\r\nsecond\r\ncaf\xe9\r\n"));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FilesTest, AppendTextFileIntoAMissingFolderShowsTheFailureAndWritesNothing) {
    const QString file = path(QStringLiteral("no folder/client.cfg"));
    base::AppendTextFile(dialogs, QStringLiteral("text"), file);

    EXPECT_FALSE(QFile::exists(file));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const auto& box = dialogs.shown()[0];
    EXPECT_EQ(box.title, QStringLiteral("Error"));
    EXPECT_EQ(box.icon, platform::MsgIcon::Critical);
    // "Error " + number, CR LF, the description.
    const QStringList lines = box.text.split(QStringLiteral("\r\n"));
    // Asserted, not just expected, because the lines below index both parts.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Error ")));
    // Skips the six characters of "Error ". toInt gives 0 for anything that is not wholly a
    // number, so a result above 0 also proves that nothing but the number follows.
    EXPECT_GT(lines[0].mid(6).toInt(), 0);
    EXPECT_FALSE(lines[1].isEmpty());

    // The next call works as usual.
    dialogs.clearShown();
    base::AppendTextFile(dialogs, QStringLiteral("text"), path(QStringLiteral("client.cfg")));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FilesTest, LoadComboFromFileAddsOneItemALineEmptyLinesIncluded) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList items;
    };
    // A line counts only once its end is there: "status\r\nsay hi" gives one item, while
    // "status\r\n\r\nsay hi\r\n" gives three, the middle one blank. The last line end adds no
    // blank item of its own. In the Windows-1252 row 0xE9 is é, 0x80 is € and 0x9F is Ÿ.
    const Case cases[] = {
        {"CR LF", "status\r\n\r\nsay hi\r\n", {"status", "", "say hi"}},
        // What a kill left of an append, or an append under way in another copy.
        {"no line end at the end", "status\r\nsay hi", {"status"}},
        {"LF alone", "status\n\nsay hi\n", {"status", "", "say hi"}},
        {"empty lines at the end", "status\r\n\r\n\r\n", {"status", "", ""}},
        {"one empty line", "\r\n", {""}},
        {"empty file", "", {}},
        {"Windows-1252", "say \xe9t\xe9 \x80\x9f\r\n", {QString::fromUtf8("say été €Ÿ")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(QStringLiteral("Commands.log"), c.bytes);
        QComboBox combo;
        // An item planted beforehand shows that loading replaces the list and does not add to it.
        combo.addItem(QStringLiteral("before"));
        ui::LoadComboFromFile(path(QStringLiteral("Commands.log")), &combo);
        EXPECT_EQ(items(combo), c.items);
    }
}

TEST_F(FilesTest, LoadComboFromAMissingFileLeavesTheListEmpty) {
    QComboBox combo;
    // The old item has to go even though there is no file to take its place.
    combo.addItem(QStringLiteral("before"));
    ui::LoadComboFromFile(path(QStringLiteral("Missing.log")), &combo);
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(FilesTest, AppendComboToFileKeepsEveryEntryInOrderAndLoadsBack) {
    const QString file = path(QStringLiteral("Communication.log"));
    QComboBox combo;
    // setEditText does nothing on a combo box that is not editable.
    combo.setEditable(true);
    // The second "hello" and the empty text are here to show that neither duplicates nor blanks
    // are dropped.
    for (const QString& said : {QStringLiteral("hello"), QString(), QStringLiteral("hello"),
                                QString::fromUtf8("g\u00fcnaydin \u20ac")}) {
        // This changes the edit field and adds no item, so what gets appended is the text being
        // shown, not the list.
        combo.setEditText(said);
        ui::AppendComboToFile(file, &combo);
    }
    // The empty entry becomes a bare CR LF, and ü and € are stored as the single bytes 0xFC and
    // 0x80.
    EXPECT_EQ(read(QStringLiteral("Communication.log")),
              QByteArray("hello\r\n\r\nhello\r\ng\xfcnaydin \x80\r\n"));

    QComboBox loaded;
    ui::LoadComboFromFile(file, &loaded);
    EXPECT_EQ(items(loaded), (QStringList{"hello", "", "hello", QString::fromUtf8("günaydin €")}));
}

// A kill during an append can leave the last line without its end: that part is no entry, read
// before the next append or after it, and the next entry stands on a line of its own.
TEST_F(FilesTest, APartOfALineAKillLeftIsNoEntryAndTheNextStandsOnItsOwn) {
    // A cut tail of 5000 bytes, so that the search for the last whole line has to go back a long
    // way from the end of the file.
    const QByteArray longCut = "status\r\n" + QByteArray(5000, 'x');
    const struct {
        const char* name;
        std::optional<QByteArray> planted;  // none: no file
        QStringList before;
        const char* after;
        QStringList entries;
    } cases[] = {
        {"cut tail", "status\r\nclientkick 1", {"status"}, "status\r\nmap\r\n", {"status", "map"}},
        {"nothing whole yet", "clientkick 1", {}, "map\r\n", {"map"}},
        {"cut longer than one read", longCut, {"status"}, "status\r\nmap\r\n", {"status", "map"}},
        {"cut between CR and LF", "status\r", {"status"}, "status\rmap\r\n", {"status", "map"}},
        {"whole lines",
         "status\r\n\r\n",
         {"status", ""},
         "status\r\n\r\nmap\r\n",
         {"status", "", "map"}},
        {"another tool's LF", "status\n", {"status"}, "status\nmap\r\n", {"status", "map"}},
        {"empty file", "", {}, "map\r\n", {"map"}},
        {"no file yet", std::nullopt, {}, "map\r\n", {"map"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("Commands.log");
        // Without this the row that wants no file would find the one left by the row before it.
        QFile::remove(path(name));
        if (c.planted)
            write(name, *c.planted);
        // Read before the append, so the reader has to leave out the cut tail by itself:
        // "status\r\nclientkick 1" gives only "status".
        EXPECT_EQ(base::ReadHistoryFile(path(name)), c.before);
        base::AppendHistoryLine(path(name), QStringLiteral("map"));
        // The append takes the cut tail out of the file: "status\r\nclientkick 1" becomes
        // "status\r\nmap\r\n". A lone CR already ends a line, so "status\r" loses nothing and
        // "map" follows directly after it.
        EXPECT_EQ(read(name), QByteArray(c.after));
        EXPECT_EQ(base::ReadHistoryFile(path(name)), c.entries);
    }
}

TEST_F(FilesTest, AHistoryLineInAMissingFolderIsNotKeptAndNothingIsShown) {
    base::AppendHistoryLine(path(QStringLiteral("Logs/Console/Commands.log")),
                            QStringLiteral("status"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Logs/Console/Commands.log"))));
}

// Whether the focus stays where it was is for the desktop to honour: the offscreen platform
// activates every window it shows.
TEST(AlwaysOnTopTest, AHiddenWindowIsShownOnTop) {
    QWidget window;
    window.resize(320, 200);

    ui::SetAlwaysOnTop(&window, true);

    // Qt hides a window when its flags are changed, so the helper has to show it after setting the
    // hint.
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.size(), QSize(320, 200));
    // Left set, this attribute would keep later showings of the window from activating it too.
    EXPECT_FALSE(window.testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST(AlwaysOnTopTest, SwitchingOffKeepsTheWindowShownWhereItWas) {
    QWidget window;
    window.setGeometry(40, 50, 300, 180);
    ui::SetAlwaysOnTop(&window, true);
    // Taken after the first call and not assumed to be 40, 50, since the platform may place a
    // shown window elsewhere. Only a move caused by switching off counts.
    const QRect placed = window.geometry();

    ui::SetAlwaysOnTop(&window, false);

    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.geometry(), placed);
}

TEST(AlwaysOnTopTest, AControlInsideAWindowIsNoWindowAndIsLeftAlone) {
    QWidget window;
    auto* child = new QLineEdit(&window);
    ui::SetAlwaysOnTop(child, true);
    // Null is accepted and does nothing; the test passes this line by not crashing.
    ui::SetAlwaysOnTop(nullptr, true);
    EXPECT_FALSE(child->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The call on the child must not reach up and show its parent either.
    EXPECT_FALSE(window.isVisible());
}

TEST(MenuIconTest, TheItemIsFoundByPositionWithSeparatorsCounted) {
    QWidget window;
    auto* bar = new QMenuBar(&window);
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Connect"));
    QMenu* join = bar->addMenu(QStringLiteral("Join game"));
    // The separator takes position 0 of this menu, which puts "Directory's" at position 1.
    join->addSeparator();
    QAction* directories = join->addAction(QStringLiteral("Directory's"));
    QPixmap picture(13, 13);
    picture.fill(Qt::green);

    // Both positions count from zero: menu 1 is "Join game", and item 1 is the action after the
    // separator.
    core::SetMenuIcon(&window, 1, 1, QIcon(picture));
    EXPECT_FALSE(directories->icon().isNull());
    // Qt can keep icons out of menus by an application or platform setting, so having an icon does
    // not yet mean that it is seen.
    EXPECT_TRUE(directories->isIconVisibleInMenu());

    // Positions that name nothing change nothing.
    for (const auto& [menu, item] : {std::pair{2, 0}, {1, 2}, {-1, 0}, {0, -1}})
        core::SetMenuIcon(&window, menu, item, QIcon(picture));
    // Had a position of -1 been taken as the first one, {-1, 0} or {0, -1} would have put the
    // picture on this item.
    EXPECT_TRUE(file->actions()[0]->icon().isNull());
    // A window without a menu bar has to be survived as well; there is nothing to check
    // afterwards.
    QWidget noMenuBar;
    core::SetMenuIcon(&noMenuBar, 0, 0, QIcon(picture));
}

// Stands in for the browser: the desktop hands http and https addresses to it.
class BrowserDouble : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to be a slot, because QDesktopServices calls the handler by its name through the
    // meta-object.
    void open(const QUrl& url) { opened.append(url); }
};

TEST(WebPageTest, OnlyWebAddressesAreOpenedAndAPageNoBrowserTookIsSaid) {
    SimWorld world;
    platform::RecordingProcessLauncher launcher;
    // The recorder takes the place of real process starts, so no browser is opened by the test.
    world.services.process = &launcher;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    const QString kNotAWebAddress =
        QStringLiteral("This is not a web address (http or https), so it was not opened:\r\n");

    // Besides other schemes, this covers empty and blank text, an address without a scheme and an
    // http address without a host.
    for (const char* refused : {"", "   ", "file:///etc/passwd", "javascript:alert(1)",
                                "ftp://127.0.0.1/", "127.0.0.1/forum", "http://"}) {
        SCOPED_TRACE(refused);
        world.dialogs.clearShown();
        core::OpenWebPage(world.services, QString::fromLatin1(refused));
        ASSERT_EQ(world.dialogs.messages().size(), 1);
        EXPECT_TRUE(world.dialogs.messages()[0].startsWith(kNotAWebAddress));
    }
    // Checked ahead of the skip below, so that the refusals are tested on machines without
    // xdg-open too.
    EXPECT_TRUE(launcher.starts.empty());
    if (opener.isEmpty())
        GTEST_SKIP() << "no xdg-open to open pages with";

    // Through xdg-open, whose failure (no browser took the page) comes back in one box.
    world.dialogs.clearShown();
    // The blanks around the address are there to be trimmed; the recorded argument has none.
    core::OpenWebPage(world.services, QStringLiteral("  http://127.0.0.1:8080/forum  "));
    QCoreApplication::processEvents();
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, opener);
    EXPECT_EQ(launcher.starts[0].args, QStringList("http://127.0.0.1:8080/forum"));
    EXPECT_TRUE(world.dialogs.messages().isEmpty());
    // From here on the launcher reports failure, which stands for no browser having taken the
    // page.
    launcher.result = false;
    core::OpenWebPage(world.services, QStringLiteral("https://127.0.0.1/manual"));
    QCoreApplication::processEvents();
    EXPECT_EQ(world.dialogs.messages(),
              QStringList("The page could not be opened: no web browser took it.\r\n"
                          "https://127.0.0.1/manual"));
}

TEST(WebPageTest, WithoutALauncherTheDesktopOpensIt) {
    SimWorld world;
    BrowserDouble browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    core::OpenWebPage(world.services, QStringLiteral("https://127.0.0.1/manual"));
    // The handler holds for the whole process, so it is taken off before the double goes out of
    // scope and before other tests run.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://127.0.0.1/manual"))});
    EXPECT_TRUE(world.dialogs.messages().isEmpty());
}

}  // namespace

#include "helpers_test.moc"
