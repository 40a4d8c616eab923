// The preferences window in the assembled program: opened by name from its menu items, loaded
// from both settings files, and what Apply writes and starts, with and without a profile and a
// connection; the game folder rows.
#include "app/program_rig.h"

#include "base/helpers/list_file.h"
#include "catalogue/prefs.h"
#include "core/main/main_status_bar.h"
#include "desktop/preferences/frm_preferences.h"
#include "platform/file_replace.h"
#include "platform/ini.h"
#include "ui/mnemonics.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

namespace {

using desktop::frmPreferences;
namespace keys = catalogue::keys;

// Puts the program's real main window on virtual time and gives the tests the admin's way into the
// preferences, which is the menu. prefs() and profileFile() ask the main window for its current
// profile at the moment of the call, so startWith() has to run first. Which of the two settings
// files a key belongs in is what most checks turn on: rig.pref() reads a global key, profileFile()
// names the profile's file.
class PreferencesRig : public ProgramRig {
public:
    // The program started on the main window, with profile loaded unless it is empty.
    core::frmMain& startWith(const QString& profile = QStringLiteral("Home")) {
        // The empty name stands for running without a profile: no folder is made for it, and
        // setCurrentProfile() below still gets the empty name.
        if (!profile.isEmpty())
            QDir(world.services.folder.path("Profiles")).mkpath(profile);
        core::frmMain* shown = start();
        // EXPECT and not ASSERT, since a fatal gtest assertion can only stand in a function that
        // returns void.
        EXPECT_NE(shown, nullptr);
        shown->setCurrentProfile(profile);
        world.run(100);
        return *shown;
    }
    // Returns null when no window of that name is open, so callers assert on the result. A window
    // that was closed is gone after the next flush of events; a test that opens the preferences
    // twice must take the pointer anew from here.
    frmPreferences* open() {
        main()->mnuExtraPreferences->trigger();
        world.clock.flushEvents();
        return forms.find<frmPreferences>(frmPreferences::kName);
    }
    // Built for the profile current now. Tests keep one such object across an Apply and expect its
    // reads to show what the window has written since.
    catalogue::Prefs prefs() const {
        return catalogue::Prefs(world.services.folder, main()->CurrentProfile(),
                                world.services.secrets);
    }
    QString profileFile() const {
        return world.services.folder.profilePreferences(main()->CurrentProfile());
    }
};

// At namespace scope because the step hooks below are lambdas without a capture. A test sets it to
// 0 just before it installs its hook, so replacements made while the rig started do not count.
int g_replacements = 0;

QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

// Every file below a folder with its content.
QMap<QString, QByteArray> filesBelow(const QString& folder) {
    // Keyed by path with the content as value, so comparing two of these maps finds a file that
    // was added, removed or changed.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        files.insert(file.fileName(), file.readAll());
    }
    return files;
}

// The same window comes up in two ways: modal on the General page from the Extra menu, and not
// modal on the game folder page from the Join game menu.
TEST(PreferencesWindow, OpensByNameFromTheMenuAndOnTheGameFolderPage) {
    PreferencesRig rig;
    core::frmMain& main = rig.startWith();
    frmPreferences* window = rig.open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(window->pages->currentWidget(), static_cast<QWidget*>(window->frameGeneral));
    EXPECT_EQ(window->lblPrefTitle->text(), "General");
    // Closing is finished by the event loop, so the name is free only after the flush. Without it
    // the second opening could find the first window again.
    window->cmdCancel->click();
    rig.world.clock.flushEvents();
    EXPECT_EQ(rig.forms.find(frmPreferences::kName), nullptr);

    main.mnuJoinGameDirectorysSetDirectorys->trigger();
    window = rig.forms.find<frmPreferences>(frmPreferences::kName);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->pages->currentWidget(), static_cast<QWidget*>(window->frameGameDirectory));
    EXPECT_EQ(window->lblPrefTitle->text(), "Game Directory's");
}

// With no profile current there is nowhere to put the profile's keys. Apply must then write the
// global ones alone, create nothing below Profiles, and still act on the ping meter at once.
TEST(PreferencesWindow, ApplyWithoutAProfileWritesOnlyTheGlobalKeysAndSetsThePingMeter) {
    PreferencesRig rig;
    core::frmMain& main = rig.startWith(QString());
    const QMap<QString, QByteArray> profilesBefore =
        filesBelow(rig.world.services.folder.path("Profiles"));
    // Starting from no file at all means that a key found in it afterwards was put there by this
    // window's Apply.
    QFile::remove(rig.world.prefs());
    frmPreferences* window = rig.open();
    ASSERT_NE(window, nullptr);
    window->ckPingMeter->setChecked(true);
    window->sldPingMeter->setValue(7);
    window->cmdMessagesPMColor[4]->click();
    window->cmdApply->click();

    EXPECT_EQ(filesBelow(rig.world.services.folder.path("Profiles")), profilesBefore);
    int written = 0;
    for (const catalogue::PrefKey* key : catalogue::Catalogue()) {
        // The default marks a key the file does not have. Reading the global file for keys of both
        // scopes also catches a profile key that went to the wrong file.
        const bool has =
            !platform::ReadINI(rig.world.prefs(), key->sectionName(), key->keyName(), "<missing>")
                 .startsWith("<missing>");
        if (key->scope == catalogue::Scope::Profile) {
            EXPECT_FALSE(has) << key->key;
        }
        written += has;
    }
    // No language was picked: Lang stays unwritten.
    EXPECT_EQ(written, 20);
    EXPECT_EQ(rig.pref("Messages", "PrivateMessageColor"), "16711680");
    // The slider counts seconds and the timer milliseconds: 7 becomes 7000.
    EXPECT_EQ(main.sb1->panelText(3), "Starting ping meter... ");
    EXPECT_EQ(main.tmrPing.interval(), 7000);
    EXPECT_TRUE(main.tmrPing.enabled());

    // OK applies as well as closes: the box was unticked after the Apply, and the meter still goes
    // off.
    window->ckPingMeter->setChecked(false);
    window->cmdOK->click();
    EXPECT_EQ(main.sb1->panelText(3), "Ping meter off ");
    EXPECT_FALSE(main.tmrPing.enabled());
}

// Runs the same settings twice. Without a connection Apply stores them and leaves the console
// timers alone; with one it also starts or stops the timers.
TEST(PreferencesWindow, ConsoleTimersAndTheChatMonitorOnlyWhileConnected) {
    PreferencesRig rig;
    rig.addServer(simserver::Game::CoD4);
    core::frmMain& main = rig.startWith();
    frmPreferences* window = rig.open();
    ASSERT_NE(window, nullptr);
    window->ckConsoleClear->setChecked(true);
    window->slrConsoleClear->setValue(12);
    window->ckConsoleStatus->setChecked(true);
    window->slrConsoleStatus->setValue(40);
    // The interval is compared with what it was before and not with a fixed number, so the check
    // holds whatever the timer starts with.
    const int clearBefore = main.tmrConsoleClear.interval();
    window->cmdApply->click();
    EXPECT_FALSE(main.tmrConsoleClear.enabled());
    EXPECT_FALSE(main.tmrConsoleStatus.enabled());
    EXPECT_EQ(main.tmrConsoleClear.interval(), clearBefore);
    EXPECT_EQ(rig.pref("Console", "ConsoleClearTime"), "12");
    // Cancel drops only what was not applied: the next window must load the 12 that Apply stored.
    window->cmdCancel->click();

    ASSERT_TRUE(rig.fillAndConnect());
    window = rig.open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ckConsoleClear->isChecked());
    EXPECT_EQ(window->slrConsoleClear->value(), 12);
    // A value other than the stored 12, so that 20000 ms on the timer can only come from this
    // Apply and not from the connect that read the file before it.
    window->slrConsoleClear->setValue(20);
    window->ckConsoleStatus->setChecked(false);
    window->cmdApply->click();
    EXPECT_TRUE(main.tmrConsoleClear.enabled());
    EXPECT_EQ(main.tmrConsoleClear.interval(), 20000);
    EXPECT_FALSE(main.tmrConsoleStatus.enabled());
}

// The number of times the failure box was shown tells how often the chat monitor was asked to
// start. The count runs on through the test: 1 after the first Apply, still 1 after OK, 2 from the
// new window, 3 after the port changed.
TEST(PreferencesWindow, OkAfterApplyShowsTheChatMonitorsFailureOnce) {
    PreferencesRig rig;
    rig.addServer(simserver::Game::CoD4);
    // The public-address look-up fails every time it is asked.
    for (int i = 0; i < 20; ++i)
        rig.http.answer({false, {}});
    rig.startWith();
    ASSERT_TRUE(rig.fillAndConnect());
    // Filters the messages anew at each call, so other boxes shown by the connection do not
    // disturb the count.
    const auto failures = [&rig] {
        return rig.world.dialogs.messages().filter("The chat monitor was not started").size();
    };

    frmPreferences* window = rig.open();
    ASSERT_NE(window, nullptr);
    window->ckIngameChat->setChecked(true);
    window->cmdApply->click();
    // The look-up's answer comes later than the click, so time has to pass before the count means
    // anything. After OK the same wait gives a second box the chance to appear.
    rig.world.run(2000);
    ASSERT_EQ(failures(), 1);
    // OK stores what Apply stored: the same failure is not shown again.
    window->cmdOK->click();
    rig.world.run(2000);
    EXPECT_EQ(failures(), 1);

    // A change, as the next Apply stores it, asks the monitor again; and a new window's first
    // Apply does too.
    window = rig.open();
    ASSERT_NE(window, nullptr);
    window->cmdApply->click();
    rig.world.run(2000);
    EXPECT_EQ(failures(), 2);
    window->txtIngameChatPort->setText(QStringLiteral("28961"));
    window->cmdApply->click();
    rig.world.run(2000);
    EXPECT_EQ(failures(), 3);
}

// Fills every key with a value of its form, opens the window and presses OK without touching
// anything. A control that is not loaded, is wired to another key or changes its value on the way
// shows up as a key that reads back differently.
TEST(PreferencesWindow, LoadThenApplyKeepsEveryKeyOfTheCatalogue) {
    PreferencesRig rig;
    rig.startWith();
    const catalogue::Prefs prefs = rig.prefs();
    // The keys' addresses serve as their identity, here and in the comparison with BadWordsBan
    // below, so the catalogue must list the keys themselves and not copies.
    std::map<const catalogue::PrefKey*, QString> values;
    // One counter for flags, seconds and numbers, so that neighbouring keys mostly get different
    // values and a mix-up between two controls is seen.
    int n = 0;
    for (const catalogue::PrefKey* key : catalogue::Catalogue()) {
        QString value;
        switch (key->form) {
            case catalogue::Form::Flag:
                value = QString::number(n++ % 3);  // "2" shows greyed and is kept
                break;
            case catalogue::Form::Seconds:
                // Gives 3 to 17: a counter of 16 makes 3 + 1 = 4. The values must lie inside the
                // sliders' ranges, since one outside would be replaced at load and not come back.
                value = QString::number(3 + n++ % 15);
                break;
            case catalogue::Form::Colour:
                value = "65280";
                break;
            case catalogue::Form::Folder:
                value = QString("/games/%1/").arg(key->key);
                break;
            case catalogue::Form::Number:
                value = QString::number(9000 + n++);
                break;
            case catalogue::Form::Text:
            case catalogue::Form::Secret:
                value = QString("%1 value").arg(key->key);
                break;
        }
        // The window keeps Kick and Ban of a list from being both on.
        if (key == &keys::BadWordsBan || key == &keys::AdvertisingBan)
            value = "0";
        ASSERT_TRUE(prefs.write(*key, value)) << key->key;
        values[key] = value;
    }
    frmPreferences* window = rig.open();
    ASSERT_NE(window, nullptr);
    // The flag's value depends on its place in the catalogue, so the expected state of the box is
    // worked out from it. Adding a key before this one changes the value but does not break the
    // test.
    const int stored = catalogue::CheckState(values[&keys::BadWordsWarn]);
    EXPECT_EQ(window->ckIngameChatBadWordsWarn->checkState(), stored == 1   ? Qt::Checked
                                                              : stored == 2 ? Qt::PartiallyChecked
                                                                            : Qt::Unchecked);
    EXPECT_EQ(window->txtIngameChatUconLogin->text(), "UconLogin value");
    EXPECT_EQ(window->txtIngameChatUconPassword->text(), "UconPassword value");
    EXPECT_EQ(window->txtIngameChatUconPassword->echoMode(), QLineEdit::Password);
    // The rule between Kick and Ban acts on a timer. Letting it tick before OK shows that it
    // leaves these loaded values as they are.
    rig.world.run(300);
    // Each file is replaced once with all its keys, so a kill leaves the old keys or the new.
    g_replacements = 0;
    // A replacement goes through several steps; counting only the rename counts each file once.
    platform::SetReplaceStepHook([](platform::ReplaceStep step) {
        g_replacements += step == platform::ReplaceStep::Renamed;
    });
    window->cmdOK->click();
    // Taken out before the checks, so that no later write in this process is counted.
    platform::SetReplaceStepHook(nullptr);
    // The two settings files and the two word lists.
    EXPECT_LE(g_replacements, 4);
    for (const auto& [key, value] : values)
        EXPECT_EQ(prefs.read(*key), value) << key->section << ' ' << key->key;
    // Read past Prefs, which gives the plain text back: the loop above proves that the secrets
    // survive, this one that the file holds them encoded.
    for (const catalogue::PrefKey* key : {&keys::FtpPassword, &keys::UconPassword})
        EXPECT_TRUE(platform::ReadINI(rig.profileFile(), key->sectionName(), key->keyName())
                        .startsWith("enc1:"));
}

// A stored 1 shows ticked and a 2 greyed; a box the admin ticks is stored as 1, which every reader
// of the flag takes as on.
TEST(PreferencesWindow, StoredOneIsTickedAndATickIsStoredAsOne) {
    PreferencesRig rig;
    rig.startWith();
    const catalogue::Prefs prefs = rig.prefs();
    prefs.write(keys::BadWordsWarn, "1");
    prefs.write(keys::AdvertisingWarn, "2");
    prefs.write(keys::BadWordsKick, "0");
    frmPreferences* window = rig.open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ckIngameChatBadWordsWarn->checkState(), Qt::Checked);
    EXPECT_EQ(window->ckIngameChatAdvertisingWarn->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(window->ckIngameChatBadWordsKick->checkState(), Qt::Unchecked);
    // A click and not setChecked(), because Qt's own three-state cycle leads from empty to greyed
    // first, which would be stored as 2. These boxes must go straight to ticked.
    window->ckIngameChatBadWordsKick->click();
    rig.world.run(300);
    window->cmdOK->click();
    EXPECT_EQ(prefs.read(keys::BadWordsWarn), "1");
    // OK writes this box too although nobody touched it, so a greyed box must not be stored as 1
    // or 0.
    EXPECT_EQ(prefs.read(keys::AdvertisingWarn), "2");
    EXPECT_EQ(prefs.read(keys::BadWordsKick), "1");
    EXPECT_TRUE(catalogue::FlagOn(keys::BadWordsKick, prefs.read(keys::BadWordsKick)));
}

// A greyed box (a stored "2") acts as every reader of the stored flag takes it, off, and is
// stored as "2" again: what Apply did and what the next start reads are the same.
TEST(PreferencesWindow, AGreyedBoxActsAsStoredAndRoundTrips) {
    PreferencesRig rig;
    rig.addServer(simserver::Game::CoD4);
    core::frmMain& main = rig.startWith();
    ASSERT_TRUE(rig.fillAndConnect());
    const catalogue::Prefs prefs = rig.prefs();
    // Written after the connect, so the connect sequence has not seen these values: what the
    // timers do below comes from Apply.
    prefs.write(keys::PingMeterEnable, "2");
    prefs.write(keys::ConsoleClear, "2");
    // A usable period, so that the timer staying off is due to the flag alone. ConsoleStatus,
    // stored as 1, is the counterpart that proves Apply does start timers here.
    prefs.write(keys::ConsoleClearTime, "12");
    prefs.write(keys::ConsoleStatus, "1");
    frmPreferences* window = rig.open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ckPingMeter->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(window->ckConsoleClear->checkState(), Qt::PartiallyChecked);
    window->cmdApply->click();
    // Off, as the ping meter's check at load and the connect sequence read "2".
    EXPECT_EQ(main.sb1->panelText(3), "Ping meter off ");
    EXPECT_FALSE(main.tmrPing.enabled());
    EXPECT_FALSE(main.tmrConsoleClear.enabled());
    EXPECT_TRUE(main.tmrConsoleStatus.enabled());
    EXPECT_EQ(prefs.read(keys::PingMeterEnable), "2");
    EXPECT_EQ(prefs.read(keys::ConsoleClear), "2");
    EXPECT_FALSE(prefs.on(keys::PingMeterEnable));
    EXPECT_FALSE(prefs.on(keys::ConsoleClear));
    window->cmdCancel->click();

    // Loaded again, still greyed; ticked by the admin, on in what it does and in what it stores.
    window = rig.open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ckPingMeter->checkState(), Qt::PartiallyChecked);
    // One click takes a greyed box to ticked, the same step Qt takes from that state.
    window->ckPingMeter->click();
    EXPECT_EQ(window->ckPingMeter->checkState(), Qt::Checked);
    window->cmdApply->click();
    EXPECT_TRUE(main.tmrPing.enabled());
    EXPECT_EQ(prefs.read(keys::PingMeterEnable), "1");
}

// Puts values in the files that the window could not have stored itself, and checks that it shows
// and then saves usable ones in their place.
TEST(PreferencesWindow, KickWinsOverBanAndOutOfRangeTimesAreNeverShown) {
    PreferencesRig rig;
    rig.startWith();
    const catalogue::Prefs prefs = rig.prefs();
    prefs.write(keys::BadWordsKick, "1");
    prefs.write(keys::BadWordsBan, "1");
    prefs.write(keys::PingMeterTime, "50");
    prefs.write(keys::ConsoleStatusTime, "0");
    frmPreferences* window = rig.open();
    ASSERT_NE(window, nullptr);
    // The sliders are right as soon as the window is open, before any time has passed; the Ban box
    // needs the tick that follows.
    EXPECT_EQ(window->sldPingMeter->value(), frmPreferences::kPingSliderStart);
    EXPECT_EQ(window->slrConsoleStatus->value(), frmPreferences::kConsoleSliderStart);
    rig.world.run(100);
    EXPECT_TRUE(window->ckIngameChatBadWordsKick->isChecked());
    EXPECT_FALSE(window->ckIngameChatBadWordsBan->isChecked());
    // Ban checked while Kick is: undone at the next tick.
    window->ckIngameChatBadWordsBan->setChecked(true);
    rig.world.run(100);
    EXPECT_FALSE(window->ckIngameChatBadWordsBan->isChecked());
    window->cmdApply->click();
    EXPECT_EQ(prefs.read(keys::BadWordsBan), "0");
    // Apply stores what the slider shows, so the 50 in the file is replaced by the start value, 5.
    EXPECT_EQ(prefs.read(keys::PingMeterTime), "5");
    EXPECT_EQ(prefs.read(keys::ConsoleStatusTime),
              QString::number(frmPreferences::kConsoleSliderStart));
}

TEST(PreferencesWindow, LanguagePickedOnlyThroughApplyAndItsRestartNotice) {
    PreferencesRig rig;
    rig.startWith();
    rig.writeLanguage("Deutsch", "[frmPreferences]\r\n");
    frmPreferences* window = rig.open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->frameLanguage->title(), "Language [English]");
    // With nothing selected Apply has no language to store, which is why the box opens empty and
    // the frame's title names the current one.
    EXPECT_EQ(window->cmbLanguage->currentIndex(), -1);
    // At least 1 also refuses the -1 that findText() gives for a missing name; another entry
    // stands before this one.
    ASSERT_GE(window->cmbLanguage->findText("Deutsch"), 1);
    window->cmdApply->click();
    EXPECT_EQ(rig.pref("Settings", "Lang"), "English");

    rig.world.dialogs.clearShown();
    window->cmbLanguage->setCurrentIndex(window->cmbLanguage->findText("Deutsch"));
    // Qt sends activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // test sends it itself to bring up the notice.
    emit window->cmbLanguage->activated(window->cmbLanguage->currentIndex());
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(rig.world.dialogs.shown()[0].text,
              "Changing this option requires restarting the application.");
    EXPECT_EQ(rig.pref("Settings", "Lang"), "English");
    window->cmdApply->click();
    EXPECT_EQ(rig.pref("Settings", "Lang"), "Deutsch");
}

TEST(PreferencesWindow, DefaultSizeOnlyForANormalMainWindow) {
    PreferencesRig rig;
    core::frmMain& main = rig.startWith();
    // Differs from the default width, so a write by the refused click would show.
    rig.setPref("Settings", "mWidth", "100");
    main.showMaximized();
    frmPreferences* window = rig.open();
    ASSERT_NE(window, nullptr);
    rig.world.dialogs.clearShown();
    window->cmdDefWinSize->click();
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(rig.world.dialogs.shown()[0].title, "Error");
    EXPECT_EQ(rig.pref("Settings", "mWidth"), "100");
    // The same open window is used again: the state of the main window is looked at when the
    // button is clicked, not when the preferences open.
    main.showNormal();
    g_replacements = 0;
    platform::SetReplaceStepHook([](platform::ReplaceStep step) {
        g_replacements += step == platform::ReplaceStep::Renamed;
    });
    window->cmdDefWinSize->click();
    platform::SetReplaceStepHook(nullptr);
    EXPECT_EQ(rig.pref("Settings", "mWidth"), "13815");
    EXPECT_EQ(rig.pref("Settings", "mHeight"), "9420");
    // Width and height in one replacement: a kill leaves both old or both new.
    EXPECT_EQ(g_replacements, 1);
}

TEST(PreferencesWindow, WordListsAddRemoveAndReachTheirFilesOnlyWithAProfile) {
    PreferencesRig rig;
    rig.startWith();
    rig.writeFile("Badwords.lst", "noob\r\n");
    frmPreferences* window = rig.open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->lstIngameChatBadWords->count(), 1);
    // The three answers are used up in order by the three clicks: a word, an empty text and no
    // answer at all. Only the first adds an item, so the list goes from 1 to 2.
    rig.world.dialogs.answerInput(QString("camper, sniper"));
    rig.world.dialogs.answerInput(QString());
    rig.world.dialogs.answerInput(std::nullopt);
    window->cmdIngameChatBadWordsAdd->click();
    window->cmdIngameChatBadWordsAdd->click();
    window->cmdIngameChatBadWordsAdd->click();
    ASSERT_EQ(window->lstIngameChatBadWords->count(), 2);
    // Row 0 is the word loaded from the file. With it removed the file must hold just the added
    // item, quoted because its comma would otherwise split it in two.
    window->lstIngameChatBadWords->setCurrentRow(0);
    window->cmdIngameChatBadWordsRemove->click();
    window->cmdApply->click();
    QFile file(rig.world.services.folder.path("Badwords.lst"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "\"camper, sniper\"\r\n");
}

// What Apply saves, the window and the chat monitor read back item for item: a comma or blanks at
// an end would otherwise make other items of it.
TEST(PreferencesWindow, WordListsReadBackAsApplied) {
    PreferencesRig rig;
    rig.startWith();
    rig.writeFile("Badwords.lst", "\"you suck, loser\"\r\n");
    rig.writeFile("Advertising.lst", "www.example.com\r\n");
    frmPreferences* window = rig.open();
    ASSERT_NE(window, nullptr);
    const QStringList words = {"you suck, loser", "a, b", "  padded  ", "noob"};
    const QStringList adverts = {"www.example.com", " join us, now"};
    // The first word is in the file already, so only the other three are typed, with one click for
    // each of them.
    for (const QString& item : words.mid(1))
        rig.world.dialogs.answerInput(item);
    for (int i = 1; i < words.size(); ++i)
        window->cmdIngameChatBadWordsAdd->click();
    rig.world.dialogs.answerInput(adverts[1]);
    window->cmdIngameChatAdvertisingAdd->click();
    window->cmdOK->click();
    rig.world.run(100);
    QStringList read;
    // Read with the list loader and not compared as bytes: the quoting is right when the loader
    // gives back the same items, blanks at the ends included.
    base::LoadListFromFile(rig.world.services.folder.path("Badwords.lst"), read);
    EXPECT_EQ(read, words);
    read.clear();
    base::LoadListFromFile(rig.world.services.folder.path("Advertising.lst"), read);
    EXPECT_EQ(read, adverts);

    // And the next opening shows them as they were.
    window = rig.open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(itemsOf(window->lstIngameChatBadWords), words);
    EXPECT_EQ(itemsOf(window->lstIngameChatAdvertising), adverts);
}

TEST(PreferencesWindow, GameFolderSetResetAndTest) {
    PreferencesRig rig;
    core::frmMain& main = rig.startWith();
    frmPreferences* window = rig.open();
    ASSERT_NE(window, nullptr);
    // The rows count from 0 and the settings keys from 1, so row 3 belongs to JoinGame4.
    frmPreferences::GameRow& cod4 = window->gameRows[3];
    // Set and Test are switched on a timer by whether the row has a folder: Set without one, Test
    // with one. Time must pass after a change before their state can be checked.
    rig.world.run(100);
    EXPECT_TRUE(cod4.cmdSet->isEnabled());
    EXPECT_FALSE(cod4.cmdTest->isEnabled());

    // Another file is not the client: the label stays.
    rig.world.dialogs.answerFile(QString("/games/cod4/readme.txt"));
    cod4.cmdSet->click();
    EXPECT_EQ(cod4.folder->text(), "");
    // The folder's name holds the program's name too, and the file is spelled in capitals. The
    // folder must be cut before the last part of the path, not where the name first occurs, and
    // case must not matter.
    rig.world.dialogs.answerFile(QString("/games/Call of Duty 4 iw3mp.exe/IW3MP.EXE"));
    cod4.cmdSet->click();
    EXPECT_EQ(cod4.folder->text(), "/games/Call of Duty 4 iw3mp.exe/");
    rig.world.run(100);
    EXPECT_FALSE(cod4.cmdSet->isEnabled());
    EXPECT_TRUE(cod4.cmdTest->isEnabled());

    // Test starts what the last Apply stored: nothing yet.
    rig.world.dialogs.clearShown();
    cod4.cmdTest->click();
    EXPECT_TRUE(rig.launcher.starts.empty());
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    window->cmdApply->click();
    cod4.cmdTest->click();
    ASSERT_EQ(rig.launcher.starts.size(), 1u);
    // Only the folder is stored, so the program starts under its usual spelling and not as the
    // file was chosen. The blanks in the path stay inside one string, apart from the arguments.
    EXPECT_EQ(rig.launcher.starts[0].program, "/games/Call of Duty 4 iw3mp.exe/iw3mp.exe");
    EXPECT_EQ(rig.launcher.starts[0].args, QStringList({"-console", "-game"}));
    EXPECT_EQ(rig.launcher.starts[0].workingDir, "/games/Call of Duty 4 iw3mp.exe/");
    rig.launcher.result = false;
    rig.world.dialogs.clearShown();
    cod4.cmdTest->click();
    ASSERT_EQ(rig.world.dialogs.shown().size(), 1u);
    EXPECT_TRUE(rig.world.dialogs.shown()[0].text.contains("could not be started"));

    // Applied, the folder's item shows when the admin next opens Join game.
    const auto openJoinMenu = [&main] {
        // Opening the menu makes Qt announce that it is about to show, as it does for the admin,
        // and popup() returns at once where exec() would wait.
        main.mnuJoinGame->menu()->popup(QPoint());
        main.mnuJoinGame->menu()->hide();
    };
    openJoinMenu();
    EXPECT_TRUE(main.mnuJoinGameDirectorysCoD4->isVisible());
    EXPECT_EQ(ui::ShownCaption(main.mnuJoinGameDirectorysCoD4->text()),
              "Call of Duty 4: /games/Call of Duty 4 iw3mp.exe/");
    EXPECT_TRUE(main.mnuJoinGameSep2->isVisible());

    // Reset empties the label; applied, the key is empty and the join items go.
    cod4.cmdReset->click();
    EXPECT_EQ(cod4.folder->text(), "");
    window->cmdApply->click();
    // Test and the Join game menu go by the stored key, so the item stays until the empty label
    // has been applied.
    EXPECT_EQ(rig.pref("Directory", "JoinGame4"), "");
    openJoinMenu();
    EXPECT_FALSE(main.mnuJoinGameDirectorysCoD4->isVisible());
    EXPECT_FALSE(main.mnuJoinGameSep2->isVisible());
}

// The last part of the path must be the program's name as a whole, in any case; the result is what
// stands before it, with its slash. So "/CoD2MP_s.exe" gives "/", while "CoDMP.exe.bak", another
// client and an empty path give no folder.
TEST(GameFolders, TheFolderIsTheChosenClientsOwn) {
    const struct {
        const char* chosen;
        const char* program;
        std::optional<QString> folder;
    } cases[] = {
        {"/games/cod/CoDMP.exe", "CoDMP.exe", QString("/games/cod/")},
        {"/games/cod/codmp.EXE", "CoDMP.exe", QString("/games/cod/")},
        {"/games/CoDMP.exe/CoDMP.exe", "CoDMP.exe", QString("/games/CoDMP.exe/")},
        {"/CoD2MP_s.exe", "CoD2MP_s.exe", QString("/")},
        {"/games/cod/CoDUOMP.exe", "CoDMP.exe", std::nullopt},
        {"/games/cod/CoDMP.exe.bak", "CoDMP.exe", std::nullopt},
        {"", "CoDMP.exe", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktop::FolderOfProgram(c.chosen, c.program), c.folder) << c.chosen;
}

TEST(PreferencesPingMeter, TheProgramsMeterReadsTheServerField) {
    PreferencesRig rig;
    // Stands in the profile before the program starts, since the check at load decides from it
    // whether the meter runs.
    rig.writeFile("Profiles/Home/Preferences.ini",
                  "[Ping Settings]\r\nPingMeterEnable=1\r\nPingMeterTime=5\r\n");
    rig.echo.answer("127.0.0.1", 12);
    core::frmMain& main = rig.startWith();
    EXPECT_EQ(main.sb1->panelText(3), "Starting ping meter... ");
    // Filled in after the meter has started: the address is read when an echo is due, not when the
    // meter starts.
    main.txtServerIP->setText("127.0.0.1");
    // Long enough for the first echo and its answer after 12 ms, and too short for the second
    // echo, due 5 s after the first; so exactly one address is in the list.
    rig.world.run(5000 + 12);
    EXPECT_EQ(main.sb1->panelText(3), "Ping: 12 ");
    EXPECT_EQ(rig.echo.sent, QStringList({"127.0.0.1"}));
}

}  // namespace
