// The console's Clear button and the Console menu: clearing, the back colour and its setting,
// copy and select all.
#include "console_rig.h"

#include "core/main/console_color.h"
#include "ui/console_box.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

namespace {

// Works the console's button and menu items on a loaded window and checks the console text, the
// palette, the stored setting and the clipboard. Clearing touches the visible text only and leaves
// ReplyBuffer alone, unlike the "/clear" command. The colour goes round in a circle: read from the
// setting at load, changed through the menu, stored, and read back by ConsoleBackColor. Copy and
// select all depend on which control has the focus, so those checks move it between two controls.
TEST(ConsoleMenu, ClearingEmptiesOnlyTheConsole) {
    struct Row {
        const char* name;
        std::function<void(core::frmMain&)> clear;
    };
    const Row rows[] = {
        {"Clear button", [](core::frmMain& m) { m.cmdConsoleClear->click(); }},
        {"Console > Clear", [](core::frmMain& m) { m.mnuConsoleClear->trigger(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConsoleRig rig;
        core::frmMain& main = rig.load();
        main.console().append(QStringLiteral("shown"));
        main.ReplyBuffer().append(QStringLiteral("awaited"));

        row.clear(main);

        EXPECT_TRUE(main.console().isEmpty());
        EXPECT_TRUE(main.txtConsole->toPlainText().isEmpty());
        EXPECT_EQ(main.ReplyBuffer().text(), "awaited");
    }
}

// A chosen colour is stored as one decimal number, red + green * 256 + blue * 65536. For 1, 2, 3
// that is 1 + 512 + 196608 = 197121, and pure blue gives 255 * 65536 = 16711680. The default is
// stored as a fixed text instead.
TEST(ConsoleMenu, BackColourAndItsSetting) {
    struct Row {
        const char* name;
        std::optional<QColor> chosen;  // the dialog's answer for Change color...
        // Picks the menu item: true triggers the default colour, which opens no dialog, so the
        // chosen value is then not used.
        bool useDefault;
        QColor shown;
        QString stored;
    };
    const QColor before(10, 20, 30);
    const Row rows[] = {
        {"pure blue", QColor(0, 0, 255), false, QColor(0, 0, 255), "16711680"},
        {"one of each", QColor(1, 2, 3), false, QColor(1, 2, 3), "197121"},
        {"cancelled", std::nullopt, false, before, "1971210"},
        {"default", std::nullopt, true, core::kDesktopColor, "&H80000001"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConsoleRig rig;
        // Has to be set before load(), which colours the console from it.
        rig.world.setPref("Console", "BackColor", "1971210");  // 10, 20, 30
        core::frmMain& main = rig.load();
        ASSERT_EQ(main.txtConsole->palette().color(QPalette::Base), before);

        if (row.useDefault) {
            main.mnuConsoleColorDefault->trigger();
        } else {
            // An empty answer stands for a cancelled dialog; colour and setting must then stay as
            // they were.
            rig.world.dialogs.answerColor(row.chosen);
            main.mnuConsoleColorChange->trigger();
            ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
            EXPECT_EQ(rig.world.dialogs.shown()[0].initialColor, before);
        }

        EXPECT_EQ(main.txtConsole->palette().color(QPalette::Base), row.shown);
        EXPECT_EQ(main.txtConsole->palette().color(QPalette::Text), QColor(Qt::white));
        EXPECT_EQ(rig.pref("Console", "BackColor"), row.stored);
        // The next start reads what was stored.
        EXPECT_EQ(core::ConsoleBackColor(rig.pref("Console", "BackColor")), row.shown);
    }
}

TEST(ConsoleMenu, CopyAndSelectAllOnlyWhileTheConsoleIsActive) {
    ConsoleRig rig;
    core::frmMain& main = rig.load();
    main.console().append(QStringLiteral("one\r\ntwo"));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("earlier"));

    // Another control active: nothing happens.
    main.cbCommand->setFocus();
    // With text selected, only the missing focus can keep Copy from changing the clipboard.
    main.txtConsole->selectAll();
    main.mnuConsoleCopy->trigger();
    EXPECT_EQ(clipboard->text(), "earlier");
    main.txtConsole->clearSelection();
    main.mnuConsoleSelectAll->trigger();
    EXPECT_FALSE(main.txtConsole->hasSelection());

    // The console active: select all, then copy, with its line break.
    main.txtConsole->setFocus();
    main.mnuConsoleSelectAll->trigger();
    EXPECT_EQ(main.txtConsole->selectionStart(), 0);
    EXPECT_EQ(main.txtConsole->selectionEnd(), main.txtConsole->toPlainText().size());
    main.mnuConsoleCopy->trigger();
    // The console was given "\r\n", but the copied text has the widget's "\n".
    EXPECT_EQ(clipboard->text(), "one\ntwo");

    // Nothing selected: the clipboard keeps what it had.
    clipboard->setText(QStringLiteral("kept"));
    main.txtConsole->clearSelection();
    // Copying an empty selection would otherwise wipe what the admin had on the clipboard.
    main.mnuConsoleCopy->trigger();
    EXPECT_EQ(clipboard->text(), "kept");
}

}  // namespace
