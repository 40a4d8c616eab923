// The Join game menu's upkeep: Join Server by GameTag and the connected game's folder, the
// folder items and their separator, as the table computes it and as the menu applies it when it
// opens; the folder items' starts; and "Set Directory's" opening the preferences on its page.
#include "join_update_rig.h"

#include "core/join/join_menu_upkeep.h"
#include "ui/form.h"
#include "ui/mnemonics.h"
#include "ui/paged_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMenu>

namespace {

// The admin opens a menu of the main window, as a click on it does, and closes it again.
void openMenu(QAction* menu) {
    menu->menu()->popup(QPoint());
    menu->menu()->hide();
}

using Folders = std::array<QString, 4>;

TEST(JoinMenuUpkeep, JoinServerByGameTagAndItsFolder) {
    const Folders allSet{"/g/cod/", "/g/uo/", "/g/cod2/", "/g/cod4/"};
    const Folders onlyCoD2{"", "", "/g/cod2/", ""};
    const struct {
        const char* tag;
        Folders folders;
        bool enabled;
    } rows[] = {
        {"noco", Folders{}, true}, {"noco", allSet, true},     {"cod", allSet, true},
        {"cod", onlyCoD2, false},  {"coduo", onlyCoD2, false}, {"cod2", onlyCoD2, true},
        {"cod4", onlyCoD2, false}, {"cod4", Folders{}, false}, {"quake", Folders{}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.tag) + " with " +
                     QStringList(row.folders.begin(), row.folders.end()).join(',').toStdString());
        EXPECT_EQ(core::JoinMenuUpkeep(row.tag, row.folders).joinServerEnabled, row.enabled);
    }
}

TEST(JoinMenuUpkeep, FolderItemsAndTheSeparatorFollowTheFoldersSet) {
    const core::JoinMenuState none = core::JoinMenuUpkeep("noco", Folders{});
    EXPECT_EQ(none.folderVisible, (std::array<bool, 4>{}));
    EXPECT_FALSE(none.separatorVisible);

    const core::JoinMenuState some =
        core::JoinMenuUpkeep("noco", Folders{"/g/cod/", "", "C:\\Games\\CoD2\\", "/g/cod4/"});
    EXPECT_EQ(some.folderVisible, (std::array<bool, 4>{true, false, true, true}));
    EXPECT_EQ(some.folderCaption, (std::array<QString, 4>{"Call of Duty: /g/cod/", "",
                                                          "Call of Duty 2: C:\\Games\\CoD2\\",
                                                          "Call of Duty 4: /g/cod4/"}));
    EXPECT_TRUE(some.separatorVisible);

    EXPECT_EQ(core::JoinMenuUpkeep("noco", Folders{"", "/g/uo/", "", ""}).folderCaption[1],
              "Call of Duty UO: /g/uo/");
}

TEST(JoinMenu, TheUpkeepAppliesWhenTheMenuOpens) {
    JoinUpdateRig rig;
    core::frmMain& main = rig.loadAttached();
    main.setGameTag("cod4");
    openMenu(main.mnuJoinGame);

    EXPECT_FALSE(main.mnuJoinGameJoinServer->isEnabled());
    for (QAction* item : {main.mnuJoinGameDirectorysCoD, main.mnuJoinGameDirectorysCoDUO,
                          main.mnuJoinGameDirectorysCoD2, main.mnuJoinGameDirectorysCoD4})
        EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(main.mnuJoinGameSep2->isVisible());
    EXPECT_TRUE(main.mnuJoinGameDirectorysSetDirectorys->isVisible());

    // Folders set in the preferences and a change of game show the next time either menu opens,
    // with no timer in between (the load's own one-off checks done first).
    rig.world.run(1000);
    const std::uint64_t tasks = rig.world.clock.tasksRun();
    rig.setPref("Directory", "JoinGame2", "C:\\Games\\CoD2\\");
    main.setGameTag("noco");
    rig.world.run(60000);
    EXPECT_EQ(rig.world.clock.tasksRun(), tasks);
    openMenu(main.mnuJoinGameDirectorys);

    EXPECT_TRUE(main.mnuJoinGameJoinServer->isEnabled());
    EXPECT_TRUE(main.mnuJoinGameDirectorysCoD2->isVisible());
    EXPECT_EQ(ui::ShownCaption(main.mnuJoinGameDirectorysCoD2->text()),
              "Call of Duty 2: C:\\Games\\CoD2\\");
    EXPECT_FALSE(main.mnuJoinGameDirectorysCoD4->isVisible());
    EXPECT_TRUE(main.mnuJoinGameSep2->isVisible());

    // Cleared again, the item and the separator go at the next opening of the Join game menu.
    rig.setPref("Directory", "JoinGame2", "");
    openMenu(main.mnuJoinGame);
    EXPECT_FALSE(main.mnuJoinGameDirectorysCoD2->isVisible());
    EXPECT_FALSE(main.mnuJoinGameSep2->isVisible());
}

TEST(JoinMenu, AFolderItemStartsItsClientWithoutAServer) {
    JoinUpdateRig rig;
    core::frmMain& main = rig.loadAttached();
    const QString folder = rig.installClient("JoinGame2", "CoD2MP_s.exe");
    openMenu(main.mnuJoinGameDirectorys);

    main.mnuJoinGameDirectorysCoD2->trigger();

    ASSERT_EQ(rig.launcher.starts.size(), 1u);
    EXPECT_EQ(rig.launcher.starts[0].program, folder + "CoD2MP_s.exe");
    EXPECT_EQ(rig.launcher.starts[0].args, QStringList({"-console", "-game"}));
    EXPECT_EQ(rig.launcher.starts[0].workingDir, folder);
}

// The least preferences window: its page list, opened on a page as the desktop services do.
class PreferencesStub : public ui::Form, public ui::PagedForm {
public:
    PreferencesStub(platform::Services& services, ui::Forms& forms)
        : ui::Form("frmPreferences", services, forms) {
        lstMenu = new QListWidget(this);
        lstMenu->setObjectName("lstMenu");
        lstMenu->addItems(
            {"General", "Server", "Console", "Messages", "Ingame Chat", "Game Directory's"});
    }
    void showPage(int row) override { lstMenu->setCurrentRow(row); }
    QListWidget* lstMenu;
};

TEST(JoinMenu, SetDirectorysOpensThePreferencesOnTheGameFolderPage) {
    JoinUpdateRig rig;
    core::frmMain& main = rig.loadAttached();
    // Not built yet: nothing opens, nothing breaks.
    main.mnuJoinGameDirectorysSetDirectorys->trigger();

    rig.forms.registerForm("frmPreferences", [](platform::Services& s, ui::Forms& f) {
        return new PreferencesStub(s, f);
    });
    main.mnuJoinGameDirectorysSetDirectorys->trigger();

    auto* preferences = rig.forms.find<PreferencesStub>("frmPreferences");
    ASSERT_NE(preferences, nullptr);
    EXPECT_TRUE(preferences->isVisible());
    EXPECT_EQ(preferences->windowModality(), Qt::NonModal);
    EXPECT_EQ(preferences->lstMenu->currentRow(), 5);
}

}  // namespace
