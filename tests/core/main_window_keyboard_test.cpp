// The main window from the keyboard: Alt and a letter open each menu of the menu bar wherever
// the focus is, and the letter never reaches the focused field; the captions show as the design
// gives them, in English and in a language file's words.
#include "support/main_window_rig.h"

#include "ui/mnemonics.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

namespace {

// The key of an item's mark, as Qt reads it from the caption.
QChar markOf(const QAction* item) {
    const QKeySequence key = QKeySequence::mnemonic(item->text());
    return key.isEmpty() ? QChar() : QChar(key[0].key()).toCaseFolded();
}

// Every menu's items have a mark of their own among their neighbours.
void expectMarkedApart(const QWidget* menu, const QString& where) {
    QSet<QChar> seen;
    for (const QAction* item : menu->actions()) {
        if (item->isSeparator() || item->text().trimmed().isEmpty())
            continue;
        const QChar mark = markOf(item);
        EXPECT_FALSE(mark.isNull()) << (where + u'/' + item->objectName()).toStdString();
        EXPECT_FALSE(seen.contains(mark)) << (where + u'/' + item->objectName()).toStdString();
        seen.insert(mark);
        if (const QMenu* sub = item->menu())
            expectMarkedApart(sub, where + u'/' + item->objectName());
    }
}

// Presses Alt and each menu's mark in the IP field: the menu opens, nothing is typed.
void expectEachMenuOpensFromTheField(core::frmMain& main) {
    main.txtServerIP->setText(QStringLiteral("127.0.0.1"));
    for (QAction* item : main.menuBar->actions()) {
        QMenu* menu = item->menu();
        if (!menu)
            continue;
        main.activateWindow();
        main.txtServerIP->setFocus();
        const QChar mark = markOf(item);
        ASSERT_FALSE(mark.isNull()) << item->objectName().toStdString();
        QTest::keyClick(main.txtServerIP, mark.toLatin1(), Qt::AltModifier);
        EXPECT_TRUE(menu->isVisible()) << item->objectName().toStdString();
        EXPECT_EQ(main.txtServerIP->text(), "127.0.0.1") << item->objectName().toStdString();
        menu->hide();
    }
}

TEST(MainWindowKeyboard, AltAndEachMenusMarkOpensItAndTypesNothingIntoTheField) {
    MainWindowRig rig;
    core::frmMain& main = rig.load();
    QApplication::setActiveWindow(&main);

    QStringList shown;
    for (const QAction* item : main.menuBar->actions())
        if (item->menu())
            shown << ui::ShownCaption(item->text());
    EXPECT_EQ(shown, QStringList({"File", "Join game", "Console", "Options", "Extra", "Help"}));
    EXPECT_EQ(main.menuBar->actions().constFirst()->text(), "&File");
    EXPECT_EQ(ui::ShownCaption(main.mnuConsoleSearch->text()), "Search...");
    expectMarkedApart(main.menuBar, QStringLiteral("menuBar"));
    expectEachMenuOpensFromTheField(main);
}

TEST(MainWindowKeyboard, ALanguageFilesCaptionsGetMarksWhereTheFileGivesNone) {
    MainWindowRig rig;
    // Datei and Optionen would share no letter with another; "Ko&nsole" keeps the file's mark; a
    // literal "&" stays a character.
    rig.writeLanguage("Deutsch",
                      "[frmMain]\r\nmnuFile=Datei\r\nmnuConsole=Ko&nsole\r\nmnuOptions=Optionen\r\n"
                      "mnuExtra=Extras & mehr\r\nmnuHelp=Hilfe\r\nmnuJoinGame=Spiel\r\n");
    rig.setPref("Settings", "Lang", "Deutsch");
    core::frmMain& main = rig.load();
    QApplication::setActiveWindow(&main);

    EXPECT_EQ(main.mnuFile->text(), "&Datei");
    EXPECT_EQ(main.mnuConsole->text(), "Ko&nsole");
    EXPECT_EQ(ui::ShownCaption(main.mnuExtra->text()), "Extras & mehr");
    expectMarkedApart(main.menuBar, QStringLiteral("menuBar"));
    expectEachMenuOpensFromTheField(main);
}

TEST(Mnemonics, CaptionsShowAsTheyStand) {
    EXPECT_EQ(ui::MenuCaption("Save & Exit"), "Save && Exit");
    EXPECT_EQ(ui::LanguageMenuCaption("&Datei & mehr"), "&Datei && mehr");
    EXPECT_EQ(ui::LanguageMenuCaption("A&&B&"), "A&&B&&");
    EXPECT_EQ(ui::ShownCaption("&Datei && mehr"), "Datei & mehr");
}

}  // namespace
