// The main window's load: what a first start with the shipped settings shows, the settings the
// load reads (always on top, size, console colour, update check, language), the histories, the
// tray icon, the ping meter check and the tab strip.
#include "support/main_window_rig.h"

#include "core/main/console_color.h"
#include "core/main/main_controls.h"
#include "core/main/main_status_bar.h"
#include "core/services/tray_menu.h"
#include "ui/console_box.h"
#include "ui/twips.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>

namespace {

// Writes settings, language files and histories into a fresh rig, loads the main window and
// compares its widgets, timers and layout with what was written. The order matters: load() is what
// reads those files, so a case prepares them first. Where a setting has several readings, a table
// runs each one in a window of its own, so that no state carries over between rows. items()
// returns a list's entries in order, empty ones included, so that a history can be compared as a
// whole.
QStringList items(const QComboBox* combo) {
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

TEST(MainWindowLoad, FirstStartWithTheShippedSettings) {
    MainWindowRig rig;
    core::frmMain& main = rig.load();

    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.GameTag(), "noco");
    EXPECT_EQ(rig.pref("Settings", "Version"), "9.1");
    // Panel texts end in a space that the message itself lacks, and panel 2 also gets "Details: "
    // in front. StatusTextsFromTheChosenLanguage shows the same: "Nicht verbunden!" in the file
    // becomes "Nicht verbunden! " here.
    EXPECT_EQ(main.sb1->panelText(1), "Not connected to a server! ");
    EXPECT_FALSE(main.sb1->panelPicture(1).isNull());
    EXPECT_EQ(main.sb1->panelText(2), "Details: select a server and press connect! ");
    EXPECT_EQ(main.sb1->panelText(3), "");
    EXPECT_EQ(main.sb1->panelText(4), "Shortcut keys: Disabled ");
    EXPECT_EQ(main.sb1->panelText(5), "");
    EXPECT_EQ(main.CurrentProfile(), "");
    EXPECT_EQ(main.lblServerStatus->text(), "Not connected!");
    EXPECT_FALSE(main.imgServerType->pixmap().isNull());
    // The menu item carries the shortcut state as its data; "0" goes with the "Disabled" in panel
    // 4, so the two have to change together.
    EXPECT_EQ(main.mnuExtraShortkeys->data().toString(), "0");
    EXPECT_EQ(main.mnuSeperator->text(), QString(11, u' '));
    EXPECT_EQ(main.UpdateBlinkState, "1");
    EXPECT_EQ(main.lblAppNamer->text(), "ReZ Uvelvane");
    EXPECT_EQ(main.lblAppShortNamer->text(), "ReZ UV");
    EXPECT_EQ(main.lblAppVersionr->text(), "9.1");
    EXPECT_EQ(main.txtQuoteMark->text(), "\"");
    EXPECT_EQ(main.txtQuotationMark->text(), "\"");
    // The tick in the menu and the window flag are separate states that the load must set alike,
    // so both are checked.
    EXPECT_FALSE(main.mnuExtraAlwaysOnTop->isChecked());
    EXPECT_FALSE(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The shipped 13815 x 9420 twips.
    EXPECT_EQ(main.frameGeometry().size(), QSize(921, 628));
    EXPECT_EQ(main.txtConsole->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(main.txtConsole->palette().color(QPalette::Text), QColor(Qt::white));
    // The setting is the console's; the chat page keeps the design's look.
    EXPECT_EQ(main.txtIngameChat->palette().color(QPalette::Base), core::kDesktopColor);
    EXPECT_FALSE(main.tmrCheckUpdate.enabled());

    // The tray icon, without a balloon.
    EXPECT_TRUE(rig.tray.shown());
    EXPECT_TRUE(rig.tray.balloons().isEmpty());
    EXPECT_EQ(main.trayMenu().mainTag(), "WINDOWOPEN");

    // Nothing in the load lets a timer tick: the ping meter check comes 100 ms later (the desktop
    // suite shows what it does).
    EXPECT_TRUE(main.tmrCheckPingMeter.enabled());
    rig.world.run(100);
    // The check runs once and switches its own timer off. Here it has not started the ping timer
    // either.
    EXPECT_FALSE(main.tmrCheckPingMeter.enabled());
    EXPECT_FALSE(main.tmrPing.enabled());
}

// tmrCheckPingMeter is left out of the table because it is the one the load leaves running, as the
// first-start case shows. The update timer is off here only because of the shipped setting;
// UpdateCheckOnlyForTheNumberOne covers the others.
TEST(MainWindowLoad, TimersStartWithTheirDesignIntervals) {
    MainWindowRig rig;
    core::frmMain& main = rig.load();
    struct Row {
        const char* name;
        // A reference, so that the row reads the window's own timer when it is checked. The window
        // must outlive the table.
        const platform::Timer& timer;
        int interval;
        bool enabled;
    };
    const Row rows[] = {
        {"tmrConnectProcess", main.tmrConnectProcess, 800, false},
        {"tmrCOS", main.tmrCOS, 300, false},
        {"tmrConsoleClear", main.tmrConsoleClear, 0, false},
        {"tmrConsoleStatus", main.tmrConsoleStatus, 65000, false},
        {"tmrCheckUpdate", main.tmrCheckUpdate, 1000, false},
        {"tmrCheckUpdateFlash", main.tmrCheckUpdateFlash, 700, false},
        {"tmrPing", main.tmrPing, 0, false},
        {"tmrIngameChat", main.tmrIngameChat, 2000, false},
        {"tmrKillPBUcon", main.tmrKillPBUcon, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.timer.interval(), row.interval);
        EXPECT_EQ(row.timer.enabled(), row.enabled);
    }
}

// Looks up each table row by object name at any depth of the window. Asking for QWidget accepts
// any kind of control, and a row without a widget of that name fails with the name printed.
TEST(MainWindowLoad, EveryControlOfTheTableExistsByName) {
    MainWindowRig rig;
    core::frmMain& main = rig.load();
    for (const core::MainControl& row : core::MainControls())
        EXPECT_NE(main.findChild<QWidget*>(QLatin1String(row.name)), nullptr) << row.name;
}

// The comparison is case-sensitive: "yes" leaves the window as it is, just like a missing key.
TEST(MainWindowLoad, AlwaysOnTopOnlyForExactlyYes) {
    struct Row {
        const char* name;
        std::optional<QString> stored;
        bool onTop;
    };
    const Row rows[] = {
        {"Yes", QStringLiteral("Yes"), true},
        {"lower case yes", QStringLiteral("yes"), false},
        {"No", QStringLiteral("No"), false},
        {"missing", std::nullopt, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MainWindowRig rig;
        rig.setOrRemovePref("Settings", "MainOnTop", row.stored);
        core::frmMain& main = rig.load();
        EXPECT_EQ(main.mnuExtraAlwaysOnTop->isChecked(), row.onTop);
        EXPECT_EQ(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint), row.onTop);
    }
}

// Each trigger changes the tick, the window flag and the setting together. The stored word must be
// exactly "Yes", since the load accepts no other spelling; otherwise the choice would be lost at
// the next start.
TEST(MainWindowLoad, AlwaysOnTopItemTogglesTheWindowAndTheSetting) {
    MainWindowRig rig;
    core::frmMain& main = rig.load();
    main.mnuExtraAlwaysOnTop->trigger();
    EXPECT_TRUE(main.mnuExtraAlwaysOnTop->isChecked());
    EXPECT_TRUE(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(rig.pref("Settings", "MainOnTop"), "Yes");
    main.mnuExtraAlwaysOnTop->trigger();
    EXPECT_FALSE(main.mnuExtraAlwaysOnTop->isChecked());
    EXPECT_FALSE(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(rig.pref("Settings", "MainOnTop"), "No");
}

// A value that is missing or no number falls back to the design size, while a number that is too
// small is raised to the minimum. That is why the height "-5" gives 8355 but "high" gives 9390.
// Width and height are held to their minimum separately.
TEST(MainWindowLoad, WindowSizeFromTheSettingsNeverBelowTheMinimum) {
    struct Row {
        const char* name;
        std::optional<QString> width;
        std::optional<QString> height;
        QSize outerTwips;
    };
    const Row rows[] = {
        {"larger", QStringLiteral("18000"), QStringLiteral("12000"), {18000, 12000}},
        {"the minimum", QStringLiteral("13815"), QStringLiteral("8355"), {13815, 8355}},
        {"below it", QStringLiteral("6000"), QStringLiteral("3000"), {13815, 8355}},
        {"negative", QStringLiteral("-5"), QStringLiteral("-5"), {13815, 8355}},
        // The design size 13575 x 9390, held to the minimum width.
        {"missing", std::nullopt, std::nullopt, {13815, 9390}},
        {"not numbers", QStringLiteral("wide"), QStringLiteral("high"), {13815, 9390}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MainWindowRig rig;
        rig.setOrRemovePref("Settings", "mWidth", row.width);
        rig.setOrRemovePref("Settings", "mHeight", row.height);
        core::frmMain& main = rig.load();
        // The frame is measured in pixels, 15 twips each: 18000 x 12000 becomes 1200 x 800. The
        // frame's size is compared, not the client area's, because the settings hold the outer
        // size.
        EXPECT_EQ(main.frameGeometry().size(), QSize(ui::TwipsToPixels(row.outerTwips.width()),
                                                     ui::TwipsToPixels(row.outerTwips.height())));
        // The layout keeps twips, so this also catches a window of the right size whose resize
        // rule ran with another one.
        EXPECT_EQ(main.layoutNow().outer, row.outerTwips);
        // The controls stand where the rule put them.
        const core::TwipsBox console = main.layoutNow().txtConsole;
        EXPECT_EQ(main.txtConsole->geometry(),
                  ui::TwipsRect(console.left, console.top, console.width, console.height));
    }
}

// The lowest byte is red and the third is blue: 16711680 is 0xFF0000 and gives blue, and 1193046
// is 0x123456 and gives red 0x56, green 0x34, blue 0x12. The largest colour is 16777215; one more,
// or a number with a real fraction, gives the desktop's colour. "&H80000001" and "-2147483647" are
// the same 32 bits written in two ways.
TEST(MainWindowLoad, ConsoleColourFromTheSetting) {
    struct Row {
        const char* name;
        const char* stored;
        QColor colour;
    };
    const Row rows[] = {
        {"decimal blue", "16711680", QColor(0, 0, 255)},
        {"decimal red", "255", QColor(255, 0, 0)},
        {"decimal mixed", "1193046", QColor(0x56, 0x34, 0x12)},
        {"hexadecimal green", "&HFF00", QColor(0, 255, 0)},
        {"the desktop's colour", "&H80000001", core::kDesktopColor},
        {"the desktop's colour as a signed number", "-2147483647", core::kDesktopColor},
        {"empty", "", core::kDesktopColor},
        {"not a number", "blue", core::kDesktopColor},
        {"beyond a colour", "16777216", core::kDesktopColor},
        // Numbers no colour number can be read like any other unreadable value.
        {"far beyond a 32-bit number", "55555555555555555555", core::kDesktopColor},
        {"far below a 32-bit number", "-55555555555555555555", core::kDesktopColor},
        {"huge with an exponent", "1e300", core::kDesktopColor},
        {"infinite", "inf", core::kDesktopColor},
        {"minus infinite", "-inf", core::kDesktopColor},
        {"not a number at all", "nan", core::kDesktopColor},
        {"too many hexadecimal digits", "&HFFFFFFFFFFFFFFFFF", core::kDesktopColor},
        {"the largest 32-bit number", "4294967295", core::kDesktopColor},
        {"the smallest signed 32-bit number", "-2147483648", core::kDesktopColor},
        {"one past the largest", "4294967296", core::kDesktopColor},
        {"a fraction", "255.5", core::kDesktopColor},
        {"a whole number with a fraction's form", "255.0", QColor(255, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The conversion depends on the text alone, so these rows need no window.
        EXPECT_EQ(core::ConsoleBackColor(QLatin1String(row.stored)), row.colour);
    }

    // One value goes through a real load, to show that the setting reaches the console's
    // background. The text stays white whatever the background is.
    MainWindowRig rig;
    rig.setPref("Console", "BackColor", "&H80000001");
    core::frmMain& main = rig.load();
    EXPECT_EQ(main.txtConsole->palette().color(QPalette::Base), core::kDesktopColor);
    EXPECT_EQ(main.txtConsole->palette().color(QPalette::Text), QColor(Qt::white));
}

// The value is compared as a number, so "1.0" switches the check on. It must equal one: "2" is not
// taken as yes, and neither are an empty text or a word.
TEST(MainWindowLoad, UpdateCheckOnlyForTheNumberOne) {
    struct Row {
        const char* stored;
        bool enabled;
    };
    const Row rows[] = {{"1", true},  {"1.0", true}, {"0", false},
                        {"2", false}, {"", false},   {"yes", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        MainWindowRig rig;
        rig.setPref("Settings", "CheckForUpdate", QLatin1String(row.stored));
        EXPECT_EQ(rig.load().tmrCheckUpdate.enabled(), row.enabled);
    }
}

TEST(MainWindowLoad, StatusTextsFromTheChosenLanguage) {
    MainWindowRig rig;
    // The setting holds the language file's name without folder or ending: "Test" stands for
    // Lang/Test.ini.
    rig.setPref("Settings", "Lang", "Test");
    // NotConnected is missing from the file: an empty text.
    rig.writeFile("Lang/Test.ini",
                  "[StatusMessages]\r\nNotConnectedSB=Nicht verbunden!\r\n"
                  "NotConnectedSB2=Server waehlen!\r\n[frmMain]\r\nlblAppNamer=Falsch\r\n");
    // With another number stored first, the "9.1" expected below can only have been written by the
    // load.
    rig.setPref("Settings", "Version", "8.0");
    core::frmMain& main = rig.load();
    EXPECT_EQ(main.sb1->panelText(1), "Nicht verbunden! ");
    EXPECT_EQ(main.sb1->panelText(2), "Details: Server waehlen! ");
    EXPECT_EQ(main.lblServerStatus->text(), "");
    // Never translated, and the fixed labels are set again after the caption pass.
    EXPECT_EQ(main.sb1->panelText(4), "Shortcut keys: Disabled ");
    EXPECT_EQ(main.lblAppNamer->text(), "ReZ Uvelvane");
    EXPECT_EQ(rig.pref("Settings", "Version"), "9.1");
}

// These captions are longer than the English ones, so a label that kept its design width would cut
// them off. The width needed is measured in the label's own font, which keeps the check
// independent of the fonts installed.
TEST(MainWindowLoad, LabelsSizedToTheirCaptionFitTheTranslation) {
    MainWindowRig rig;
    rig.setPref("Settings", "Lang", "Test");
    rig.writeFile("Lang/Test.ini",
                  "[frmMain]\r\nlblServerPORT=Server-Port-Nummer:\r\n"
                  "lblServerRCON=Rcon-Passwort des Servers:\r\nlblCommunicationName=Ihr Name:\r\n");
    core::frmMain& main = rig.load();
    for (const QLabel* label :
         {main.lblServerPORT, main.lblServerRCON, main.lblCommunicationName}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    }
    // Shows that the translation arrived; with the English caption still in place the width check
    // above would prove nothing.
    EXPECT_EQ(main.lblServerPORT->text(), "Server-Port-Nummer:");
}

// Each line of a history file becomes one entry. An empty line in the middle stays as an empty
// entry, but the line break at the end of the file adds none.
TEST(MainWindowLoad, HistoriesFillTheSayAndCommandLists) {
    MainWindowRig rig;
    rig.writeFile("Logs/Communication/Communication.log", "hello all\r\n\r\nbye\r\n");
    rig.writeFile("Logs/Console/Commands.log", "status\r\n/clear\r\n");
    core::frmMain& main = rig.load();
    EXPECT_EQ(items(main.cbCommunicationSay), QStringList({"hello all", "", "bye"}));
    EXPECT_EQ(items(main.cbCommand), QStringList({"status", "/clear"}));

    MainWindowRig none;
    // Removed explicitly, so that the case holds even if the program folder comes with such a
    // file. A missing history gives an empty list and the load still completes.
    QFile::remove(none.world.services.folder.path("Logs/Console/Commands.log"));
    EXPECT_EQ(none.load().cbCommand->count(), 0);
}

TEST(MainWindowLoad, TabStripSwitchesPagesAndKeepsTheirText) {
    MainWindowRig rig;
    core::frmMain& main = rig.load();
    main.console().append(QStringLiteral("\r\nline one"));
    EXPECT_TRUE(main.frameConsole->isVisible());
    EXPECT_FALSE(main.frameIngameChat->isVisible());

    // Page 0 is the console and page 1 the chat. Switching only shows one frame and hides the
    // other, which is why the console's text is still there on the way back.
    main.ts1->setCurrentIndex(1);
    EXPECT_FALSE(main.frameConsole->isVisible());
    EXPECT_TRUE(main.frameIngameChat->isVisible());

    main.ts1->setCurrentIndex(0);
    EXPECT_TRUE(main.frameConsole->isVisible());
    EXPECT_FALSE(main.frameIngameChat->isVisible());
    // The "\r\n" that went in comes back as a single "\n", because the text box counts it as one
    // line break.
    EXPECT_EQ(main.txtConsole->toPlainText(), "\nline one");
}

// Text is written to the model behind console(), never to the text box directly, and the box has
// to follow every change, including clear().
TEST(MainWindowLoad, ConsoleFollowsItsModelAtTheEnd) {
    MainWindowRig rig;
    core::frmMain& main = rig.load();
    main.console().append(QStringLiteral("first"));
    // A selection made by the admin goes when text comes in; the caret shows the last line.
    main.txtConsole->selectAll();
    main.console().appendReply(QStringLiteral("second\r\n"));
    // append() adds no line break of its own, so the one between "first" and "second" comes from
    // appendReply(), which starts a reply on a new line.
    EXPECT_EQ(main.txtConsole->toPlainText(), "first\nsecond\n");
    EXPECT_FALSE(main.txtConsole->hasSelection());
    EXPECT_TRUE(main.txtConsole->followsEnd());
    main.console().clear();
    EXPECT_EQ(main.txtConsole->toPlainText(), "");
}

}  // namespace
