// The Map Rotation page: entries from the chosen gametype and map, the rotation sent as one
// quoted value, the button poller, and the rotation read back and sent by hand.
#include "maps_rig.h"

#include "maps/map_rotation_editor.h"
#include "maps/maps_window.h"
#include "maps/model/rotation.h"
#include "maps/sorted_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Drives the rotation page of a maps window against a simulated server: entries are made from the
// chosen gametype and map, joined into one value and sent as a single sv_maprotation command,
// which the tests read back. The set, clear and remove buttons are switched by a timer, so a test
// that changes the list lets the clock run before it presses one of them. Manual mode works on
// text instead, reading the server's value into a box and sending what the box holds. The fixture
// drops the commands of the load before each test begins.
class Rotation : public ::testing::Test {
protected:
    void SetUp() override {
        // The files are given out of alphabetical order, while the map list shows them sorted:
        // carentan, depot, harbor. The entries expected from adding all maps rest on that.
        rig.server.setFiles("maps/mp", {"mp_harbor.bsp", "mp_carentan.bsp", "mp_depot.bsp"});
        window = rig.show<maps::MapsWindow>("frmDialogCoDMaps");
        ASSERT_NE(window, nullptr);
        editor = window->frameMapRotation;
        rig.received();
    }

    void chooseMap(const QString& map) {
        const auto found = editor->lstMaps->findItems(map, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        editor->lstMaps->setCurrentItem(found.first());
    }

    void add(const QString& gametype, const QString& map) {
        // On a combo box that is not editable, a text that matches no row changes nothing, so a
        // misspelt gametype would silently keep the one chosen before.
        editor->cbGametype->setCurrentText(gametype);
        chooseMap(map);
        editor->cmdAdd->click();
    }

    QStringList entries() const { return maps::Entries(*editor->lstRotation); }
    // Lets the 10 ms poller tick.
    void tick() { rig.world.run(maps::MapRotationEditor::kPollerIntervalMs + 1); }

    MapsRig rig;
    maps::MapsWindow* window = nullptr;
    maps::MapRotationEditor* editor = nullptr;
};

TEST_F(Rotation, AddAppendsOneEntryOfTheChosenGametypeAndMap) {
    // No map is chosen yet, so this click must add nothing, not a half-filled entry.
    editor->cmdAdd->click();
    EXPECT_TRUE(entries().isEmpty());
    add("DeathMatch", "mp_carentan");
    add("Search & Destroy", "mp_harbor");
    add("Search & Destroy", "mp_harbor");
    // Entries carry the codes dm and sd, not the labels shown in the box, and the same pair added
    // twice stays twice.
    EXPECT_EQ(entries(), QStringList({"gametype dm map mp_carentan", "gametype sd map mp_harbor",
                                      "gametype sd map mp_harbor"}));
}

TEST_F(Rotation, AddAllAppendsEveryMapInListOrderAfterTheEntriesThere) {
    add("HeadQuarters", "mp_depot");
    editor->cbGametype->setCurrentText("Behind Enemy Lines");
    editor->cmdAddAll->click();
    EXPECT_EQ(entries(), QStringList({"gametype hq map mp_depot", "gametype bel map mp_carentan",
                                      "gametype bel map mp_depot", "gametype bel map mp_harbor"}));
}

TEST_F(Rotation, SetRotationSendsEveryEntryEachFollowedByABlankAndSelectsTheFirst) {
    add("DeathMatch", "mp_carentan");
    add("Search & Destroy", "mp_harbor");
    // Selects the second entry, so that finding row 0 current after the send shows that the
    // selection was moved.
    editor->lstRotation->setCurrentRow(1);
    // A click on a disabled button does nothing, and the set button is enabled only once the
    // poller has seen the entries.
    tick();
    rig.press(*window, "cmdSetRotation");
    EXPECT_EQ(rig.received(), QStringList({"sv_maprotation \"gametype dm map mp_carentan gametype "
                                           "sd map mp_harbor \""}));
    EXPECT_EQ(editor->lstRotation->currentRow(), 0);
    // The blank after the last entry lies inside the quotes, so it reaches the cvar as part of the
    // value.
    EXPECT_EQ(rig.server.cvar("sv_maprotation"),
              "gametype dm map mp_carentan gametype sd map mp_harbor ");
}

TEST_F(Rotation, ARotationTheServerWouldCutIsSentOnlyAfterAYes) {
    // Enough entries that "rcon <password> sv_maprotation "<value>"" passes 1,023 bytes.
    for (int i = 0; i < 15; ++i) {
        // Each round adds three entries of 28, 25 and 26 characters with their blanks, 79
        // together. Fifteen rounds make 1,185, past the limit even without the words around the
        // value.
        editor->cbGametype->setCurrentText("Search & Destroy");
        editor->cmdAddAll->click();
    }
    tick();
    const QString command = maps::RotationCommand(maps::RotationValue(entries()));
    ASSERT_GT(rig.rcon->requestTextBytes(command), 1023);
    for (const platform::MsgAnswer answer : {platform::MsgAnswer::No, platform::MsgAnswer::Yes}) {
        // The answer must be waiting before the press, because the question is asked during it.
        rig.world.dialogs.answerMessage(answer);
        rig.press(*window, "cmdSetRotation");
        // A No leaves the list as it was, so the second round offers the very same command and the
        // Yes sends it.
        EXPECT_EQ(rig.received(),
                  answer == platform::MsgAnswer::Yes ? QStringList{command} : QStringList());
    }
    ASSERT_EQ(rig.world.dialogs.shown().size(), 2u);
    EXPECT_TRUE(rig.world.dialogs.shown()[0].text.contains("only the first 1023 bytes"));
    EXPECT_EQ(rig.world.dialogs.shown()[0].buttons, platform::MsgButtons::YesNo);
    // A short one goes without a word.
    editor->cmdClear->click();
    add("DeathMatch", "mp_carentan");
    tick();
    rig.press(*window, "cmdSetRotation");
    EXPECT_EQ(rig.received().size(), 1);
    // The boxes shown add up over the test, so a count still at 2 means that no third question was
    // asked.
    EXPECT_EQ(rig.world.dialogs.shown().size(), 2u);
}

TEST_F(Rotation, SetRotationOnAnEmptyListSendsNothing) {
    // Called directly, because the set button is disabled while the list is empty and a click
    // would not get this far.
    editor->SetRotationFromList();
    rig.world.run(100);
    EXPECT_TRUE(rig.received().isEmpty());
}

TEST_F(Rotation, ThePollerFollowsTheListAndTheManualMode) {
    // Set needs entries and list mode, clear needs entries in either mode, and remove needs a
    // selected entry in either mode. The steps below change one of these at a time.
    struct State {
        bool set, clear, remove;
    };
    auto state = [&] {
        return State{editor->cmdSetRotation->isEnabled(), editor->cmdClear->isEnabled(),
                     editor->cmdRemove->isEnabled()};
    };
    auto expect = [&](State want, const char* when) {
        // Right after a change the buttons may still show the old state, so the poller gets its
        // turn first.
        tick();
        const State got = state();
        EXPECT_EQ(got.set, want.set) << when;
        EXPECT_EQ(got.clear, want.clear) << when;
        EXPECT_EQ(got.remove, want.remove) << when;
    };
    expect({false, false, false}, "empty at load");
    add("DeathMatch", "mp_depot");
    // Adding an entry does not select it, which is why remove stays off here.
    expect({true, true, false}, "one entry, none selected");
    editor->lstRotation->setCurrentRow(0);
    expect({true, true, true}, "an entry selected");
    editor->ckMapRotationManual->setChecked(true);
    expect({false, true, true}, "manual mode");
    rig.press(*window, "cmdRemove");
    expect({false, false, false}, "removed");
    editor->ckMapRotationManual->setChecked(false);
    expect({false, false, false}, "list mode, empty");
    add("DeathMatch", "mp_depot");
    expect({true, true, false}, "added again");
    rig.press(*window, "cmdClear");
    expect({false, false, false}, "cleared");
}

TEST_F(Rotation, ManualModeSwitchesTheManualControls) {
    EXPECT_FALSE(editor->txtRetrieveRotation->isEnabled());
    // Goes into manual mode and back out. No tick is needed: these controls follow the check box
    // at once, not the poller.
    for (const bool manual : {true, false}) {
        editor->ckMapRotationManual->setChecked(manual);
        EXPECT_EQ(editor->txtRetrieveRotation->isEnabled(), manual);
        EXPECT_EQ(editor->cmdRotation->isEnabled(), manual);
        EXPECT_EQ(editor->cmdSetManualRotation->isEnabled(), manual);
    }
}

TEST_F(Rotation, RetrieveReadsTheValueWithoutTheColourReset) {
    rig.server.setCvar("sv_maprotation", "gametype sd map mp_harbor");
    editor->ckMapRotationManual->setChecked(true);
    rig.press(*window, "cmdRotation");
    EXPECT_EQ(rig.received(), QStringList({"sv_maprotation"}));
    // The box gets the bare value, without the cvar's name, the quotes or the colour code around
    // it, so it can be sent back as it stands.
    EXPECT_EQ(editor->txtRetrieveRotation->toPlainText(), "gametype sd map mp_harbor");

    rig.server.setSilent(true);
    rig.press(*window, "cmdRotation");
    // Without a reply the box is emptied, so the value from the first press cannot pass for the
    // present one.
    EXPECT_EQ(editor->txtRetrieveRotation->toPlainText(), "");
}

TEST_F(Rotation, RetrieveStopsWhenTheWindowClosesDuringItsWait) {
    editor->ckMapRotationManual->setChecked(true);
    // Scheduled before the click, so that the simulated clock closes the window while the retrieve
    // is still waiting.
    rig.world.clock.schedule(500, [&] { window->close(); });
    editor->cmdRotation->click();
    // The reply is read after the click has returned: the close comes first.
    rig.settle(window);
    EXPECT_EQ(rig.forms.find("frmDialogCoDMaps"), nullptr);
}

TEST_F(Rotation, SetManualRotationSendsTheBoxQuotedOrRefusesWhatWouldBreakTheCommand) {
    struct Case {
        const char* typed;
        const char* sent;  // null: refused with a box
    };
    // Empty text is allowed and sends an empty value; a trailing blank and ^7 go as typed. A line
    // break or semicolon would end the command and a quote would end the value early, so those
    // three are refused.
    const Case cases[] = {
        {"gametype dm map mp_depot ", "sv_maprotation \"gametype dm map mp_depot \""},
        {"", "sv_maprotation \"\""},
        {"gametype dm map mp_depot^7", "sv_maprotation \"gametype dm map mp_depot^7\""},
        {"gametype dm\nmap mp_depot", nullptr},
        {"gametype dm map mp_depot; quit", nullptr},
        {"gametype dm map \"mp_depot\"", nullptr},
    };
    editor->ckMapRotationManual->setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Boxes from earlier cases would otherwise be counted in this one.
        rig.world.dialogs.clearShown();
        editor->txtRetrieveRotation->setPlainText(c.typed);
        rig.press(*window, "cmdSetManualRotation");
        EXPECT_EQ(rig.received(), c.sent ? QStringList({c.sent}) : QStringList());
        EXPECT_EQ(rig.world.dialogs.shown().size(), c.sent ? 0u : 1u);
        // The typed text stays after a refusal too, so it can be corrected instead of typed again.
        EXPECT_EQ(editor->txtRetrieveRotation->toPlainText(), c.typed);
    }
}

TEST(RotationText, EntriesAndValue) {
    EXPECT_EQ(maps::RotationEntry("ctf", "mp_toujane"), "gametype ctf map mp_toujane");
    EXPECT_EQ(maps::RotationValue({}), "");
    // Every entry brings its own blank, the last one too: a and b give "a b " and no entries give
    // an empty value.
    EXPECT_EQ(maps::RotationCommand(maps::RotationValue({"a", "b"})), "sv_maprotation \"a b \"");
}

}  // namespace
