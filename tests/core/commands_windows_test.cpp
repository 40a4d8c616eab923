// Window launching from the main window: the windows chosen by GameTag, the menu items' windows
// and whether they open modal, the Messaging Center mark, the shortcut-key switch and the
// companion program "Server Status".
#include "console_rig.h"

#include "core/assembly/main_window_parts.h"
#include "core/commands/game_windows.h"
#include "core/commands/window_items.h"
#include "core/main/main_status_bar.h"
#include "platform/qt_process_launcher.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QPushButton>

namespace {

// Every window the main window may open, registered as an empty window of that name.
const char* const kWindows[] = {
    "frmDialogGeneral",       "frmDialogCoD",
    "frmDialogCoDMaps",       "frmDialogCoDGametype",
    "frmDialogCoDUO",         "frmDialogCoDUOMaps",
    "frmDialogCoDUOGametype", "frmDialogCoD2",
    "frmDialogCoD2Maps",      "frmDialogCoD2Gametype",
    "frmDialogCoD4",          "frmDialogCoD4Maps",
    "frmDialogcoD4Gametype",  "frmDialogPunkbuster",
    "frmDialogKickCenter",    "frmDialogMessagingCenter",
    "frmDialogWarCenter",     "frmDialogExecConfig",
    "frmSearchConsole",       "frmLog",
    "frmShortkeys",           "frmPreferences",
};

void registerWindows(ui::Forms& forms) {
    for (const char* name : kWindows) {
        // The lambda keeps a copy of the pointer, which stays valid after the loop because the
        // names are string literals.
        forms.registerForm(QLatin1String(name), [name](platform::Services& s, ui::Forms& f) {
            return new ui::Form(QLatin1String(name), s, f);
        });
    }
}

// The windows of the list that are loaded now.
QStringList loaded(const ui::Forms& forms) {
    QStringList names;
    // Only names in kWindows are looked up, so a new window has to be added there before these
    // tests can notice it.
    for (const char* name : kWindows) {
        if (forms.find(QLatin1String(name)))
            names << QLatin1String(name);
    }
    return names;
}

TEST(CommandsWindows, GameButtonsOpenTheConnectedGamesWindow) {
    struct Row {
        const char* gameTag;
        const char* settings;
        const char* maps;
        const char* gametype;
    };
    // The tag is matched with its exact case: "COD4" opens nothing, just like "noco" and an empty
    // tag. The odd spelling frmDialogcoD4Gametype is the name the window is looked up by, so the
    // table has to keep it.
    const Row rows[] = {
        {"cod", "frmDialogCoD", "frmDialogCoDMaps", "frmDialogCoDGametype"},
        {"coduo", "frmDialogCoDUO", "frmDialogCoDUOMaps", "frmDialogCoDUOGametype"},
        {"cod2", "frmDialogCoD2", "frmDialogCoD2Maps", "frmDialogCoD2Gametype"},
        {"cod4", "frmDialogCoD4", "frmDialogCoD4Maps", "frmDialogcoD4Gametype"},
        {"noco", nullptr, nullptr, nullptr},
        {"COD4", nullptr, nullptr, nullptr},
        {"", nullptr, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gameTag);
        struct Button {
            QPushButton* core::frmMain::*button;
            const char* window;
        };
        // The same tag is tried on the three buttons in turn, each with the window from its own
        // column of the row.
        for (const Button& button : {Button{&core::frmMain::cmdOptionsSettings, row.settings},
                                     Button{&core::frmMain::cmdOptionsMaps, row.maps},
                                     Button{&core::frmMain::cmdOptionsGametype, row.gametype}}) {
            // A rig for each button keeps a window opened by the previous one out of the list of
            // loaded windows.
            ConsoleRig rig;
            registerWindows(rig.forms);
            core::frmMain& main = rig.load();
            main.setGameTag(QLatin1String(row.gameTag));

            (main.*button.button)->click();

            if (button.window) {
                EXPECT_EQ(loaded(rig.forms), QStringList{QLatin1String(button.window)});
                const ui::Form* form = rig.forms.find(QLatin1String(button.window));
                // An assertion rather than an expectation, because the lines below dereference the
                // pointer.
                ASSERT_NE(form, nullptr);
                EXPECT_TRUE(form->isVisible());
                EXPECT_EQ(form->windowModality(), Qt::NonModal);
            } else {
                EXPECT_TRUE(loaded(rig.forms).isEmpty());
            }
            // Holds for both branches: a tag without a window is passed over silently, with no
            // message box.
            EXPECT_TRUE(rig.world.dialogs.shown().empty());
        }
    }
}

TEST(CommandsWindows, ButtonsAndMenuItemsOpenTheirWindows) {
    using Trigger = std::function<void(core::frmMain&)>;
    // These two helpers turn a member button or a member action into the same kind of call, so
    // that one table can hold both.
    const auto button = [](QPushButton* core::frmMain::*b) -> Trigger {
        // Qt ignores click() on a disabled button, so a row also depends on the button being
        // enabled in a freshly loaded window.
        return [b](core::frmMain& m) { (m.*b)->click(); };
    };
    const auto item = [](QAction* core::frmMain::*a) -> Trigger {
        return [a](core::frmMain& m) { (m.*a)->trigger(); };
    };
    struct Row {
        const char* name;
        Trigger trigger;
        const char* window;
        // True for three rows: the Config Executer, the shortkeys setup and the preferences.
        bool modal;
    };
    using M = core::frmMain;
    const Row rows[] = {
        {"General button", button(&M::cmdOptionsGeneral), "frmDialogGeneral", false},
        {"Punkbuster button", button(&M::cmdOptionsPB), "frmDialogPunkbuster", false},
        {"Kick Center button", button(&M::cmdOptionsKickcenter), "frmDialogKickCenter", false},
        {"Messaging Center button", button(&M::cmdOptionsMC), "frmDialogMessagingCenter", false},
        {"Options > General", item(&M::mnuOptionsGeneral), "frmDialogGeneral", false},
        {"CoD > Settings", item(&M::mnuOptionsCoDSettings), "frmDialogCoD", false},
        {"CoD > Maps", item(&M::mnuOptionsCoDMaps), "frmDialogCoDMaps", false},
        {"CoD > Gametype", item(&M::mnuOptionsCoDGametype), "frmDialogCoDGametype", false},
        {"CoD:UO > Settings", item(&M::mnuOptionsCoDUOSettings), "frmDialogCoDUO", false},
        {"CoD:UO > Maps", item(&M::mnuOptionsCoDUOMaps), "frmDialogCoDUOMaps", false},
        {"CoD:UO > Gametype", item(&M::mnuOptionsCoDUOGametype), "frmDialogCoDUOGametype", false},
        {"CoD 2 > Settings", item(&M::mnuOptionsCoD2Settings), "frmDialogCoD2", false},
        {"CoD 2 > Maps", item(&M::mnuOptionsCoD2Maps), "frmDialogCoD2Maps", false},
        {"CoD 2 > Gametype", item(&M::mnuOptionsCoD2Gametype), "frmDialogCoD2Gametype", false},
        {"CoD 4 > Settings", item(&M::mnuOptionsCoD4Settings), "frmDialogCoD4", false},
        {"CoD 4 > Maps", item(&M::mnuOptionsCoD4Maps), "frmDialogCoD4Maps", false},
        {"CoD 4 > Gametype", item(&M::mnuOptionsCoD4Gametype), "frmDialogcoD4Gametype", false},
        {"Options > Punkbuster", item(&M::mnuOptionsPunkbuster), "frmDialogPunkbuster", false},
        {"Options > Kick Center", item(&M::mnuOptionsKickCenter), "frmDialogKickCenter", false},
        {"Options > Messaging Center", item(&M::mnuOptionsMessagingCenter),
         "frmDialogMessagingCenter", false},
        {"Options > War Center", item(&M::mnuOptionsWarCenter), "frmDialogWarCenter", false},
        {"Options > Config Executer", item(&M::mnuOptionsExecConfig), "frmDialogExecConfig", true},
        {"Console > Search", item(&M::mnuConsoleSearch), "frmSearchConsole", false},
        {"Extra > Logger", item(&M::mnuExtraLogger), "frmLog", false},
        {"Shortkeys > Setup", item(&M::mnuExtraShortkeysPreferences), "frmShortkeys", true},
        {"Extra > Preferences", item(&M::mnuExtraPreferences), "frmPreferences", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConsoleRig rig;
        registerWindows(rig.forms);
        core::frmMain& main = rig.load();
        // The game submenus open their game's window whatever the game connected.
        main.setGameTag(QStringLiteral("cod2"));

        row.trigger(main);

        // The cod2 tag set above would show up here if a game submenu followed the connected game:
        // "CoD 4 > Maps" would then load frmDialogCoD2Maps instead of frmDialogCoD4Maps.
        EXPECT_EQ(loaded(rig.forms), QStringList{QLatin1String(row.window)});
        const ui::Form* form = rig.forms.find(QLatin1String(row.window));
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->isVisible());
        // Modal means the modality of the window, not a call that waits for it to close: the
        // trigger has already returned while the window is still visible.
        EXPECT_EQ(form->windowModality(), row.modal ? Qt::ApplicationModal : Qt::NonModal);
        // Opening it again only shows it again.
        row.trigger(main);
        // The same pointer shows that the second trigger did not build another window.
        EXPECT_EQ(rig.forms.find(QLatin1String(row.window)), form);
    }
}

// registerWindows is left out on purpose here, so the names asked for are unknown to the forms.
// The request then has to end quietly, without a window and without a message box.
TEST(CommandsWindows, UnbuiltWindowsOpenNothing) {
    ConsoleRig rig;
    core::frmMain& main = rig.load();
    // With no game tag the Settings button would have no window to ask for, and its click below
    // would prove nothing about unregistered names.
    main.setGameTag(QStringLiteral("cod4"));

    main.cmdOptionsGeneral->click();
    main.cmdOptionsSettings->click();
    main.mnuOptionsExecConfig->trigger();
    main.cmdOptionsMC->click();
    // Qt toggles a checkable action before it emits triggered, so this item could end up ticked
    // although no window was loaded.
    main.mnuOptionsMessagingCenter->trigger();

    EXPECT_TRUE(loaded(rig.forms).isEmpty());
    EXPECT_TRUE(rig.world.dialogs.shown().empty());
    // The mark stands for a loaded Messaging Center.
    EXPECT_FALSE(main.mnuOptionsMessagingCenter->isChecked());
}

TEST(CommandsWindows, MessagingCenterMarkSetWhenOpened) {
    ConsoleRig rig;
    registerWindows(rig.forms);
    core::frmMain& main = rig.load();

    // Opening through the button has to set the mark on the menu item as well, since the item
    // itself was not clicked.
    main.cmdOptionsMC->click();
    EXPECT_TRUE(main.mnuOptionsMessagingCenter->isChecked());
    // The item's own click would toggle the mark off again.
    main.mnuOptionsMessagingCenter->trigger();
    EXPECT_TRUE(main.mnuOptionsMessagingCenter->isChecked());

    // The window's Close clears the mark and unloads it; the menu sets it again.
    main.mnuOptionsMessagingCenter->setChecked(false);
    // The registered window is empty and has no Close button of its own, so the test carries out
    // both effects of closing by hand.
    rig.forms.unload(QLatin1String(core::kMessagingCenter));
    // Runs what the unload may have queued before the menu asks for the window again.
    rig.world.clock.flushEvents();
    main.mnuOptionsMessagingCenter->trigger();
    EXPECT_TRUE(main.mnuOptionsMessagingCenter->isChecked());
    // Ties the mark to a window that is really loaded, not only to the tick.
    EXPECT_NE(rig.forms.find(QLatin1String(core::kMessagingCenter)), nullptr);
}

TEST(CommandsWindows, ShortcutKeySwitch) {
    ConsoleRig rig;
    core::frmMain& main = rig.load();
    // Neither item is ticked after loading, so the first trigger below really has to set the state
    // and cannot pass on a default.
    ASSERT_FALSE(main.mnuExtraShortkeysEnable->isChecked());
    ASSERT_FALSE(main.mnuExtraShortkeysDisable->isChecked());

    // The state lives in four places that have to agree: the two ticks, the data of the parent
    // menu and the text in the status bar.
    const auto expectState = [&main](bool enabled) {
        EXPECT_EQ(main.mnuExtraShortkeysEnable->isChecked(), enabled);
        EXPECT_EQ(main.mnuExtraShortkeysDisable->isChecked(), !enabled);
        // The state is kept as the text "1" or "0", not as a boolean, so code that reads it has to
        // compare strings.
        EXPECT_EQ(main.mnuExtraShortkeys->data().toString(), enabled ? "1" : "0");
        // The blank at the end belongs to the panel text.
        EXPECT_EQ(main.sb1->panelText(4),
                  enabled ? "Shortcut keys: Enabled " : "Shortcut keys: Disabled ");
    };
    main.mnuExtraShortkeysEnable->trigger();
    expectState(true);
    // A second click on the checked item would untick it; the switch keeps it ticked.
    main.mnuExtraShortkeysEnable->trigger();
    expectState(true);
    main.mnuExtraShortkeysDisable->trigger();
    expectState(false);
    main.mnuExtraShortkeysDisable->trigger();
    expectState(false);
    // The shortcut-key poller calls the same two operations.
    core::EnableShortcutKeys(main);
    // The direct calls have to update the same four places as the menu items, ticks included,
    // though no item was clicked.
    expectState(true);
    core::DisableShortcutKeys(main);
    expectState(false);
}

TEST(CommandsWindows, ServerStatusFromTheProgramFolder) {
    struct Row {
        const char* name;
        bool present;
        bool starts;
        const char* box;  // the start of the box's text; null for none
    };
    // In the "missing" row the launcher would succeed, so the absent file alone explains why
    // nothing starts. In the last row the file is there and the launcher refuses.
    const Row rows[] = {
        {"started", true, true, nullptr},
        {"missing", false, true, "The program \"Server Status.exe\" was not found"},
        {"will not start", true, false, "The program \"Server Status.exe\" could not be started"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConsoleRig rig;
        core::frmMain& main = rig.load();
        const platform::ProgramFolder& folder = rig.world.services.folder;
        const QString program = folder.path(QStringLiteral("Server Status.exe"));
        if (row.present) {
            // An empty file is enough, because the recording launcher never runs it. The file is
            // closed at the end of this block, before the menu item is triggered.
            QFile file(program);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        rig.launcher.result = row.starts;

        main.mnuExtraServerStatus->trigger();

        // Counts attempts, not successes: the row that will not start still records one, while a
        // missing file never reaches the launcher. The size is asserted because starts[0] is read
        // next.
        ASSERT_EQ(rig.launcher.starts.size(), row.present ? 1u : 0u);
        if (row.present) {
            EXPECT_EQ(rig.launcher.starts[0].program, program);
            EXPECT_TRUE(rig.launcher.starts[0].args.isEmpty());
            // The program is started in the program folder itself, whatever the current directory
            // is.
            EXPECT_EQ(rig.launcher.starts[0].workingDir, folder.root());
        }
        if (row.box) {
            ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
            EXPECT_TRUE(rig.world.dialogs.shown()[0].text.startsWith(QLatin1String(row.box)));
            // The box shows the full path with the separators of the platform, so the expected
            // path is converted the same way.
            EXPECT_TRUE(
                rig.world.dialogs.shown()[0].text.contains(QDir::toNativeSeparators(program)));
        } else {
            EXPECT_TRUE(rig.world.dialogs.shown().empty());
        }
        // The program goes on.
        EXPECT_EQ(rig.quits, 0);
        EXPECT_TRUE(main.isVisible());
    }
}

TEST(CommandsWindows, WindowsProgramsGoThroughWine) {
    struct Row {
        const char* name;
        QString program;
        QString wine;
        platform::LaunchCommand command;
    };
    const QString wine = QStringLiteral("/usr/bin/wine");
    const QString exe = QStringLiteral("/opt/rezuv/Server Status.exe");
    // For an exe, wine becomes the program and the exe moves to the front of the arguments, ahead
    // of "-x". The ending is recognised in capitals too. Without wine the exe is started directly,
    // and a native program is left alone even when wine is known.
    const Row rows[] = {
        {"exe with wine", exe, wine, {wine, {exe, "-x"}}},
        {"EXE in capitals", "/opt/a/UPDATER.EXE", wine, {wine, {"/opt/a/UPDATER.EXE", "-x"}}},
        {"exe without wine", exe, QString(), {exe, {"-x"}}},
        {"native program", "/usr/bin/xterm", wine, {"/usr/bin/xterm", {"-x"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(platform::LaunchCommandFor(row.program, {"-x"}, row.wine), row.command);
    }
}

}  // namespace
