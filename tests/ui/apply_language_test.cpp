// The caption pass: which controls take their captions from the language file, and when.
#include "lang/language_fixture.h"

#include "platform/services.h"
#include "ui/apply_language.h"
#include "ui/form.h"
#include "ui/forms.h"
#include "ui/mnemonics.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Hands the object back, so that a member can be created and named in its own initializer. The
// object name is the key by which the language file finds the control.
template <typename T>
T* named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// A window with one control of every kind the pass translates, and some it must leave alone.
struct TestWindow : QWidget {
    // Members are initialized in the order they are declared, and later ones use earlier ones as
    // parents: the menu needs the bar, the check box its frame, the label its page. The parents
    // delete them, so the plain pointers need no cleanup.
    QMenuBar* menuBar = new QMenuBar(this);
    QMenu* mnuFile = named(menuBar->addMenu(QStringLiteral("File")), "mnuFile");
    QAction* mnuFileOpen = named(mnuFile->addAction(QStringLiteral("Open")), "mnuFileOpen");
    QAction* mnuFileSep1 = named(mnuFile->addSeparator(), "mnuFileSep1");
    QAction* mnuFileSep2 = named(mnuFile->addSeparator(), "mnuFileSep2");
    QAction* mnuFileExit = named(mnuFile->addAction(QStringLiteral("Exit")), "mnuFileExit");
    QLabel* lblName = named(new QLabel(QStringLiteral("Name:"), this), "lblName");
    QLabel* imgLogo = named(new QLabel(this), "imgLogo");
    QPushButton* cmdOK = named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    QGroupBox* frameOptions = named(new QGroupBox(QStringLiteral("Options"), this), "frameOptions");
    QCheckBox* chkAuto = named(new QCheckBox(QStringLiteral("Auto"), frameOptions), "chkAuto");
    QRadioButton* optFast =
        named(new QRadioButton(QStringLiteral("Fast"), frameOptions), "optFast");
    QLineEdit* txtName = named(new QLineEdit(QStringLiteral("typed"), this), "txtName");
    QTabWidget* tabPages = named(new QTabWidget(this), "tabPages");
    // Without a parent until addTab() in the constructor puts it into the tab widget, which owns
    // it from then on.
    QWidget* pageOne = named(new QWidget, "pageOne");
    QLabel* lblOnPage = named(new QLabel(QStringLiteral("On a page"), pageOne), "lblOnPage");

    TestWindow() {
        setObjectName(QStringLiteral("frmTest"));
        // QLabel drops its picture when it is given a text, so a picture still there after the
        // pass proves that the label was left alone.
        QPixmap picture(8, 8);
        picture.fill(Qt::red);
        imgLogo->setPixmap(picture);
        // The clear button brings an action that Qt names itself; the language file below has a
        // key for it, to show that the pass does not touch it.
        txtName->setClearButtonEnabled(true);
        tabPages->addTab(pageOne, QStringLiteral("Page one"));
    }

    // The captions of the translated kinds, in one line, to compare whole windows.
    QString captions() const {
        // The separators, the text field and the tab captions are not in this line; tests that
        // care about them check them one by one.
        return QStringList{mnuFile->title(), mnuFileOpen->text(), mnuFileExit->text(),
                           lblName->text(),  cmdOK->text(),       frameOptions->title(),
                           chkAuto->text(),  optFast->text(),     lblOnPage->text()}
            .join(u'|');
    }
};

// What captions() gives before a pass has changed anything, in the same order.
const QString kDesignCaptions =
    QStringLiteral("File|Open|Exit|Name:|OK|Options|Auto|Fast|On a page");

// A single byte stands for each letter outside ASCII, as D6 for Ö; the literal is split there
// because the f that follows is a hex digit. The file also holds keys that must have no effect:
// for the picture, the text field, the tab widget and parts of Qt's own widgets, and a second
// cmdOK in another window's section. It has no key for mnuFileSep2, which the separator test
// relies on.
const QByteArray kGerman =
    "[frmTest]\r\n"
    "mnuFile=&Datei\r\n"
    "mnuFileOpen=\xd6"
    "ffnen\r\n"
    "mnuFileSep1=-\r\n"
    "mnuFileExit=Beenden\r\n"
    "lblName=Name <b>fett</b>:\r\n"
    "imgLogo=should not be set\r\n"
    "cmdOK=Gut\r\n"
    "frameOptions=Optionen\r\n"
    "chkAuto=Automatisch\r\n"
    "optFast=Schnell\r\n"
    "txtName=should not be set\r\n"
    "tabPages=should not be set\r\n"
    "ScrollLeftButton=should not be set\r\n"
    "_q_qlineeditclearaction=-\r\n"
    "lblOnPage=Auf einer Seite\r\n"
    "[frmOther]\r\n"
    "cmdOK=wrong section\r\n";

// Googletest builds this anew for each test, so every window starts with its design captions.
class ApplyLanguageTest : public ::testing::Test {
protected:
    LanguageFixture fixture;
    TestWindow window;
};

TEST_F(ApplyLanguageTest, BuiltInLanguagesKeepTheDesignCaptionsAndReadNoFile) {
    // A file named English.ini would change the captions if it were read.
    fixture.writeLanguageFile(QStringLiteral("English"), kGerman);
    struct Case {
        const char* name;
        std::optional<QString> language;
    };
    // No key at all and a key with an empty value are separate cases. All three share one window,
    // which works because none of them may change a caption.
    const Case cases[] = {{"missing key", std::nullopt},
                          {"empty", QString()},
                          {"English", QStringLiteral("English")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture.chooseLanguage(c.language);
        ui::ApplyLanguage(&window, fixture.folder());
        EXPECT_EQ(window.captions(), kDesignCaptions);
        EXPECT_TRUE(window.mnuFileSep1->isSeparator());
    }
}

TEST_F(ApplyLanguageTest, ALanguageFileSetsTheCaptionsOfTheTranslatedKindsOnly) {
    fixture.chooseLanguage(QStringLiteral("Deutsch"));
    fixture.writeLanguageFile(QStringLiteral("Deutsch"), kGerman);
    ui::ApplyLanguage(&window, fixture.folder());

    // The file has no "&" in the captions for Open and Exit; the pass adds one to each of these
    // menu items, while "&Datei" keeps its own. The label, the buttons and the frame get their
    // texts as written. "Gut" also shows that cmdOK was read from this window's section and not
    // from [frmOther].
    EXPECT_EQ(window.captions(), QString::fromUtf8("&Datei|&Öffnen|&Beenden|Name <b>fett</b>:|Gut|"
                                                   "Optionen|Automatisch|Schnell|Auf einer Seite"));
    // The caption is plain text, as everything read from a file.
    EXPECT_EQ(window.lblName->textFormat(), Qt::PlainText);
    EXPECT_EQ(window.txtName->text(), QStringLiteral("typed"));
    EXPECT_EQ(window.tabPages->tabText(0), QStringLiteral("Page one"));
    // Qt names some parts of its own widgets; they are no controls of the window.
    const auto* scroll =
        window.tabPages->findChild<QToolButton*>(QStringLiteral("ScrollLeftButton"));
    // Without this check a part that Qt names otherwise would end in a null pointer on the next
    // line.
    ASSERT_NE(scroll, nullptr);
    EXPECT_NE(scroll->text(), QStringLiteral("should not be set"));
    const auto* clear =
        window.txtName->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"));
    ASSERT_NE(clear, nullptr);
    // The file gives this action a "-", which would have made it a separator if the pass had taken
    // it for a menu line.
    EXPECT_FALSE(clear->isSeparator());
    EXPECT_FALSE(window.imgLogo->pixmap().isNull());
}

TEST_F(ApplyLanguageTest, AKeyMissingFromTheFileGivesAnEmptyCaption) {
    fixture.chooseLanguage(QStringLiteral("Deutsch"));
    QByteArray lacking = kGerman;
    // Takes out the whole line, so the key is missing and not merely empty.
    lacking.replace("cmdOK=Gut\r\n", "");
    fixture.writeLanguageFile(QStringLiteral("Deutsch"), lacking);
    ui::ApplyLanguage(&window, fixture.folder());

    // The design caption "OK" is no fallback: once a language file is in use, a missing key
    // empties the control, while its neighbours still get theirs.
    EXPECT_EQ(window.cmdOK->text(), QString());
    EXPECT_EQ(window.frameOptions->title(), QStringLiteral("Optionen"));
}

TEST_F(ApplyLanguageTest, EnglishInLowerCaseIsALanguageAndWithoutItsFileEveryCaptionEmpties) {
    // Only the exact spelling "English" is built in. This one counts as a language with a file,
    // and as none was written, every key is missing.
    fixture.chooseLanguage(QStringLiteral("english"));
    ui::ApplyLanguage(&window, fixture.folder());

    // Nine empty captions joined by eight bars.
    EXPECT_EQ(window.captions(), QStringLiteral("||||||||"));
    // The text field is not part of the pass, so what the user typed survives even when every
    // caption empties.
    EXPECT_EQ(window.txtName->text(), QStringLiteral("typed"));
}

TEST_F(ApplyLanguageTest, OnlyADashKeepsAMenuLineASeparator) {
    fixture.chooseLanguage(QStringLiteral("Deutsch"));
    QByteArray text = kGerman;
    // Exit captioned "-" becomes a separator as well.
    text.replace("mnuFileExit=Beenden", "mnuFileExit=-");
    fixture.writeLanguageFile(QStringLiteral("Deutsch"), text);
    ui::ApplyLanguage(&window, fixture.folder());

    // The file has "-" for this line, so it stays a separator.
    EXPECT_TRUE(window.mnuFileSep1->isSeparator());
    // With no key in the file this line gets an empty caption like any other control, and so turns
    // from a separator into an ordinary, blank menu item.
    EXPECT_FALSE(window.mnuFileSep2->isSeparator());
    EXPECT_EQ(window.mnuFileSep2->text(), QString());
    EXPECT_TRUE(window.mnuFileExit->isSeparator());
    EXPECT_FALSE(window.mnuFileOpen->isSeparator());
}

TEST_F(ApplyLanguageTest, ThePassReadsTheFileOnce) {
    fixture.chooseLanguage(QStringLiteral("Deutsch"));
    fixture.writeLanguageFile(QStringLiteral("Deutsch"), kGerman);
    // The first menu item to change rewrites the file; a pass that read the file again for the
    // later controls would show the rewritten texts.
    bool rewritten = false;
    // The signal comes from within the pass, when Open gets its caption and Exit is still to come.
    // The flag is set before the file is written, so later changes of the same item do not write
    // it again.
    QObject::connect(window.mnuFileOpen, &QAction::changed, &window, [&] {
        if (rewritten)
            return;
        rewritten = true;
        QByteArray other = kGerman;
        other.replace("mnuFileExit=Beenden", "mnuFileExit=Rewritten");
        fixture.writeLanguageFile(QStringLiteral("Deutsch"), other);
    });
    ui::ApplyLanguage(&window, fixture.folder());

    // If the signal had never come, the file would be unchanged and the check below would pass
    // without proving anything.
    ASSERT_TRUE(rewritten);
    // ShownCaption() is used because the pass puts a mnemonic "&" into the menu caption, which is
    // not in the file's text.
    EXPECT_EQ(ui::ShownCaption(window.mnuFileExit->text()), QStringLiteral("Beenden"));
}

// A window loaded through the registry takes the folder of its services.
TEST(ApplyLanguageFormTest, AFormIsTranslatedFromTheFolderOfItsServices) {
    LanguageFixture fixture;
    fixture.chooseLanguage(QStringLiteral("Deutsch"));
    fixture.writeLanguageFile(QStringLiteral("Deutsch"),
                              "[frmSmall]\r\ncmdClose=Schlie\xdf"
                              "en\r\n");
    platform::Services services;
    // The folder is the only part of the services filled in here; it is where the pass finds both
    // the chosen language and its file.
    services.folder = fixture.folder();
    ui::Forms forms(services);
    // The form's name has to match the section [frmSmall] in the file, as the button's name has to
    // match its key.
    ui::Form form(QStringLiteral("frmSmall"), services, forms);
    auto* cmdClose = new QPushButton(QStringLiteral("Close"), &form);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    // This overload gets no folder from the caller, so a right caption can only come from the
    // form's services.
    ui::ApplyLanguage(form);

    // The byte DF in the file has become ß; were it read as UTF-8, it would not be a valid
    // character.
    EXPECT_EQ(cmdClose->text(), QString::fromUtf8("Schließen"));
}

}  // namespace
