// The profile window on a simulated world: Add, Save and Delete (which asks first) on the files,
// the name rules, the key filter and the editing keys of the name field, the Edit tab and
// preview, the address splitter, and loading a profile into the main window with connect on
// select.
#include "profile_test_world.h"
#include "support/profile_test_files.h"

#include "base/profiles/secret_notice.h"
#include "base/transport/admin_name.h"
#include "base/transport/transport_texts.h"
#include "core/main/main_status_bar.h"

#include "platform/secret_store.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using core::frmProfiles;
using platform::MsgAnswer;
using profiletest::bytesOf;
using profiletest::putFile;

// Drives the profile window through its widgets and checks what comes out: the files in a
// temporary program folder, the boxes the simulated dialogs recorded, and the state of the fields
// and tabs. The fixture starts with one stored profile, srv, and loads the window through the
// start-up. The helpers then type, click and select as an admin would. Time is virtual: the
// window's timers move on when a test calls w.world.run, so a check that runs every 100 ms needs
// run(100) before its effect can be seen. Boxes add up until clearShown, so a test clears them
// before counting those of its next step.
class ProfileWindowTest : public ::testing::Test {
protected:
    // The order matters: the settings and srv.ini must be on disk before start(), since loading
    // the window runs the start-up and fills the list. The boxes are cleared last so that a test
    // counts from zero.
    void SetUp() override {
        w.listAtStart();
        putFile(w.at(QStringLiteral("Profiles/srv.ini")), kSrvFile);
        p = w.start();
        ASSERT_NE(p, nullptr);
        w.world.dialogs.clearShown();
    }

    // Fills the fields by setText, which sends no key events and so passes by the key filter of
    // the name field. What Add itself refuses can be tested this way. The Add tab need not be in
    // front, as click() works on a button that is not shown.
    void add(const QString& pname, const QString& ip, const QString& port, const QString& rcon,
             const QString& name) {
        p->txtAddPName->setText(pname);
        p->txtAddIP->setText(ip);
        p->txtAddPort->setText(port);
        p->txtAddRcon->setText(rcon);
        p->txtAddName->setText(name);
        p->cmdAddAdd->click();
    }
    // Selects by a real mouse click in the middle of the item, so the window's own click handling
    // runs. It works on whatever window p points to. The name must be listed exactly once; a
    // failed ASSERT leaves this helper, not the test that called it.
    void select(const QString& name) {
        const auto items = p->lstProfiles->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        const QRect rect = p->lstProfiles->visualItemRect(items.front());
        QTest::mouseClick(p->lstProfiles->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Finds the tab by its text because the Edit tab is missing until a profile has been selected
    // and the tab check has run. A tab that is not there fails the test rather than clicking
    // nothing.
    void clickTab(const QString& text) {
        for (int i = 0; i < p->ts1->count(); ++i) {
            if (p->ts1->tabText(i) == text) {
                QTest::mouseClick(p->ts1, Qt::LeftButton, {}, p->ts1->tabRect(i).center());
                return;
            }
        }
        FAIL() << "no tab " << text.toStdString();
    }
    // Names in the order the list shows them, so a comparison also catches a wrong order or a
    // doubled entry.
    QStringList listed() const {
        QStringList names;
        for (int i = 0; i < p->lstProfiles->count(); ++i)
            names << p->lstProfiles->item(i)->text();
        return names;
    }

    // A file in the older form: the password stands in clear, without the "enc1:" mark that a
    // sealed one carries. Tests search the folder for "oldplain" to see whether it was sealed.
    static constexpr char kSrvFile[] =
        "[srv]\r\nIP=10.0.0.9\r\nPort=28960\r\nRcon=oldplain\r\nName=Boss\r\n";
    // The world comes first because p points to a window that its forms loaded; the fixture does
    // not delete p.
    ProfileWorld w;
    frmProfiles* p = nullptr;
};

TEST_F(ProfileWindowTest, AddWritesTheProfileItsDefaultsAndFoldersWithThePasswordSealed) {
    // This clock is the simulated one, so the wait of Add moves it on by at least 1000 ms without
    // holding up the test.
    const qint64 before = w.world.clock.nowMs();
    add(QStringLiteral("My Server"), QStringLiteral("1.2.3.4"), QStringLiteral("28961"),
        QStringLiteral("Sup3rS3cret"), QStringLiteral("Admin"));
    EXPECT_GE(w.world.clock.nowMs() - before, 1000);  // the one-second wait of Add

    const QByteArray profile = bytesOf(w.at(QStringLiteral("Profiles/My Server.ini")));
    // Matches the whole file: section, order of keys, CRLF line ends and nothing after Name. The
    // sealed password differs from run to run as far as this test cares, so just its mark and its
    // base64 characters are matched.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[My Server\\]\r\nIP=1\\.2\\.3\\.4\r\n"
                                                  "Port=28961\r\nRcon=enc1:[A-Za-z0-9+/=]+\r\n"
                                                  "Name=Admin\r\n$"))
                    .match(QString::fromLatin1(profile))
                    .hasMatch())
        << profile.toStdString();
    // Add also writes the defaults of the profile's own settings, into a folder named after the
    // profile beside its ini file.
    EXPECT_EQ(platform::ReadINI(w.at(QStringLiteral("Profiles/My Server/Preferences.ini")),
                                QStringLiteral("Ping Settings"), QStringLiteral("PingMeterTime")),
              "5");
    EXPECT_TRUE(QDir(w.at(QStringLiteral("Dialogs/My Server"))).exists());
    // Searches every file under the program folder, so a copy of the password left in a settings
    // file or a log would be found as well.
    EXPECT_FALSE(w.allBytes().contains("Sup3rS3cret"));

    // The new profile appears at once without being selected, and the emptied fields are ready for
    // another one.
    EXPECT_EQ(listed(), (QStringList{"srv", "My Server"}));
    EXPECT_EQ(p->selectedProfile(), QString());
    for (QLineEdit* f : {p->txtAddPName, p->txtAddIP, p->txtAddPort, p->txtAddRcon, p->txtAddName})
        EXPECT_EQ(f->text(), QString()) << f->objectName().toStdString();
    EXPECT_TRUE(w.world.dialogs.shown().empty());
}

TEST_F(ProfileWindowTest, AddRefusesNamesThatCannotBeProfiles) {
    // The listing takes in folders as well as files, so a refused name that still left a settings
    // folder behind would show up in the comparison at the end.
    const QStringList before = QDir(w.at(QStringLiteral("Profiles"))).entryList(QDir::AllEntries);
    // Names that would leave the folder or name a subfolder, an empty one, one with blanks around
    // it, one that would break the ini line, and one whose brackets would upset the section
    // header.
    for (const QString& name :
         {QStringLiteral(".."), QStringLiteral("a/b"), QString(), QStringLiteral(" x "),
          QStringLiteral("a\\b"), QStringLiteral("x\ny"), QStringLiteral("[clan] server")}) {
        // Cleared for each name, so that exactly one box must belong to this name.
        w.world.dialogs.clearShown();
        add(name, QStringLiteral("1.2.3.4"), QStringLiteral("1"), QStringLiteral("pw"),
            QStringLiteral("me"));
        ASSERT_EQ(w.world.dialogs.shown().size(), 1u) << name.toStdString();
        EXPECT_EQ(w.world.dialogs.shown().front().title, "Adding error!");
        // Nothing was written and the fields keep the text to be corrected.
        EXPECT_EQ(p->txtAddIP->text(), "1.2.3.4");
    }
    EXPECT_EQ(QDir(w.at(QStringLiteral("Profiles"))).entryList(QDir::AllEntries), before);
    EXPECT_EQ(listed(), QStringList{"srv"});
}

TEST_F(ProfileWindowTest, AddRefusesAPasswordTooLongToBeKept) {
    // One character over the limit, the shortest password that has to be refused.
    const QString tooLong(w.secrets.maxPlainLength() + 1, QLatin1Char('p'));
    add(QStringLiteral("long"), QStringLiteral("1.2.3.4"), QStringLiteral("1"), tooLong,
        QStringLiteral("me"));
    ASSERT_EQ(w.world.dialogs.messages().size(), 1);
    // The box has to tell the admin the limit itself, not just that the password is too long.
    EXPECT_TRUE(
        w.world.dialogs.messages().front().contains(QString::number(w.secrets.maxPlainLength())));
    EXPECT_FALSE(QFile::exists(w.at(QStringLiteral("Profiles/long.ini"))));
}

TEST_F(ProfileWindowTest, AddAndSaveRefuseAnAdminNameThatWouldAddACommand) {
    // Save needs a profile on the Edit page, or it would be refused for want of a selection and
    // not for the name. The 100 ms let the tab check add the Edit tab.
    select(QStringLiteral("srv"));
    w.world.run(100);
    clickTab(QStringLiteral("Edit"));
    const QByteArray srv = bytesOf(w.at(QStringLiteral("Profiles/srv.ini")));
    // A semicolon, line ends and control characters inside the name, among them U+0085, the
    // next-line character outside ASCII, which a test for codes below 32 would let through.
    for (const QString& name :
         {QStringLiteral("Bob;killserver"), QStringLiteral("Bob\nquit"),
          QStringLiteral("Bob\rquit"), QStringLiteral("Bob\tx"), QStringLiteral("Bob\u0085x")}) {
        SCOPED_TRACE(name.toStdString());
        w.world.dialogs.clearShown();
        add(QStringLiteral("new"), QStringLiteral("1.2.3.4"), QStringLiteral("1"),
            QStringLiteral("pw"), name);
        ASSERT_EQ(w.world.dialogs.shown().size(), 1u);
        EXPECT_EQ(w.world.dialogs.shown().front().title, "Adding error!");
        EXPECT_EQ(w.world.dialogs.shown().front().text,
                  QLatin1String(base::texts::ConnectMessages::kAdminNameRefusal.english));
        EXPECT_FALSE(QFile::exists(w.at(QStringLiteral("Profiles/new.ini"))));
        EXPECT_EQ(p->txtAddName->text(), name);

        // Cleared between the two halves so that the box of Save is counted apart from that of
        // Add.
        w.world.dialogs.clearShown();
        p->txtEditName->setText(name);
        p->cmdEditEdit->click();
        ASSERT_EQ(w.world.dialogs.shown().size(), 1u);
        EXPECT_EQ(w.world.dialogs.shown().front().title, "Saving error!");
        // The file is compared byte for byte with its state before the loop, so a refusal after a
        // partial write would fail here.
        EXPECT_EQ(bytesOf(w.at(QStringLiteral("Profiles/srv.ini"))), srv);
        EXPECT_EQ(p->txtEditName->text(), name);
    }
    EXPECT_EQ(listed(), QStringList{"srv"});
}

TEST_F(ProfileWindowTest, NameFieldTakesTheAdmittedCharactersAndNamesARefusedOne) {
    // Eleven characters are typed: a, b, c, d, the blank, the full stop and 1 are taken, while /,
    // :, é and _ are refused. That leaves "abcd .1" and four boxes, the third of them, at index 2,
    // for é.
    for (const QChar c : QStringLiteral("ab/c:d \u00e9.1_")) {
        // A key event with the typed character, as a keyboard layout would deliver it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(p->txtAddPName, &press);
    }
    EXPECT_EQ(p->txtAddPName->text(), "abcd .1");
    // Each refused character is named to the admin, not dropped without a word.
    ASSERT_EQ(w.world.dialogs.shown().size(), 4u);
    EXPECT_EQ(w.world.dialogs.shown()[2].text,
              QString::fromUtf8("A profile name cannot hold \"\u00e9\": type letters a-z and A-Z, "
                                "digits, the full stop or the blank."));
    EXPECT_EQ(w.world.dialogs.shown()[2].title, "Profile name");
    // Backspace also arrives as a key press, so the filter has to let it through although it is no
    // admitted character.
    QTest::keyClick(p->txtAddPName, Qt::Key_Backspace);
    EXPECT_EQ(p->txtAddPName->text(), "abcd .");
}

TEST_F(ProfileWindowTest, NameFieldTakesTheStandardEditingKeys) {
    p->txtAddPName->setFocus();
    QTest::keyClicks(p->txtAddPName, QStringLiteral("My Server "));
    // Without Shift the key U types a small u: the text of the event counts, not the key code,
    // which names the capital letter.
    QTest::keyClick(p->txtAddPName, Qt::Key_U, Qt::NoModifier);
    EXPECT_EQ(p->txtAddPName->text(), "My Server u");
    w.world.dialogs.clearShown();
    // The key code stands for the capital umlaut and the text for the small one; the box must
    // quote the small one, as typed.
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Udiaeresis, Qt::NoModifier,
                     QString::fromUtf8("\u00fc"));
    QApplication::sendEvent(p->txtAddPName, &umlaut);
    EXPECT_EQ(p->txtAddPName->text(), "My Server u");
    ASSERT_EQ(w.world.dialogs.shown().size(), 1u);
    EXPECT_TRUE(w.world.dialogs.shown().front().text.contains(QString::fromUtf8("\"\u00fc\"")));

    // Select all and paste over it; copy, then cut, and paste back.
    QApplication::clipboard()->setText(QStringLiteral("Pasted Name"));
    QTest::keyClick(p->txtAddPName, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(p->txtAddPName, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(p->txtAddPName->text(), "Pasted Name");
    QTest::keyClick(p->txtAddPName, Qt::Key_Home);
    // Home and Delete take the first letter, so "Pasted Name" becomes "asted Name"; End and
    // Backspace below then take the last and leave "asted Nam".
    QTest::keyClick(p->txtAddPName, Qt::Key_Delete);
    EXPECT_EQ(p->txtAddPName->text(), "asted Name");
    QTest::keyClick(p->txtAddPName, Qt::Key_End);
    QTest::keyClick(p->txtAddPName, Qt::Key_Backspace);
    EXPECT_EQ(p->txtAddPName->text(), "asted Nam");
    QTest::keyClick(p->txtAddPName, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(p->txtAddPName, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "asted Nam");
    QTest::keyClick(p->txtAddPName, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(p->txtAddPName->text(), "");
    QTest::keyClick(p->txtAddPName, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(p->txtAddPName->text(), "asted Nam");
    // Still the one box of the umlaut: none of the editing and clipboard keys was taken for a
    // refused character.
    EXPECT_EQ(w.world.dialogs.shown().size(), 1u);
}

TEST_F(ProfileWindowTest, AddingANameThatExistsAsksAndKeepsTheProfileSettings) {
    add(QStringLiteral("one"), QStringLiteral("1.1.1.1"), QStringLiteral("1"),
        QStringLiteral("pw1"), QStringLiteral("me"));
    const QString settings = w.at(QStringLiteral("Profiles/one/Preferences.ini"));
    // A setting changed after the profile was made, to tell apart settings that were kept from
    // settings written anew.
    platform::WriteINI(settings, QStringLiteral("Ping Settings"), QStringLiteral("PingMeterEnable"),
                       QStringLiteral("1"));
    const QByteArray file = bytesOf(w.at(QStringLiteral("Profiles/one.ini")));

    w.world.dialogs.clearShown();
    // The answer is set before the click because the question comes up, and is answered, inside
    // the click itself.
    w.world.dialogs.answerMessage(MsgAnswer::No);
    add(QStringLiteral("one"), QStringLiteral("2.2.2.2"), QStringLiteral("2"),
        QStringLiteral("pw2"), QStringLiteral("you"));
    ASSERT_EQ(w.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(w.world.dialogs.shown().front().buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(bytesOf(w.at(QStringLiteral("Profiles/one.ini"))), file);
    EXPECT_EQ(p->txtAddIP->text(), "2.2.2.2");

    w.world.dialogs.answerMessage(MsgAnswer::Yes);
    p->cmdAddAdd->click();
    EXPECT_EQ(p->files().read(QStringLiteral("one")),
              (base::ServerProfile{"2.2.2.2", "2", "pw2", "you"}));
    EXPECT_EQ(platform::ReadINI(settings, QStringLiteral("Ping Settings"),
                                QStringLiteral("PingMeterEnable")),
              "1");
    // Overwriting must not list the name a second time.
    EXPECT_EQ(listed(), (QStringList{"srv", "one"}));
}

// The program folder moved to a computer without its key file: the admin is told once, with the
// key file and why, and a Save that did not touch the password keeps its sealed value.
TEST(ProfileWindowKey, APasswordThatDoesNotOpenIsSaidOnceAndKeptThroughASave) {
    // Built without the fixture, because srv.ini must hold a password sealed elsewhere before the
    // window starts, where the fixture would write one in clear.
    ProfileWorld w;
    w.listAtStart();
    QTemporaryDir elsewhere;
    // A second store with its key in another folder plays the old computer. The store of this
    // world looks for its own key file, finds none and so cannot open what this one sealed.
    platform::KeyFileSecretStore before(elsewhere.path());
    ASSERT_TRUE(base::ProfileFiles(w.world.services.folder, before)
                    .write(QStringLiteral("srv"), {"10.0.0.9", "28960", "s3cret", "Boss"}));
    const QString file = w.at(QStringLiteral("Profiles/srv.ini"));
    // ReadINI gives the stored text as it stands, still sealed, for comparison after the Save.
    const QString sealed = platform::ReadINI(file, QStringLiteral("srv"), QStringLiteral("Rcon"));
    frmProfiles* p = w.start();
    ASSERT_NE(p, nullptr);
    w.world.dialogs.clearShown();

    p->lstProfiles->setCurrentRow(0);
    p->lstProfiles_Click();
    ASSERT_EQ(w.world.dialogs.messages().size(), 1);
    const QString told = w.world.dialogs.messages()[0];
    EXPECT_TRUE(told.contains(w.secrets.keyFile())) << told.toStdString();
    EXPECT_TRUE(told.contains("missing")) << told.toStdString();

    // Calls the tab handler directly and adds the third tab by hand, so the test needs no virtual
    // time to pass. Index 1 is Add and index 2 is Edit.
    p->ts1_Click(1);
    p->ts1->addTab(QStringLiteral("Edit"));
    p->ts1_Click(2);
    // The field is empty because the password could not be opened, not because there is none. Save
    // therefore has to treat an untouched empty field as "keep the stored value", or it would wipe
    // the password.
    EXPECT_EQ(p->txtEditRcon->text(), "");
    EXPECT_EQ(w.world.dialogs.messages().size(), 1);
    p->txtEditIP->setText(QStringLiteral("10.0.0.10"));
    p->cmdEditEdit->click();
    EXPECT_EQ(w.world.dialogs.messages().size(), 1);
    EXPECT_EQ(platform::ReadINI(file, QStringLiteral("srv"), QStringLiteral("IP")), "10.0.0.10");
    EXPECT_EQ(platform::ReadINI(file, QStringLiteral("srv"), QStringLiteral("Rcon")), sealed);
    // As nothing had to be sealed, the Save made no new key file either.
    EXPECT_FALSE(QFileInfo::exists(w.secrets.keyFile()));
    // The old key still opens the value, so putting the key file back would bring the password
    // back.
    EXPECT_EQ(base::ProfileFiles(w.world.services.folder, before).read("srv").rcon, "s3cret");
}

TEST_F(ProfileWindowTest, EditShowsTheProfileAndSaveSealsWhatOlderFilesHeldInClear) {
    // The two tabs at the start are Profiles and Add.
    EXPECT_EQ(p->ts1->count(), 2);
    w.world.run(100);
    EXPECT_EQ(p->ts1->count(), 2);  // no selection yet, no Edit tab
    EXPECT_FALSE(p->txtIP->isVisible());

    select(QStringLiteral("srv"));
    EXPECT_TRUE(p->txtIP->isVisible());
    EXPECT_EQ(p->txtIP->text(), "10.0.0.9");
    EXPECT_EQ(p->txtPort->text(), "28960");
    EXPECT_EQ(p->txtName->text(), "Boss");
    // Selecting does not add the Edit tab by itself; the next 100 ms check does.
    w.world.run(100);
    ASSERT_EQ(p->ts1->count(), 3);

    clickTab(QStringLiteral("Edit"));
    EXPECT_TRUE(p->frameEdit->isVisible());
    EXPECT_FALSE(p->frameProfiles->isVisible());
    EXPECT_EQ(p->txtEditPName->text(), "srv");
    // The field holds the real password and masks it on screen through its echo mode.
    EXPECT_EQ(p->txtEditRcon->text(), "oldplain");
    EXPECT_EQ(p->txtEditRcon->echoMode(), QLineEdit::Password);

    p->txtEditIP->setText(QStringLiteral("10.0.0.10"));
    p->cmdEditEdit->click();
    // read() opens the sealed value again, so the profile reads the same while its file no longer
    // holds the password in clear.
    EXPECT_EQ(p->files().read(QStringLiteral("srv")),
              (base::ServerProfile{"10.0.0.10", "28960", "oldplain", "Boss"}));
    EXPECT_FALSE(w.allBytes().contains("oldplain"));
    for (QLineEdit* f :
         {p->txtEditPName, p->txtEditIP, p->txtEditPort, p->txtEditRcon, p->txtEditName})
        EXPECT_EQ(f->text(), QString()) << f->objectName().toStdString();

    // A second Save has no profile on the page: refused rather than written under no name.
    p->cmdEditEdit->click();
    EXPECT_EQ(w.world.dialogs.messages(),
              QStringList{"Select the profile you want to edit then click Edit."});
    // The path that a Save with an empty profile name would have written.
    EXPECT_FALSE(QFile::exists(w.at(QStringLiteral("Profiles/.ini"))));
}

TEST_F(ProfileWindowTest, ProfileChosenFromAnOlderFileHasItsPasswordSealed) {
    const QByteArray before = bytesOf(w.at(QStringLiteral("Profiles/srv.ini")));
    select(QStringLiteral("srv"));
    p->cmdOK->click();
    ASSERT_NE(w.main(), nullptr);
    EXPECT_EQ(w.main()->txtServerRCON->text(), "oldplain");
    EXPECT_TRUE(w.world.dialogs.shown().empty());
    // Only the password's line changed.
    const QByteArray after = bytesOf(w.at(QStringLiteral("Profiles/srv.ini")));
    const QString sealed = platform::ReadINI(w.at(QStringLiteral("Profiles/srv.ini")),
                                             QStringLiteral("srv"), QStringLiteral("Rcon"));
    ASSERT_TRUE(sealed.startsWith(QLatin1String("enc1:")));
    // The expected file is built from the old bytes with just the password swapped, so a changed
    // line end, key order or other value would fail the comparison.
    EXPECT_EQ(after, QByteArray(before).replace("Rcon=oldplain", "Rcon=" + sealed.toLatin1()));
    EXPECT_FALSE(w.allBytes().contains("oldplain"));
}

TEST_F(ProfileWindowTest, AnOlderPasswordThatCannotBeSealedIsReportedOnce) {
    // Too long for the sealed form to read back whole.
    const QByteArray tooLong(w.secrets.maxPlainLength() + 1, 'p');
    const QByteArray file = "[long]\r\nIP=1.2.3.4\r\nRcon=" + tooLong + "\r\n";
    putFile(w.at(QStringLiteral("Profiles/long.ini")), file);
    // The file was written after the window had loaded, so the list has to be read again before it
    // can be selected.
    p->LoadingProfiles();
    select(QStringLiteral("long"));
    ASSERT_EQ(w.world.dialogs.shown().size(), 1u);
    EXPECT_TRUE(w.world.dialogs.shown().front().text.contains("\"long\""));
    // Going to another profile and back must not bring the box again, and the file keeps its
    // bytes.
    select(QStringLiteral("srv"));
    select(QStringLiteral("long"));
    EXPECT_EQ(w.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(bytesOf(w.at(QStringLiteral("Profiles/long.ini"))), file);
}

// With a key file that opens none of the kept passwords (one put back from another backup), No
// at the key's question is the admin's answer: Add and Save write nothing and keep what was
// typed, with no box of their own after it. A key that cannot be used at all is a failure, said
// in one box of the button's own.
TEST_F(ProfileWindowTest, NoAtTheKeyQuestionIsTheAnswerAndAKeyThatFailsTheOneBox) {
    base::CheckKeyBeforeSealing(w.world.services);
    // Puts one password under the real key, so that a foreign key has something it fails to open.
    add(QStringLiteral("Kept"), QStringLiteral("10.0.0.5"), QStringLiteral("28960"),
        QStringLiteral("k3pt"), QStringLiteral("Boss"));
    ASSERT_TRUE(w.world.dialogs.shown().empty());
    const QString keyFile = w.secrets.keyFile();
    const QString kept = w.at(QStringLiteral("Profiles/Kept.ini"));
    const QByteArray keptBytes = bytesOf(kept);
    // A key of the right length but with other content: it can be used, yet opens nothing that was
    // kept. The "short" key in the cases below cannot be used at all.
    const QByteArray otherKey(platform::KeyFileSecretStore::kKeyBytes, 'w');

    // Both buttons meet both kinds of key. The title tells who speaks: "Stored passwords" is the
    // key's question, the other two are the button's own failure box.
    const struct {
        const char* name;
        QByteArray key;
        bool save;  // the Edit page's Save on "Kept", else Add of "New"
        bool asked;
        const char* title;
    } cases[] = {
        {"No on Add", otherKey, false, true, "Stored passwords"},
        {"No on Save", otherKey, true, true, "Stored passwords"},
        {"Add, key damaged", "short", false, false, "Adding error!"},
        {"Save, key damaged", "short", true, false, "Saving error!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The key file is written anew for each case, after the window has already used the real
        // key, so the change must be noticed while the program runs.
        putFile(keyFile, c.key);
        w.world.dialogs.clearShown();
        if (c.asked)
            w.world.dialogs.answerMessage(MsgAnswer::No);
        QLineEdit* rcon = c.save ? p->txtEditRcon : p->txtAddRcon;
        if (c.save) {
            // The Edit page is filled directly, without a selection or its tab, so Save has a name
            // and a new password to seal.
            p->txtEditPName->setText(QStringLiteral("Kept"));
            p->txtEditIP->setText(QStringLiteral("10.0.0.6"));
            p->txtEditRcon->setText(QStringLiteral("n3w"));
            p->cmdEditEdit->click();
        } else {
            add(QStringLiteral("New"), QStringLiteral("10.0.0.6"), QStringLiteral("28960"),
                QStringLiteral("n3w"), QStringLiteral("Boss"));
        }

        // Exactly one box: after No, a second one from the button would fail here, and the message
        // lists the texts of whatever was shown.
        ASSERT_EQ(w.world.dialogs.shown().size(), 1u)
            << w.world.dialogs.messages().join(QStringLiteral(" | ")).toStdString();
        const auto& box = w.world.dialogs.shown().front();
        EXPECT_EQ(box.title, c.title);
        if (c.asked) {
            EXPECT_EQ(box.buttons, platform::MsgButtons::YesNo);
            EXPECT_TRUE(box.text.contains("add or save again")) << box.text.toStdString();
        } else {
            EXPECT_EQ(box.icon, platform::MsgIcon::Critical);
            EXPECT_TRUE(box.text.contains("could not be protected")) << box.text.toStdString();
        }
        EXPECT_EQ(rcon->text(), "n3w");
        EXPECT_EQ(bytesOf(kept), keptBytes);
        EXPECT_FALSE(QFileInfo::exists(w.at(QStringLiteral("Profiles/New.ini"))));
        // The key file must stay as it was put there; making a fresh key in its place would shut
        // out the passwords sealed with the old one.
        EXPECT_EQ(bytesOf(keyFile), c.key);
    }
}

TEST_F(ProfileWindowTest, PagesFollowTheTabsAndEditWantsASelection) {
    clickTab(QStringLiteral("Add"));
    EXPECT_TRUE(p->frameAdd->isVisible());
    EXPECT_FALSE(p->frameProfiles->isVisible());
    clickTab(QStringLiteral("Profiles"));
    EXPECT_TRUE(p->frameProfiles->isVisible());

    select(QStringLiteral("srv"));
    // Lets the tab check add the Edit tab while srv is still selected.
    w.world.run(100);
    p->cmdRemove->click();
    // The Edit tab stays after the selection is gone; it now only tells what to do.
    ASSERT_EQ(p->ts1->count(), 3);
    // Drops the box of the delete, so that the one counted next comes from the Edit tab.
    w.world.dialogs.clearShown();
    clickTab(QStringLiteral("Edit"));
    ASSERT_EQ(w.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(w.world.dialogs.shown().front().text,
              "Select the profile you want to edit then click Edit.");
    EXPECT_EQ(w.world.dialogs.shown().front().title, "Selecting error!");
    EXPECT_EQ(w.world.dialogs.shown().front().icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(p->frameProfiles->isVisible());
    EXPECT_FALSE(p->frameEdit->isVisible());
}

TEST_F(ProfileWindowTest, PagesFollowTheTabsChangedFromTheKeyboard) {
    // In Qt a widget gets the keyboard focus only in the active window, so this has to come before
    // setFocus.
    QApplication::setActiveWindow(p);
    p->ts1->setFocus();
    QTest::keyClick(p->ts1, Qt::Key_Right);
    EXPECT_EQ(p->ts1->currentIndex(), 1);
    EXPECT_TRUE(p->frameAdd->isVisible());
    EXPECT_FALSE(p->frameProfiles->isVisible());

    // The selection is made while the Add page is in front, and the tab check takes it up there
    // too; the current tab stays at index 1.
    select(QStringLiteral("srv"));
    w.world.run(100);
    ASSERT_EQ(p->ts1->count(), 3);
    p->ts1->setFocus();
    QTest::keyClick(p->ts1, Qt::Key_Right);
    EXPECT_TRUE(p->frameEdit->isVisible());
    EXPECT_EQ(p->txtEditIP->text(), "10.0.0.9");
    // From Edit at index 2 two steps left lead over Add to Profiles at index 0.
    QTest::keyClick(p->ts1, Qt::Key_Left);
    QTest::keyClick(p->ts1, Qt::Key_Left);
    EXPECT_TRUE(p->frameProfiles->isVisible());
    EXPECT_FALSE(p->frameEdit->isVisible());

    // Edit without a selection tells once what to do, and the page stays with its tab.
    p->lstProfiles->clearSelection();
    w.world.dialogs.clearShown();
    p->ts1->setFocus();
    // The first step reaches Add at index 1. The second asks for Edit at index 2, is refused and
    // goes back to 1. One box shows that this move back does not set off a second refusal.
    QTest::keyClick(p->ts1, Qt::Key_Right);
    QTest::keyClick(p->ts1, Qt::Key_Right);
    EXPECT_EQ(w.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(p->ts1->currentIndex(), 1);
    EXPECT_TRUE(p->frameAdd->isVisible());
    EXPECT_FALSE(p->frameEdit->isVisible());
}

TEST_F(ProfileWindowTest, DeleteTakesTheProfileAndReportsInTheStatusText) {
    putFile(w.at(QStringLiteral("Profiles/two.ini")), "[two]\r\nIP=x\r\n");
    p->LoadingProfiles();
    ASSERT_EQ(listed(), (QStringList{"srv", "two"}));

    // No keeps the profile and says nothing more.
    select(QStringLiteral("srv"));
    w.world.dialogs.answerMessage(MsgAnswer::No);
    p->cmdRemove->click();
    ASSERT_EQ(w.world.dialogs.shown().size(), 1u);
    EXPECT_EQ(w.world.dialogs.shown().front().text, "Delete the profile \"srv\"?");
    EXPECT_EQ(w.world.dialogs.shown().front().buttons, platform::MsgButtons::YesNo);
    EXPECT_TRUE(QFile::exists(w.at(QStringLiteral("Profiles/srv.ini"))));
    EXPECT_EQ(listed(), (QStringList{"srv", "two"}));
    EXPECT_EQ(p->lblDelError->text(), QString());
    w.world.dialogs.clearShown();

    // Yes deletes it.
    w.world.dialogs.answerMessage(MsgAnswer::Yes);
    // No new selection is needed: after No, srv is still selected, so this click asks about it
    // again.
    p->cmdRemove->click();
    EXPECT_FALSE(QFile::exists(w.at(QStringLiteral("Profiles/srv.ini"))));
    EXPECT_EQ(listed(), QStringList{"two"});
    EXPECT_EQ(p->selectedProfile(), QString());
    EXPECT_EQ(p->lblDelError->text(), "Profile deleted");
    // The status text clears itself after 3000 ms of virtual time.
    w.world.run(3000);
    EXPECT_EQ(p->lblDelError->text(), QString());

    // Nothing selected: the box, then the status text for one period of the timer.
    w.world.dialogs.clearShown();
    p->cmdRemove->click();
    EXPECT_EQ(w.world.dialogs.messages(),
              QStringList{"Select the profile you want to delete then click Delete."});
    EXPECT_EQ(p->lblDelError->text(), "Error deleting profile");
    w.world.run(3000);
    EXPECT_EQ(p->lblDelError->text(), QString());

    // A profile file that cannot be deleted (gone behind the window's back) stays listed.
    ASSERT_TRUE(QFile::remove(w.at(QStringLiteral("Profiles/two.ini"))));
    select(QStringLiteral("two"));
    p->cmdRemove->click();
    EXPECT_EQ(p->lblDelError->text(), "Error deleting profile");
    EXPECT_EQ(listed(), QStringList{"two"});
}

TEST_F(ProfileWindowTest, PastedAddressAndPortAreSplitOnce) {
    // "h:1:2" gives host h and port 1, and the third part is dropped. "host:" has no port to give,
    // so the port field keeps what it had, as it does for an address without a colon.
    const struct {
        const char* pasted;
        const char* ip;
        const char* port;
    } cases[] = {
        {"1.2.3.4:28960", "1.2.3.4", "28960"},
        {"host:", "host", "keep"},
        {"h:1:2", "h", "1"},
        {"10.0.0.1", "10.0.0.1", "keep"},
    };
    for (const auto& c : cases) {
        // A new world for each case, because a window splits once and is then done.
        ProfileWorld fresh;
        fresh.listAtStart();
        putFile(fresh.at(QStringLiteral("Profiles/srv.ini")), kSrvFile);
        frmProfiles* window = fresh.start();
        // A marker that shows whether the splitter touched the port field.
        window->txtAddPort->setText(QStringLiteral("keep"));
        window->txtAddIP->setText(QLatin1String(c.pasted));
        fresh.world.run(100);
        EXPECT_EQ(window->txtAddIP->text(), c.ip) << c.pasted;
        EXPECT_EQ(window->txtAddPort->text(), c.port) << c.pasted;
        // It splits only once: later text stays as it is.
        window->txtAddIP->setText(QStringLiteral("5.6.7.8:1"));
        fresh.world.run(200);
        EXPECT_EQ(window->txtAddIP->text(), "5.6.7.8:1") << c.pasted;
    }
}

TEST_F(ProfileWindowTest, ChosenProfileFillsTheMainWindowAndConnectOnSelectFollowsTheSetting) {
    // Of the stored values, 1 connects and the other numbers, 0 and 2, do not. A missing, empty or
    // non-numeric value falls back to connecting.
    const struct {
        const char* stored;  // nullptr: the key is missing
        bool connects;
    } cases[] = {{"1", true},   {"0", false}, {"", true},
                 {"abc", true}, {"2", false}, {nullptr, true}};
    for (const auto& c : cases) {
        const char* label = c.stored ? c.stored : "(missing)";
        ProfileWorld fresh;
        fresh.listAtStart();
        platform::WriteINI(fresh.world.prefs(), QStringLiteral("Settings"),
                           QStringLiteral("ConnectOnSelect"), QStringLiteral("1"));
        // To test a missing key the whole settings file is replaced, since setPref could at most
        // store an empty value. The two start settings are written again so that the start still
        // leads to the list.
        if (c.stored)
            fresh.world.setPref(QStringLiteral("Settings"), QStringLiteral("ConnectOnSelect"),
                                QLatin1String(c.stored));
        else
            putFile(fresh.world.prefs(), QByteArray("[Settings]\r\nVersion=9.1\r\n"
                                                    "FirstTimeStartup=0\r\n"));
        putFile(fresh.at(QStringLiteral("Profiles/srv.ini")), kSrvFile);
        // p is pointed at the new window because select() works on p; it is reset at the end of
        // the round, before the window's world goes away.
        p = fresh.start();
        ASSERT_NE(p, nullptr);
        select(QStringLiteral("srv"));

        p->cmdOK->click();
        core::frmMain* main = fresh.main();
        ASSERT_NE(main, nullptr) << label;
        EXPECT_TRUE(main->isVisible()) << label;
        EXPECT_FALSE(p->isVisible()) << label;
        EXPECT_EQ(main->txtServerIP->text(), "10.0.0.9") << label;
        EXPECT_EQ(main->txtServerPORT->text(), "28960") << label;
        EXPECT_EQ(main->txtServerRCON->text(), "oldplain") << label;
        EXPECT_EQ(main->txtServerNAME->text(), "Boss") << label;
        // The blank at the end belongs to the panel's text.
        EXPECT_EQ(main->sb1->panelText(5), "Profile: srv ") << label;
        EXPECT_EQ(main->CurrentProfile(), "srv") << label;
        EXPECT_EQ(main->tmrCOS.enabled(), c.connects) << label;

        // The connect hook: when tmrCOS presses Connect, on virtual time.
        std::int64_t pressedAt = -1;
        const std::int64_t chosenAt = fresh.world.clock.nowMs();
        // Takes the place of the real connect and notes the time. It stops the timer so that a
        // later tick cannot overwrite the first time.
        main->tmrCOS.setOnTick([&] {
            pressedAt = fresh.world.clock.nowMs();
            main->tmrCOS.setEnabled(false);
        });
        fresh.world.run(1000);
        // The tick is due 300 ms after OK: chosen at 5000, it comes at 5300. Without connecting,
        // the value stays -1 through the whole 1000 ms.
        EXPECT_EQ(pressedAt, c.connects ? chosenAt + 300 : -1) << label;
        p = nullptr;
    }
}

// The list hides after OK and stays loaded: its two 100 ms checks serve only its own display, so
// they rest while it is hidden and go on when File > Profiles List shows it again.
TEST_F(ProfileWindowTest, TimersRunWhileShownAndRestWhileHidden) {
    ASSERT_TRUE(p->isVisible());
    EXPECT_TRUE(p->tmrCheckTabs.enabled());
    EXPECT_TRUE(p->tmrIPPORT.enabled());
    select(QStringLiteral("srv"));
    w.world.run(100);
    EXPECT_EQ(p->ts1->count(), 3);

    p->cmdOK->click();
    ASSERT_FALSE(p->isVisible());
    EXPECT_FALSE(p->tmrCheckTabs.enabled());
    EXPECT_FALSE(p->tmrIPPORT.enabled());
    // Nothing the checks would act on changes while the window is hidden.
    p->txtAddIP->setText(QStringLiteral("9.9.9.9:1"));
    // Fifty check periods go by, yet the address keeps its colon because the timers rest.
    w.world.run(5000);
    EXPECT_EQ(p->txtAddIP->text(), "9.9.9.9:1");

    // File > Profiles List.
    p->BackToList();
    ASSERT_TRUE(p->isVisible());
    EXPECT_TRUE(p->tmrCheckTabs.enabled());
    w.world.run(100);
    EXPECT_EQ(p->txtAddIP->text(), "9.9.9.9");
    // The splitter switched itself off; hiding and showing leaves it off.
    EXPECT_FALSE(p->tmrIPPORT.enabled());
    // Showing the window must not simply start both timers: the tab check goes on, while a
    // splitter that has done its work stays off.
    p->hide();
    p->show();
    EXPECT_FALSE(p->tmrIPPORT.enabled());
    EXPECT_TRUE(p->tmrCheckTabs.enabled());
}

TEST_F(ProfileWindowTest, OkWithoutASelectionOnlyTellsWhatToDo) {
    p->cmdOK->click();
    EXPECT_EQ(w.world.dialogs.messages(),
              QStringList{"Select the profile you want to load then click OK."});
    // The main window is not even loaded before a profile is chosen or skipped.
    EXPECT_EQ(w.main(), nullptr);
    EXPECT_TRUE(p->isVisible());
}

TEST_F(ProfileWindowTest, StartWithoutProfileLeavesNoCurrentProfileAndTheFieldsAsTheyWere) {
    select(QStringLiteral("srv"));
    // Keeps the connect timer out of this test, which is about the fields and the current profile.
    w.world.setPref(QStringLiteral("Settings"), QStringLiteral("ConnectOnSelect"),
                    QStringLiteral("0"));
    p->cmdOK->click();
    core::frmMain* main = w.main();
    ASSERT_NE(main, nullptr);

    p->BackToList();
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(main->isVisible());
    p->cmdNoProfile->click();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(main->sb1->panelText(5), "Profile: none ");
    EXPECT_EQ(main->CurrentProfile(), QString());
    // Starting without a profile clears the current profile but leaves the address that srv had
    // filled in.
    EXPECT_EQ(main->txtServerIP->text(), "10.0.0.9");
}

TEST_F(ProfileWindowTest, CloseEndsTheProgram) {
    p->cmdClose->click();
    EXPECT_EQ(w.quits, 1);
    // The window is unloaded as well as the program ended, so p must not be used after this click.
    EXPECT_EQ(w.profiles(), nullptr);
}

}  // namespace
