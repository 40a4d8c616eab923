/*
 * Moves settings between the settings files and the controls of the preferences window, and keeps
 * controls that depend on each other in step while it is open. The constructor builds and connects
 * the controls; Form_Load then fills them and switches on three polling timers. An Apply passes
 * one ApplyWrites through its four steps, which collect keys and adjust the running meter and
 * timers, and commits the keys at the end. Values bound to a profile are loaded and stored only
 * when there is a profile. The default window size button works outside this path and stores its
 * two keys at once.
 */
#include "frm_preferences.h"

#include "base/helpers/list_file.h"
#include "base/join/client_arguments.h"
#include "base/profiles/secret_notice.h"
#include "catalogue/prefs.h"
#include "desktop/desktop_link.h"
#include "desktop/desktop_texts.h"
#include "desktop/ping/ping_meter.h"
#include "platform/dialogs.h"
#include "platform/ini.h"
#include "platform/process.h"
#include "platform/services.h"
#include "platform/setting_number.h"
#include "ui/apply_language.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/list_fill.h"
#include "ui/window_frame.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>

namespace desktop {

namespace {

// Also stands for an empty stored language, which LoadPreferences takes as English.
constexpr char kEnglish[] = "English";

// No control shows them; they go back as they came.
constexpr const catalogue::PrefKey* kFtpKeys[] = {
    &catalogue::keys::FtpIP, &catalogue::keys::FtpPort, &catalogue::keys::FtpUsername,
    &catalogue::keys::FtpPassword, &catalogue::keys::FtpLogsDirectory};

// The ten private-message colours, as stored: decimal text of the colour, red in the low byte.
constexpr int kPmColors[10] = {0,        255,      65280,    65535, 16711680,
                               16776960, 16711935, 16777215, 32768, 8421504};

// Takes the bytes from the low end up: 16711680 is 0xFF0000, so red and green are 0 and blue is
// 255. The masks keep each part within 0 to 255 whatever the stored number holds.
QColor colorOf(int stored) {
    return QColor(stored & 0xff, (stored >> 8) & 0xff, (stored >> 16) & 0xff);
}

// The inverse of colorOf: yellow, with red and green at 255, gives 255 | 65280 = 65535. Alpha is
// not stored.
int storedOf(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

// The stored 0, 1 and 2 are unchecked, checked and greyed; Qt numbers checked and greyed the
// other way round.
void loadCheck(QCheckBox* box, const QString& stored) {
    // A state other than 1 or 2 leaves the box unchecked. Setting PartiallyChecked also turns on
    // the box's tristate mode in Qt, which the click handler in connectHandlers uses to recognise
    // a box loaded greyed.
    switch (catalogue::CheckState(stored)) {
        case 1:
            box->setCheckState(Qt::Checked);
            break;
        case 2:
            box->setCheckState(Qt::PartiallyChecked);
            break;
        default:
            box->setCheckState(Qt::Unchecked);
    }
}

// Ticked, as every reader of the stored flag takes it: a box still greyed as loaded (a stored
// "2") is off to the readers' "1" tests, so Apply acts on it as off and stores the "2" back.
bool ticked(const QCheckBox* box) {
    return box->checkState() == Qt::Checked;
}

// "0", "1", or "2" for a box still greyed as loaded.
QString checkText(const QCheckBox* box) {
    switch (box->checkState()) {
        case Qt::Checked:
            return QStringLiteral("1");
        case Qt::PartiallyChecked:
            return QStringLiteral("2");
        default:
            return QStringLiteral("0");
    }
}

// A slider takes a stored whole number within its range; anything else keeps its position.
void loadSlider(QSlider* bar, const QString& stored) {
    // An empty or non-numeric text leaves ok false. The range test is needed because setValue
    // alone would clamp: a stored 500 on a slider that ends at 60 would move it to 60 instead of
    // leaving it where it was.
    bool ok = false;
    const int value = stored.trimmed().toInt(&ok);
    if (ok && value >= bar->minimum() && value <= bar->maximum())
        bar->setValue(value);
}

QStringList items(const QListWidget* list) {
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all.append(list->item(i)->text());
    return all;
}

}  // namespace

// The controls must exist before connectHandlers runs, since their pointers are null until
// createControls has made them. The timers get only their periods here, in milliseconds; Form_Load
// enables them.
frmPreferences::frmPreferences(platform::Services& services, ui::Forms& forms, DesktopLink& link)
    : ui::Form(QLatin1String(kName), services, forms),
      tmrGameDir(*services.clock, 100),
      tmrConsoleFunctions(*services.clock, 300),
      tmrIngameChat(*services.clock, 100),
      m_link(link) {
    setWindowTitle(QStringLiteral("Preferences"));
    ui::SetFrame(*this, {.kind = ui::WindowFrame::Kind::Dialog,
                         .titleBar = ui::WindowFrame::TitleBar::CaptionOnly,
                         .fixedDialogFrame = true,
                         .placement = ui::Placement::CentreOnOwner});
    setFont(ui::Verdana());
    createControls();
    connectHandlers();
}

void frmPreferences::connectHandlers() {
    // This signal follows the current row however it changes, by mouse, keyboard or code, so
    // showPage needs only to set the row to turn the page.
    connect(lstMenu, &QListWidget::currentRowChanged, this, [this] { lstMenu_Click(); });
    // Qt sends activated only for a choice by the user, so filling the list and clearing its
    // selection during the load does not bring up the message box.
    connect(cmbLanguage, &QComboBox::activated, this, [this] { cmbLanguage_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { ApplyPreferences(); });
    connect(cmdDefWinSize, &QPushButton::clicked, this, [this] { cmdDefWinSize_Click(); });
    // The index is captured by value, so each button keeps its own place in kPmColors; the button
    // array and the colour table must stay in the same order.
    for (int i = 0; i < 10; ++i) {
        cmdMessagesPMColor[i]->setStyleSheet(
            QStringLiteral("background-color: %1").arg(colorOf(kPmColors[i]).name()));
        connect(cmdMessagesPMColor[i], &QPushButton::clicked, this,
                [this, i] { cmdMessagesPMColor_Click(i); });
    }
    connect(cmdIngameChatBadWordsAdd, &QPushButton::clicked, this,
            [this] { cmdIngameChatBadWordsAdd_Click(); });
    connect(cmdIngameChatBadWordsRemove, &QPushButton::clicked, this,
            [this] { cmdIngameChatBadWordsRemove_Click(); });
    connect(cmdIngameChatAdvertisingAdd, &QPushButton::clicked, this,
            [this] { cmdIngameChatAdvertisingAdd_Click(); });
    connect(cmdIngameChatAdvertisingRemove, &QPushButton::clicked, this,
            [this] { cmdIngameChatAdvertisingRemove_Click(); });
    connect(cmdIngameChatFile, &QPushButton::clicked, this, [this] { cmdIngameChatFile_Click(); });
    for (int i = 0; i < int(gameRows.size()); ++i) {
        connect(gameRows[i].cmdSet, &QPushButton::clicked, this, [this, i] { cmdSetDir_Click(i); });
        connect(gameRows[i].cmdReset, &QPushButton::clicked, this,
                [this, i] { cmdResetDir_Click(i); });
        connect(gameRows[i].cmdTest, &QPushButton::clicked, this, [this, i] { cmdTest_Click(i); });
    }
    // A box loaded greyed becomes a plain on/off box once the admin clicks it.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, &QCheckBox::clicked, box, [box] {
            // Tristate is still on only until the first click after a greyed load. That click ends
            // in a tick, and with tristate off later clicks switch between on and off, so "2"
            // cannot be picked by hand.
            if (box->isTristate()) {
                box->setTristate(false);
                box->setCheckState(Qt::Checked);
            }
        });
    tmrGameDir.setOnTick([this] { tmrGameDir_Timer(); });
    tmrConsoleFunctions.setOnTick([this] { tmrConsoleFunctions_Timer(); });
    tmrIngameChat.setOnTick([this] { tmrIngameChat_Timer(); });
}

// Built anew at each call, so it goes by the profile that is current at that moment and not by the
// one the window was opened with.
catalogue::Prefs frmPreferences::prefs() {
    return catalogue::Prefs(services().folder, m_link.currentProfile(), services().secrets);
}

// The timers start after the load, so their ticks work on loaded values and not on half-filled
// controls.
void frmPreferences::Form_Load() {
    LoadPreferences();
    tmrGameDir.setEnabled(true);
    tmrConsoleFunctions.setEnabled(true);
    tmrIngameChat.setEnabled(true);
}

void frmPreferences::LoadPreferences() {
    const platform::ProgramFolder& folder = services().folder;
    const catalogue::Prefs p = prefs();
    ui::ApplyLanguage(*this);

    // A missing choice and a stored "English" are treated alike. Another stored language heads the
    // list even if its file is no longer in the Lang folder.
    const QString stored = p.read(catalogue::keys::Lang);
    const bool english = stored.isEmpty() || stored == QLatin1String(kEnglish);
    if (!english)
        cmbLanguage->addItem(stored);
    cmbLanguage->addItem(QLatin1String(kEnglish));
    frameLanguage->setTitle(frameLanguage->title() + QStringLiteral(" [") +
                            (english ? QLatin1String(kEnglish) : stored) + u']');
    const QStringList files = QDir(folder.path(QStringLiteral("Lang")))
                                  .entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // Cuts the four characters of the extension, so "German.ini" is listed as "German". The
        // stored language is skipped because it has been added already.
        const QString name = file.left(file.size() - 4);
        if (name != stored)
            cmbLanguage->addItem(name);
    }
    // Qt selects the first item added to an empty combo box. Clearing that leaves the current text
    // empty, which applyGeneral reads as "no new language picked".
    cmbLanguage->setCurrentIndex(-1);

    lstMenu->setCurrentRow(0);
    // Called directly as well, because setCurrentRow sends no signal when row 0 is already
    // current, and the page and its title would then not be set.
    lstMenu_Click();

    loadCheck(ckCloseOnStart, p.read(catalogue::keys::BringToTray));
    loadCheck(ckNameShowJoin, p.read(catalogue::keys::MessageJoin));
    loadCheck(ckConnectOnSelect, p.read(catalogue::keys::ConnectOnSelect));
    loadCheck(ckCheckForUpdate, p.read(catalogue::keys::CheckForUpdate));
    // GameFolderRows() and gameRows are matched by index here, in Apply and in the button
    // handlers. A further game needs an entry in both, and gameRows has a fixed size of four.
    const auto rows = GameFolderRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        gameRows[i].folder->setText(p.read(rows[i].key));
    loadCheck(ckIngameMess, p.read(catalogue::keys::IngameMess));
    loadCheck(ckIngameMessOnChange, p.read(catalogue::keys::IngameMessOnChange));
    loadCheck(ckIngameMessOnAuto, p.read(catalogue::keys::IngameMessOnAuto));
    // With no usable number stored, no colour is set here, and an Apply without a colour choice
    // then leaves the key alone.
    if (const std::optional<double> color =
            platform::SettingNumber(p.read(catalogue::keys::PrivateMessageColor)))
        setColor(colorOf(int(*color)));
    loadCheck(ckConsoleHideColorNames, p.read(catalogue::keys::ColorNames));
    loadCheck(ckConsoleClear, p.read(catalogue::keys::ConsoleClear));
    loadSlider(slrConsoleClear, p.read(catalogue::keys::ConsoleClearTime));
    loadCheck(ckConsoleStatus, p.read(catalogue::keys::ConsoleStatus));
    loadSlider(slrConsoleStatus, p.read(catalogue::keys::ConsoleStatusTime));

    // Without a profile these controls keep the state they were created with; ApplyPreferences
    // makes the same test, so that state is not stored.
    if (p.hasProfile()) {
        loadCheck(ckPingMeter, p.read(catalogue::keys::PingMeterEnable));
        loadSlider(sldPingMeter, p.read(catalogue::keys::PingMeterTime));
        // Each value sits at the index of its key in kFtpKeys, and applyProfile pairs them the
        // same way. Reordering that table is harmless as long as both loops use it.
        for (std::size_t i = 0; i < m_ftp.size(); ++i)
            m_ftp[i] = p.read(*kFtpKeys[i]);
        loadCheck(ckIngameChat, p.read(catalogue::keys::IngameChatEnabled));
        loadCheck(ckIngameChatShowJoinLeave, p.read(catalogue::keys::ConnectNotes));
        loadCheck(ckIngameChatWelcome, p.read(catalogue::keys::WelcomeMessage));
        txtIngameChatUconLogin->setText(p.read(catalogue::keys::UconLogin));
        txtIngameChatUconPassword->setText(p.read(catalogue::keys::UconPassword));
        loadCheck(ckIngameChatBadWordsWarn, p.read(catalogue::keys::BadWordsWarn));
        loadCheck(ckIngameChatBadWordsKick, p.read(catalogue::keys::BadWordsKick));
        loadCheck(ckIngameChatBadWordsBan, p.read(catalogue::keys::BadWordsBan));
        loadCheck(ckIngameChatAdvertisingWarn, p.read(catalogue::keys::AdvertisingWarn));
        loadCheck(ckIngameChatAdvertisingKick, p.read(catalogue::keys::AdvertisingKick));
        loadCheck(ckIngameChatAdvertisingBan, p.read(catalogue::keys::AdvertisingBan));
        loadCheck(ckRetrieveWhenOpening, p.read(catalogue::keys::RetrieveWhenDialog));
        // An empty password field that stays empty keeps what could not be opened.
        base::TellUnopenedSecret(services());
    }

    // The chat port is read outside the profile block, unlike the other chat settings, and is
    // written back without a profile too, in applyIngameAndFolders.
    txtIngameChatPort->setText(p.read(catalogue::keys::IngameChatPort));
    loadCheck(ckMainCloseButton, p.read(catalogue::keys::MainCloseButtonFunction));
    loadCheck(ckServProWin, p.read(catalogue::keys::DontShowProfilesOnStartup));

    LoadBadWordsList();
    LoadAdvertisingList();
}

// Every key one Apply writes, through one edit, and all it stores, to know an Apply that stores
// nothing new.
class frmPreferences::ApplyWrites {
public:
    explicit ApplyWrites(const catalogue::Prefs& p) : m_edit(p) {}

    // Section and key name go into the record beside the value, so the same value moved to another
    // key counts as a change.
    void operator()(const catalogue::PrefKey& key, const QString& value) {
        m_stored << key.sectionName() << key.keyName() << value;
        m_edit.write(key, value);
    }
    // Takes in what is stored outside the settings files, so that a changed word list also makes
    // the Apply count as new.
    void note(const QStringList& stored) { m_stored << stored; }
    // Each file replaced once, with every key of this Apply: a kill leaves the old or the new.
    void commit() { m_edit.commit(); }
    const QStringList& stored() const { return m_stored; }

private:
    catalogue::PrefsEdit m_edit;
    QStringList m_stored;
};

// The steps only collect their keys; the settings files change at commit. The chat check comes
// after it, when the new settings are stored.
void frmPreferences::ApplyPreferences() {
    const catalogue::Prefs p = prefs();
    ApplyWrites write(p);
    applyGeneral(write);
    if (p.hasProfile())
        applyProfile(write);
    applyIngameAndFolders(write);
    // Asked once, so that the console timers and the chat check below go by the same answer.
    const bool connected = m_link.connected();
    applyConsole(write, connected);

    write.commit();
    // The chat monitor is asked again only when this Apply stores something the last Apply of
    // this window did not (OK after Apply stores the same): a set-up that failed would fail
    // alike and show its box a second time. Kept as a digest: the UCON password is among them.
    const QByteArray digest = QCryptographicHash::hash(write.stored().join(QChar(0)).toUtf8(),
                                                       QCryptographicHash::Sha256);
    // Before the first Apply m_lastApplied is empty while a SHA-256 digest has 32 bytes, so the
    // first Apply of a window always counts as new.
    const bool sameAsLastApply = m_lastApplied == digest;
    m_lastApplied = digest;
    if (connected && !sameAsLastApply)
        m_link.IngameChatCheck();
}

// The ping meter is started or stopped straight from the controls, with or without a profile; its
// two keys are stored in applyProfile, which runs only with one.
void frmPreferences::applyGeneral(ApplyWrites& write) {
    // First, so its status texts come in the language stored before this Apply: a new pick
    // takes effect at the next start.
    StartPingMeter(services(), m_link.pingSite(), ticked(ckPingMeter),
                   platform::SecondsInterval(QString::number(sldPingMeter->value())));
    // The text is empty until a language is picked, since the load clears the selection; the
    // stored language then stays as it is.
    if (!cmbLanguage->currentText().isEmpty())
        write(catalogue::keys::Lang, cmbLanguage->currentText());
    write(catalogue::keys::ConnectOnSelect, checkText(ckConnectOnSelect));
    write(catalogue::keys::MainCloseButtonFunction, checkText(ckMainCloseButton));
    write(catalogue::keys::DontShowProfilesOnStartup, checkText(ckServProWin));
    write(catalogue::keys::CheckForUpdate, checkText(ckCheckForUpdate));
    write(catalogue::keys::BringToTray, checkText(ckCloseOnStart));
    write(catalogue::keys::MessageJoin, checkText(ckNameShowJoin));
}

void frmPreferences::applyProfile(ApplyWrites& write) {
    write(catalogue::keys::PingMeterEnable, checkText(ckPingMeter));
    write(catalogue::keys::PingMeterTime, QString::number(sldPingMeter->value()));
    for (std::size_t i = 0; i < m_ftp.size(); ++i)
        write(*kFtpKeys[i], m_ftp[i]);
    write(catalogue::keys::IngameChatEnabled, checkText(ckIngameChat));
    write(catalogue::keys::ConnectNotes, checkText(ckIngameChatShowJoinLeave));
    write(catalogue::keys::WelcomeMessage, checkText(ckIngameChatWelcome));
    write(catalogue::keys::UconLogin, txtIngameChatUconLogin->text());
    write(catalogue::keys::UconPassword, txtIngameChatUconPassword->text());
    write(catalogue::keys::BadWordsWarn, checkText(ckIngameChatBadWordsWarn));
    write(catalogue::keys::BadWordsKick, checkText(ckIngameChatBadWordsKick));
    write(catalogue::keys::BadWordsBan, checkText(ckIngameChatBadWordsBan));
    write(catalogue::keys::AdvertisingWarn, checkText(ckIngameChatAdvertisingWarn));
    write(catalogue::keys::AdvertisingKick, checkText(ckIngameChatAdvertisingKick));
    write(catalogue::keys::AdvertisingBan, checkText(ckIngameChatAdvertisingBan));
    write(catalogue::keys::RetrieveWhenDialog, checkText(ckRetrieveWhenOpening));
    const platform::ProgramFolder& folder = services().folder;
    const QStringList badWords = items(lstIngameChatBadWords);
    const QStringList advertising = items(lstIngameChatAdvertising);
    // The word lists are written here and now, ahead of the commit and not as part of it. Both are
    // saved at each Apply, changed or not.
    base::SaveListToFile(folder.path(QStringLiteral("Badwords.lst")), badWords);
    base::SaveListToFile(folder.path(QStringLiteral("Advertising.lst")), advertising);
    // The file names mark where each list begins, so moving a word from the end of one list to the
    // start of the other still changes the digest.
    write.note(QStringList{QStringLiteral("Badwords.lst")} + badWords +
               QStringList{QStringLiteral("Advertising.lst")} + advertising);
}

void frmPreferences::applyIngameAndFolders(ApplyWrites& write) {
    write(catalogue::keys::IngameChatPort, txtIngameChatPort->text());
    write(catalogue::keys::IngameMess, checkText(ckIngameMess));
    write(catalogue::keys::IngameMessOnChange, checkText(ckIngameMessOnChange));
    write(catalogue::keys::IngameMessOnAuto, checkText(ckIngameMessOnAuto));
    // No colour chosen and none stored: the key stays as it is.
    if (m_color)
        write(catalogue::keys::PrivateMessageColor, QString::number(storedOf(*m_color)));
    const auto rows = GameFolderRows();
    // A folder cleared by Reset is stored as an empty text, which cmdTest_Click takes as not set.
    for (std::size_t i = 0; i < rows.size(); ++i)
        write(rows[i].key, gameRows[i].folder->text());
}

void frmPreferences::applyConsole(ApplyWrites& write, bool connected) {
    // Stores one flag and its time, then brings the matching timer in line. Both console functions
    // go through it, so they cannot drift apart.
    const auto console = [&](const catalogue::PrefKey& flag, const catalogue::PrefKey& time,
                             QCheckBox* box, QSlider* bar, platform::Timer& timer) {
        write(flag, checkText(box));
        write(time, QString::number(bar->value()));
        // Leaves the lambda only: offline the keys are still stored, but the main window's timers
        // stay untouched.
        if (!connected)
            return;
        // A box still greyed stops the timer although "2" is stored for it. The slider counts
        // seconds and the timer milliseconds, so a position of 30 becomes 30000.
        if (ticked(box)) {
            timer.setInterval(bar->value() * 1000);
            timer.setEnabled(true);
        } else {
            timer.setEnabled(false);
        }
    };
    write(catalogue::keys::ColorNames, checkText(ckConsoleHideColorNames));
    console(catalogue::keys::ConsoleClear, catalogue::keys::ConsoleClearTime, ckConsoleClear,
            slrConsoleClear, m_link.tmrConsoleClear());
    console(catalogue::keys::ConsoleStatus, catalogue::keys::ConsoleStatusTime, ckConsoleStatus,
            slrConsoleStatus, m_link.tmrConsoleStatus());
}

void frmPreferences::LoadBadWordsList() {
    loadList(lstIngameChatBadWords, QStringLiteral("Badwords.lst"));
}

void frmPreferences::LoadAdvertisingList() {
    loadList(lstIngameChatAdvertising, QStringLiteral("Advertising.lst"));
}

void frmPreferences::loadList(QListWidget* list, const QString& file) {
    // Without a profile the list stays as it is; ApplyPreferences, in turn, saves the lists only
    // with a profile.
    if (m_link.currentProfile().isEmpty())
        return;
    // Emptied first, so that loading again replaces the entries instead of doubling them.
    list->clear();
    QStringList entries;
    base::LoadListFromFile(services().folder.path(file), entries);
    // A word list can be long: its rows are laid out a batch at a time.
    ui::MakeLongList(list);
    list->addItems(entries);
}

// A row of -1 means that no row is current, and the page shown stays. Rows are used directly as
// page numbers, so the menu and the pages must be in the same order.
void frmPreferences::lstMenu_Click() {
    const int row = lstMenu->currentRow();
    if (row < 0)
        return;
    pages->setCurrentIndex(row);
    lblPrefTitle->setText(lstMenu->item(row)->text());
}

// The page itself is turned by lstMenu_Click, through the signal that the change of row sends.
void frmPreferences::showPage(int row) {
    lstMenu->setCurrentRow(row);
}

// Only shows a message; the pick is stored by the next Apply, and Cancel drops it.
void frmPreferences::cmbLanguage_Click() {
    services().dialogs->messageBox(lang::Tr(services().folder, texts::frmPreferences::ChangeLang),
                                   QStringLiteral("ReZ Uvelvane"), platform::MsgIcon::None,
                                   platform::MsgButtons::Ok);
}

// The unload comes last, so nothing here uses the window after it.
void frmPreferences::cmdOK_Click() {
    ApplyPreferences();
    forms().unload(formName());
}

void frmPreferences::cmdCancel_Click() {
    forms().unload(formName());
}

void frmPreferences::closeEvent(QCloseEvent* event) {
    event->accept();
    cmdCancel_Click();
}

// Takes effect at once, without Apply, and Cancel does not undo it. A locked main window gets the
// error box and nothing is stored. A twip is 1/1440 inch, so 13815 by 9420 is 921 by 628 pixels at
// 96 dpi.
void frmPreferences::cmdDefWinSize_Click() {
    if (m_link.mainWindowSizeLocked()) {
        services().dialogs->messageBox(
            lang::Tr(services().folder, texts::frmPreferences::DefWinSizeError),
            QStringLiteral("Error"), platform::MsgIcon::Critical, platform::MsgButtons::Ok);
        return;
    }
    m_link.setMainWindowSize(kDefaultWidthTwips, kDefaultHeightTwips);
    // Both in one replacement of the file: a kill never leaves one save's width with another's
    // height.
    const catalogue::Prefs p = prefs();
    catalogue::PrefsEdit edit(p);
    edit.write(catalogue::keys::mWidth, QString::number(kDefaultWidthTwips));
    edit.write(catalogue::keys::mHeight, QString::number(kDefaultHeightTwips));
    edit.commit();
}

// The index runs from 0 to 9, as connected in connectHandlers; 3, for example, gives 65535, which
// is yellow.
void frmPreferences::cmdMessagesPMColor_Click(int index) {
    setColor(colorOf(kPmColors[index]));
}

// Keeps the colour for Apply and shows it in the sample label. With none, the label takes the
// style's button colour and Apply leaves the stored key alone.
void frmPreferences::setColor(const std::optional<QColor>& color) {
    m_color = color;
    QPalette palette = lblMessagesCurColor->palette();
    palette.setColor(QPalette::Window,
                     color ? *color : style()->standardPalette().color(QPalette::Button));
    lblMessagesCurColor->setPalette(palette);
}

void frmPreferences::addWord(QListWidget* list, const QString& prompt, const QString& title) {
    // A missing answer and an empty one both add nothing. Other text goes in as typed, with no
    // check for duplicates, and reaches the file only with Apply.
    const std::optional<QString> answer = services().dialogs->inputBox(prompt, title, QString());
    if (answer && !answer->isEmpty())
        list->addItem(*answer);
}

void frmPreferences::cmdIngameChatBadWordsAdd_Click() {
    addWord(lstIngameChatBadWords, QStringLiteral("Enter a bad word"), QStringLiteral("Bad word"));
}

void frmPreferences::cmdIngameChatBadWordsRemove_Click() {
    // Deleting an item also takes it out of its QListWidget. With no current item the pointer is
    // null and the delete does nothing.
    delete lstIngameChatBadWords->currentItem();
}

void frmPreferences::cmdIngameChatAdvertisingAdd_Click() {
    addWord(lstIngameChatAdvertising, QStringLiteral("Enter advertisement text"),
            QStringLiteral("Advertisement"));
}

void frmPreferences::cmdIngameChatAdvertisingRemove_Click() {
    delete lstIngameChatAdvertising->currentItem();
}

void frmPreferences::cmdIngameChatFile_Click() {
    // The desktop's file manager on the folder, as an argument: no shell reads the path.
    if (services().process)
        services().process->start(QStringLiteral("xdg-open"),
                                  {services().folder.path(QStringLiteral("Tempfiles"))}, QString());
}

// Changes only the label; the folder is stored by the next Apply. The dialog opens in the folder
// that Reset last cleared, if there was one.
void frmPreferences::cmdSetDir_Click(int row) {
    const GameFolderRow& game = GameFolderRows()[std::size_t(row)];
    const QString program = QLatin1String(game.program);
    const std::optional<QString> chosen = services().dialogs->openFile(
        QLatin1String(game.dialogTitle), gameRows[row].start,
        QStringLiteral("%1 (%2)").arg(QLatin1String(game.filterName), program));
    if (!chosen)
        return;
    // When FolderOfProgram gives no folder for the chosen file, the label stays unchanged and no
    // message appears.
    if (const std::optional<QString> folder = FolderOfProgram(*chosen, program))
        gameRows[row].folder->setText(*folder);
}

void frmPreferences::cmdResetDir_Click(int row) {
    GameRow& game = gameRows[std::size_t(row)];
    // The old folder must be kept before the label is cleared, as the next Set opens there.
    // Disabling Reset at once, ahead of the next timer tick, stops a second click from replacing
    // it with the empty text.
    game.start = game.folder->text();
    game.folder->clear();
    game.cmdSet->setEnabled(true);
    game.cmdReset->setEnabled(false);
}

void frmPreferences::cmdTest_Click(int row) {
    const GameFolderRow& game = GameFolderRows()[std::size_t(row)];
    const QString program = QLatin1String(game.program);
    // Reads the stored folder and not the label, so a folder just chosen counts only after Apply.
    const QString folder = prefs().read(game.key);
    const QString title = QStringLiteral("ReZ Uvelvane");
    if (folder.isEmpty()) {
        services().dialogs->messageBox(
            lang::Tr(services().folder, texts::DesktopMessages::FolderNotSet).arg(program), title,
            platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
        return;
    }
    // The folder and the program name are joined with nothing between them, so the stored folder
    // must end in its separator. A missing process service counts as a failed start and gets the
    // same message.
    const bool started =
        services().process &&
        services().process->start(folder + program, base::ClientArguments(), folder);
    if (!started)
        services().dialogs->messageBox(
            lang::Tr(services().folder, texts::DesktopMessages::ClientNotStarted)
                .arg(program, folder),
            title, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}

// Set works only on an empty row and Reset and Test only on a filled one, so changing a folder
// takes a Reset first. Polling picks up label changes from any source within about 100 ms.
void frmPreferences::tmrGameDir_Timer() {
    for (GameRow& row : gameRows) {
        const bool empty = row.folder->text().isEmpty();
        row.cmdSet->setEnabled(empty);
        row.cmdReset->setEnabled(!empty);
        row.cmdTest->setEnabled(!empty);
    }
}

// A greyed box leaves its slider usable here, although applyConsole treats that box as off.
void frmPreferences::tmrConsoleFunctions_Timer() {
    slrConsoleClear->setEnabled(ckConsoleClear->checkState() != Qt::Unchecked);
    slrConsoleStatus->setEnabled(ckConsoleStatus->checkState() != Qt::Unchecked);
}

void frmPreferences::tmrIngameChat_Timer() {
    // A greyed box counts as off here. ckIngameChat is not in the list below, since once disabled
    // it could not be ticked again.
    const bool on = ticked(ckIngameChat);
    for (QWidget* control : std::initializer_list<QWidget*>{
             txtIngameChatPort, txtIngameChatUconLogin, txtIngameChatUconPassword,
             ckIngameChatShowJoinLeave, ckIngameChatWelcome, ckIngameChatBadWordsWarn,
             ckIngameChatBadWordsKick, ckIngameChatBadWordsBan, lstIngameChatBadWords,
             cmdIngameChatBadWordsAdd, cmdIngameChatBadWordsRemove, ckIngameChatAdvertisingWarn,
             ckIngameChatAdvertisingKick, ckIngameChatAdvertisingBan, lstIngameChatAdvertising,
             cmdIngameChatAdvertisingAdd, cmdIngameChatAdvertisingRemove})
        control->setEnabled(on);
    // Kick and ban exclude each other, and kick wins: with both ticked, ban is cleared at the next
    // tick, so picking ban takes unticking kick first. The second branch matters when kick is
    // greyed, which a ticked ban turns to unchecked. This runs even while the chat controls are
    // disabled.
    const auto oneOf = [](QCheckBox* kick, QCheckBox* ban) {
        if (ticked(kick))
            ban->setChecked(false);
        else if (ticked(ban))
            kick->setChecked(false);
    };
    oneOf(ckIngameChatBadWordsKick, ckIngameChatBadWordsBan);
    oneOf(ckIngameChatAdvertisingKick, ckIngameChatAdvertisingBan);
}

// The factory keeps a reference to link, so link must outlive every use of the registration.
void RegisterPreferencesWindow(ui::Forms& forms, DesktopLink& link) {
    forms.registerForm(QLatin1String(frmPreferences::kName),
                       [&link](platform::Services& services, ui::Forms& f) -> ui::Form* {
                           // The new window is handed over as a plain pointer; nothing here keeps
                           // or deletes it.
                           return new frmPreferences(services, f, link);
                       });
}

}  // namespace desktop
