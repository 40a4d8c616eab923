// The console logger: "status" on its period and the snapshot a second later, replaced at each
// cycle, on virtual time; Stop; refused periods and names; the list of logs, View and Remove.
#include "desktop_rig.h"

#include "desktop/log/frm_log.h"
#include "desktop/log/frm_log_viewer.h"
#include "platform/ansi.h"
#include "ui/console_box.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

using desktop::frmLog;
using desktop::frmLogViewer;

const QString kLog = QStringLiteral("Logs/Console/log1.log");

// The console box's text as the file holds it: CR LF line ends and one after the last line.
QByteArray AsFile(const QString& shown) {
    QString text = shown;
    text.replace(u'\n', QStringLiteral("\r\n"));
    return (text + QStringLiteral("\r\n")).toLatin1();
}

int StatusEchoes(DesktopRig& rig) {
    return int(rig.box.toPlainText().count(QStringLiteral("] status\n")));
}

frmLog* StartLogging(DesktopRig& rig, const QString& seconds, const QString& name = "log1") {
    frmLog* log = rig.show<frmLog>();
    log->txtSec->setText(seconds);
    log->txtSave->setText(name);
    log->cmdStart->click();
    return log;
}

TEST(Logger, SendsStatusEachPeriodAndWritesTheConsoleASecondLater) {
    for (const int seconds : {1, 60}) {
        SCOPED_TRACE(seconds);
        DesktopRig rig;
        rig.server.setPlayerCount(2);
        frmLog* log = StartLogging(rig, QString::number(seconds));
        EXPECT_FALSE(log->txtSec->isEnabled());
        EXPECT_FALSE(log->txtSave->isEnabled());
        EXPECT_FALSE(log->cmdStart->isEnabled());
        EXPECT_FALSE(log->cmdClose->isEnabled());

        // The echo stands in the console the moment the command goes out.
        rig.world.run(seconds * 1000 - 1);
        EXPECT_EQ(StatusEchoes(rig), 0);
        rig.world.run(1);
        EXPECT_EQ(StatusEchoes(rig), 1);
        rig.world.run(999);
        EXPECT_EQ(rig.received(), QStringList{"status"});
        EXPECT_TRUE(rig.file(kLog).isNull()) << "written before the second was up";
        rig.world.run(1);
        const QByteArray first = rig.file(kLog);
        EXPECT_TRUE(first.contains("Player2")) << first.toStdString();
        // The console as it stood; replies may have come since.
        EXPECT_TRUE(AsFile(rig.box.toPlainText()).startsWith(first.chopped(2)));
        EXPECT_TRUE(first.endsWith("\r\n"));

        // The next cycle's snapshot replaces the file whole.
        rig.console.clear();
        rig.console.append(u"next round");
        rig.world.run(seconds * 2000 + 1000);
        EXPECT_FALSE(rig.received().isEmpty());
        const QByteArray next = rig.file(kLog);
        EXPECT_TRUE(next.startsWith("next round\r\n")) << next.toStdString();
        EXPECT_TRUE(AsFile(rig.box.toPlainText()).startsWith(next.chopped(2)));
        // Written through a temporary that took the log's name: none is left beside it.
        EXPECT_EQ(QDir(rig.path("Logs/Console")).entryList(QDir::Files), QStringList{"log1.log"});
        EXPECT_TRUE(rig.world.dialogs.shown().empty());
    }
}

TEST(Logger, StopEndsTheCountdownButTheLastStatusStillReachesTheLog) {
    const struct {
        int seconds;
        int stopAtMs;
        int statuses;
    } rows[] = {
        // Within the second after the only "status".
        {5, 5500, 1},
        // A "status" every second: the second one went out as the first snapshot was written.
        {1, 2100, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds);
        DesktopRig rig;
        frmLog* log = StartLogging(rig, QString::number(row.seconds));
        rig.world.run(row.stopAtMs);
        log->cmdStop->click();
        EXPECT_EQ(log->pbProcess->value(), 0);
        for (QWidget* control : std::initializer_list<QWidget*>{log->txtSec, log->txtSave,
                                                                log->cmdStart, log->cmdClose})
            EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();

        rig.world.run(1000);
        EXPECT_EQ(StatusEchoes(rig), row.statuses);
        EXPECT_EQ(rig.file(kLog), AsFile(rig.box.toPlainText()));
        rig.world.run(20000);
        EXPECT_EQ(rig.received().size(), row.statuses);
    }
}

TEST(Logger, RefusesPeriodsAndNamesThatCannotWork) {
    const QString seconds = QStringLiteral("Enter a number in the Seconds box!");
    const QString name = QStringLiteral(
        "The log name \"%1\" can not be used. Enter a plain file name, without a "
        "folder and without \"..\".");
    struct Row {
        const char* why;
        QString seconds;
        QString name;
        QString box;
    } rows[] = {
        {"empty seconds", "", "log1", seconds},
        {"zero", "0", "log1", seconds},
        {"negative", "-5", "log1", seconds},
        {"fraction", "1.5", "log1", seconds},
        {"text", "ten", "log1", seconds},
        {"blank around", " 5", "log1", seconds},
        {"longer than a day", "86401", "log1", seconds},
        {"the settings, as Windows names them", "1", "..\\Preferences",
         name.arg("..\\Preferences")},
        {"the settings, as Linux names them", "1", "../Preferences", name.arg("../Preferences")},
        {"a folder part", "1", "Communication/Communication",
         name.arg("Communication/Communication")},
        {"no name", "1", "", name.arg("")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        DesktopRig rig;
        const QByteArray preferences = rig.file("Preferences.ini");
        frmLog* log = StartLogging(rig, row.seconds, row.name);
        EXPECT_EQ(rig.world.dialogs.messages(), QStringList{row.box});
        EXPECT_EQ(rig.world.dialogs.shown().front().icon, platform::MsgIcon::Critical);
        EXPECT_TRUE(log->cmdStart->isEnabled());
        EXPECT_TRUE(log->cmdClose->isEnabled());
        EXPECT_TRUE(log->txtSec->isEnabled());
        rig.world.run(90000);
        EXPECT_TRUE(rig.received().isEmpty());
        EXPECT_EQ(rig.file("Preferences.ini"), preferences);
        EXPECT_TRUE(QDir(rig.path("Logs/Console")).entryList(QDir::Files).isEmpty());
    }
    // The largest period still starts.
    DesktopRig rig;
    frmLog* log = StartLogging(rig, "86400");
    EXPECT_TRUE(rig.world.dialogs.shown().empty());
    EXPECT_EQ(log->pbProcess->maximum(), 86400);
}

TEST(Logger, ANameChangedAfterStopIsCheckedBeforeTheLastSnapshot) {
    DesktopRig rig;
    frmLog* log = StartLogging(rig, "1");
    rig.world.run(1500);
    log->cmdStop->click();
    log->txtSave->setText(QStringLiteral("../Preferences"));
    const QByteArray preferences = rig.file("Preferences.ini");
    rig.world.run(1000);
    EXPECT_EQ(rig.world.dialogs.messages().size(), 1);
    EXPECT_EQ(rig.file("Preferences.ini"), preferences);
    EXPECT_TRUE(rig.file(kLog).isNull());
}

TEST(Logger, NotConnectedTheBoxComesOnceAndTheSnapshotIsStillWritten) {
    DesktopRig rig;
    rig.channel->close();
    rig.console.append(u"before");
    // The admin leaves the box open for a while; the countdown goes on behind it.
    rig.world.dialogs.setHoldMs(4500);
    StartLogging(rig, "1");
    rig.world.run(3000);
    EXPECT_EQ(rig.world.dialogs.messages(), QStringList{"You are not connected to a server!"});
    EXPECT_EQ(rig.file(kLog), AsFile(QStringLiteral("before")));
}

TEST(Logger, AFailedWriteIsToldOnceARun) {
    DesktopRig rig;
    // A folder in the log's place: the file cannot be made.
    ASSERT_TRUE(QDir().mkpath(rig.path("Logs/Console/log1.log")));
    StartLogging(rig, "1");
    rig.world.run(10000);
    ASSERT_EQ(rig.world.dialogs.messages().size(), 1);
    EXPECT_TRUE(rig.world.dialogs.messages().front().startsWith("The console log "));
    EXPECT_TRUE(rig.world.dialogs.messages().front().contains("log1.log"));
}

TEST(Logger, ListsTheLogsAtLoadAndViewsAndRemovesTheSelectedOne) {
    DesktopRig rig;
    rig.writeFile("Logs/Console/Commands.log", "status\r\nkick 3\r\n");
    rig.writeFile("Logs/Console/log1.log", "old snapshot\r\n");
    rig.writeFile("Logs/Console/notes.txt", "not a log");
    frmLog* log = rig.show<frmLog>();
    QStringList listed;
    for (int i = 0; i < log->lstLogs->count(); ++i)
        listed << log->lstLogs->item(i)->text();
    EXPECT_EQ(listed, QStringList({"Commands", "log1"}));
    EXPECT_FALSE(log->cmdViewLog->isEnabled());
    EXPECT_FALSE(log->cmdRemoveLog->isEnabled());

    // A double click where no log is selected.
    log->lstLogs_DblClick();
    EXPECT_EQ(rig.world.dialogs.messages(), QStringList{"Select a log file first!"});
    EXPECT_EQ(rig.forms.find(QLatin1String(frmLogViewer::kName)), nullptr);
    rig.world.dialogs.clearShown();

    log->lstLogs->setCurrentRow(0);
    EXPECT_TRUE(log->cmdViewLog->isEnabled());
    EXPECT_TRUE(log->cmdRemoveLog->isEnabled());
    log->cmdViewLog->click();
    auto* viewer = rig.forms.find<frmLogViewer>(QLatin1String(frmLogViewer::kName));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->sb1Panel1->text(), "Commands");
    EXPECT_EQ(viewer->rtb1->toPlainText(), "status\nkick 3\n");
    EXPECT_FALSE(viewer->filling());

    // The one viewer shows the next log in place of the first.
    log->lstLogs->setCurrentRow(1);
    log->lstLogs_DblClick();
    EXPECT_EQ(rig.forms.find<frmLogViewer>(QLatin1String(frmLogViewer::kName)), viewer);
    EXPECT_EQ(viewer->sb1Panel1->text(), "log1");
    EXPECT_EQ(viewer->rtb1->toPlainText(), "old snapshot\n");

    log->lstLogs->setCurrentRow(0);
    log->cmdRemoveLog->click();
    EXPECT_TRUE(rig.file("Logs/Console/Commands.log").isNull());
    ASSERT_EQ(log->lstLogs->count(), 1);
    EXPECT_EQ(log->lstLogs->item(0)->text(), "log1");
    EXPECT_TRUE(rig.world.dialogs.shown().empty());

    // Gone behind the window's back: the delete fails and the item stays; viewing it shows the
    // not-found box and an empty viewer.
    ASSERT_TRUE(QFile::remove(rig.path(kLog)));
    log->lstLogs->setCurrentRow(0);
    log->cmdRemoveLog->click();
    EXPECT_EQ(rig.world.dialogs.messages(), QStringList{"Error deleting file."});
    EXPECT_EQ(log->lstLogs->count(), 1);
    rig.world.dialogs.clearShown();
    log->cmdViewLog->click();
    EXPECT_EQ(rig.world.dialogs.messages(),
              QStringList{"File not found. Check if the file is Currently exists."});
    EXPECT_TRUE(viewer->rtb1->toPlainText().isEmpty());
}

// Escape leaves the window by its buttons: while logging runs (Close disabled) it hides and
// logging goes on; once stopped it closes, and logging is over.
TEST(Logger, EscapeHidesWhileLoggingAndClosesOnceStopped) {
    DesktopRig rig;
    frmLog* log = StartLogging(rig, "1");
    QTest::keyClick(log->txtSave, Qt::Key_Escape);
    EXPECT_FALSE(log->isVisible());
    EXPECT_EQ(rig.loggerTag, "1");
    EXPECT_EQ(rig.forms.find(QLatin1String(frmLog::kName)), log);
    rig.world.run(1100);
    EXPECT_EQ(rig.received(), QStringList({"status"}));

    EXPECT_EQ(rig.show<frmLog>(), log);
    log->cmdStop->click();
    QTest::keyClick(log->lstLogs, Qt::Key_Escape);
    EXPECT_EQ(rig.loggerTag, "0");
    rig.world.clock.flushEvents();
    EXPECT_EQ(rig.forms.find(QLatin1String(frmLog::kName)), nullptr);
}

TEST(Logger, HideKeepsLoggingAndTheListCloseEndsItAndIsOnlyPossibleWhenStopped) {
    DesktopRig rig;
    frmLog* log = StartLogging(rig, "1");
    EXPECT_EQ(rig.loggerTag, "1");
    log->cmdHide->click();
    EXPECT_FALSE(log->isVisible());
    EXPECT_EQ(rig.loggerTag, "1");
    rig.world.run(2100);
    EXPECT_FALSE(rig.file(kLog).isNull());
    EXPECT_EQ(rig.received(), QStringList({"status", "status"}));

    // Shown again it is the same window, whose list is as it was at its load.
    EXPECT_EQ(rig.show<frmLog>(), log);
    EXPECT_EQ(log->lstLogs->count(), 0);
    EXPECT_FALSE(log->cmdClose->isEnabled());
    log->cmdStop->click();
    log->cmdClose->click();
    EXPECT_EQ(rig.loggerTag, "0");
    rig.world.clock.flushEvents();
    EXPECT_EQ(rig.forms.find(QLatin1String(frmLog::kName)), nullptr);
    rig.world.run(5000);
    rig.received();

    frmLog* again = rig.show<frmLog>();
    ASSERT_EQ(again->lstLogs->count(), 1);
    EXPECT_EQ(again->lstLogs->item(0)->text(), "log1");
    rig.world.run(5000);
    EXPECT_TRUE(rig.received().isEmpty());
}

// The window does not wait for the disk: while a snapshot is written (2.5 s of virtual time
// here) the countdown goes on and the console takes lines, and the log then holds the console
// as it stood at the snapshot. Closed with a snapshot being written and a newer one waiting, the
// logger still leaves the newer one written.
TEST(Logger, TheWindowGoesOnWhileTheSnapshotIsWrittenAndClosingLeavesTheLastOneWritten) {
    DesktopRig rig;
    rig.world.files.setWriteMs(2500);
    frmLog* log = StartLogging(rig, "5");
    rig.world.run(6000);
    const QByteArray atSnapshot = AsFile(rig.box.toPlainText());
    EXPECT_EQ(rig.world.files.pending(), 1u);
    rig.console.append(u"\r\nafter the snapshot");
    rig.world.run(2000);
    EXPECT_TRUE(rig.file(kLog).isNull());
    EXPECT_EQ(log->pbProcess->value(), 3);
    rig.world.run(500);
    EXPECT_EQ(rig.file(kLog), atSnapshot);
    EXPECT_EQ(rig.world.files.pending(), 0u);

    // Snapshots every second from now on, each taking 2.5 s to write: the one written when the
    // logger closes, the newest taken then waiting, and those between them passed over.
    log->cmdStop->click();
    log->txtSec->setText(QStringLiteral("1"));
    log->cmdStart->click();
    rig.world.run(3000);
    log->cmdStop->click();
    rig.world.run(1000);
    EXPECT_FALSE(log->tmrStatus.enabled());
    const QByteArray last = AsFile(rig.box.toPlainText());
    EXPECT_NE(rig.file(kLog), last);
    log->cmdClose->click();
    rig.world.clock.flushEvents();
    ASSERT_EQ(rig.forms.find(QLatin1String(frmLog::kName)), nullptr);
    rig.console.append(u"\r\nafter the logger went");
    rig.world.files.finish();
    EXPECT_EQ(rig.file(kLog), last);
    EXPECT_EQ(rig.world.files.written().size(), 3u);
    EXPECT_TRUE(rig.world.dialogs.shown().empty());
}

TEST(LogViewer, OpensALogChosenInTheDialogAndKeepsItsTextWhenCancelled) {
    DesktopRig rig;
    rig.writeFile("Logs/Console/other.log", "a \"quoted\" <b>line</b>\r\n");
    auto* viewer = rig.show<frmLogViewer>();
    ASSERT_NE(viewer, nullptr);
    viewer->setLogName(QStringLiteral("log1"));
    rig.world.dialogs.answerFile(rig.path("Logs/Console/other.log"));
    viewer->mnuOpen->trigger();
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(rig.world.dialogs.shown()[0].startFolder, rig.path("Logs/Console") + "/");
    EXPECT_EQ(rig.world.dialogs.shown()[0].filter, "Log Files (*.log)");
    // Shown as plain text, whatever it holds; panel 1 keeps its name.
    EXPECT_EQ(viewer->rtb1->toPlainText(), "a \"quoted\" <b>line</b>\n");
    EXPECT_EQ(viewer->sb1Panel1->text(), "log1");

    viewer->mnuOpen->trigger();
    EXPECT_EQ(viewer->rtb1->toPlainText(), "a \"quoted\" <b>line</b>\n");

    viewer->mnuExit->trigger();
    rig.world.clock.flushEvents();
    EXPECT_EQ(rig.forms.find(QLatin1String(frmLogViewer::kName)), nullptr);
}

// A log of 3.5 slices: short lines up to a CR LF cut between the first two slices, a line of
// 2.5 slices that holds every byte from 0x80 up (the code page's own and its five undefined
// ones), and a last line. The viewer shows its first slice at once, then a slice a turn of the
// loop, each at most a slice of the file, from its top, the admin's selection kept; whole, it
// is the file as Windows-1252 with one line for each of the file's.
TEST(LogViewer, ReadsALongLogASliceATurnAndShowsItWhole) {
    constexpr qint64 kSlice = desktop::LogFill::kSliceBytes;
    QByteArray file;
    int shortLines = 0;
    while (file.size() + 20 < kSlice)
        file += "line " + QByteArray::number(shortLines++) + "\r\n";
    file += QByteArray(kSlice - 1 - file.size(), 'x') + "\r\n";
    ASSERT_EQ(file.indexOf('\n', kSlice - 1), kSlice);
    QByteArray high;
    for (int byte = 0x80; byte < 0x100; ++byte)
        high += char(byte);
    QByteArray longLine;
    while (longLine.size() < kSlice * 5 / 2)
        longLine += high;
    file += longLine + "\r\nlast\r\n";

    DesktopRig rig;
    rig.writeFile("Logs/Console/long.log", file);
    auto* viewer = rig.show<frmLogViewer>();
    viewer->openLog(rig.path("Logs/Console/long.log"));
    EXPECT_TRUE(viewer->filling());
    // The CR that ends the first slice waits for its LF.
    EXPECT_EQ(viewer->log().length(), kSlice - 1 - shortLines);
    viewer->rtb1->setSelection(0, 6);
    int turns = 0;
    for (qint64 shown = viewer->log().length(); viewer->filling() && turns < 10; ++turns) {
        rig.world.run(frmLogViewer::kFillGapMs);
        EXPECT_LE(viewer->log().length() - shown, kSlice + 1);
        shown = viewer->log().length();
    }
    EXPECT_EQ(turns, 3);
    EXPECT_FALSE(viewer->filling());
    EXPECT_TRUE(rig.world.dialogs.shown().empty());

    const base::LineStore& log = viewer->log();
    EXPECT_EQ(log.text(), platform::fromAnsi(file));
    ASSERT_EQ(log.lineCount(), shortLines + 4);
    EXPECT_EQ(log.lineBytes(log.firstLine() + shortLines + 1), longLine);
    EXPECT_EQ(log.lineText(log.firstLine() + shortLines + 1).left(3), u"\u20ac\u0081\u201a");
    EXPECT_EQ(viewer->rtb1->selectedText(), "line 0");
    EXPECT_EQ(viewer->rtb1->topLine(), log.firstLine());
    EXPECT_FALSE(viewer->rtb1->followsEnd());
}

// Another log opened while one is read in takes its place, and closing the viewer ends the
// read: nothing of the viewer is left to run.
TEST(LogViewer, AnotherLogOrTheCloseBoxEndsALogStillBeingRead) {
    DesktopRig rig;
    const QByteArray big(desktop::LogFill::kSliceBytes * 4, 'a');
    rig.writeFile("Logs/Console/big.log", big);
    rig.writeFile("Logs/Console/small.log", "small\r\n");
    auto* viewer = rig.show<frmLogViewer>();
    const std::size_t tasks = rig.world.clock.pendingTasks();
    viewer->openLog(rig.path("Logs/Console/big.log"));
    rig.world.run(frmLogViewer::kFillGapMs);
    ASSERT_TRUE(viewer->filling());
    viewer->openLog(rig.path("Logs/Console/small.log"));
    EXPECT_FALSE(viewer->filling());
    rig.world.run(100);
    EXPECT_EQ(viewer->rtb1->toPlainText(), "small\n");

    viewer->openLog(rig.path("Logs/Console/big.log"));
    rig.world.run(frmLogViewer::kFillGapMs);
    ASSERT_TRUE(viewer->filling());
    QPointer<frmLogViewer> shown(viewer);
    viewer->close();
    rig.world.clock.flushEvents();
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(rig.forms.find(QLatin1String(frmLogViewer::kName)), nullptr);
    EXPECT_EQ(rig.world.clock.pendingTasks(), tasks);
    EXPECT_TRUE(rig.world.dialogs.shown().empty());
}

}  // namespace
