/*
 * Runs the window that lists the stored server profiles, adds, edits and deletes them, and copies
 * a chosen one into the main window's fields. Its controls come from tables of rows, and Form_Load
 * decides whether the program ends, another window opens or the list is filled. Profiles are read
 * through readProfile and written through writeProfile, which show the password notices on the
 * way. Once the main window is open this one is hidden rather than unloaded, and BackToList brings
 * it back. m_ending tells closeEvent that a close belongs to the end of the program.
 */
#include "frm_profiles.h"

#include "base/profiles/connect_on_select.h"
#include "base/profiles/profile_name.h"
#include "base/profiles/secret_notice.h"
#include "base/program_identity.h"
#include "base/transport/transport_texts.h"
#include "catalogue/prefs.h"
#include "core/core_texts.h"

#include "base/startup/startup_plan.h"
#include "base/transport/admin_name.h"
#include "core/main/main_status_bar.h"
#include "core/startup/frm_first_time_start.h"
#include "core/startup/welcome_banner.h"
#include "platform/dialogs.h"
#include "platform/file_replace.h"
#include "platform/ini.h"
#include "platform/instance.h"
#include "platform/secrets.h"
#include "platform/services.h"
#include "ui/control_rows.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/twips.h"
#include "ui/window_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include <array>
#include <vector>

namespace core {

namespace {

// The name under which the form registry shows, hides and finds the main window.
constexpr char kMainWindow[] = "frmMain";
const QString kTitle = QLatin1String(base::kProgramName);

using K = ui::ControlKind;
using ui::BindTo;

using Row = ui::ControlRow<frmProfiles>;

// Below the welcome banner, in the order they are made: the tab strip, the pages and the list's
// page (its preview fields have no label: they are named as the Add page's labels name the same
// values), then the Add and Edit pages (pageRows) and Close.
constexpr Row kControls[] = {
    {BindTo<&frmProfiles::ts1>, "ts1", K::TabBar, nullptr, nullptr,
     ui::DesignPlace{120, 1380, 6495, 360}},
    // The pages under the strip, one shown at a time.
    {BindTo<&frmProfiles::frameProfiles>, "frameProfiles", K::Page, nullptr, nullptr,
     ui::DesignPlace{0, 1740, 6735, 5700}},
    {BindTo<&frmProfiles::frameAdd>, "frameAdd", K::Page, nullptr, nullptr,
     ui::DesignPlace{0, 1740, 6735, 5700}},
    {BindTo<&frmProfiles::frameEdit>, "frameEdit", K::Page, nullptr, nullptr,
     ui::DesignPlace{0, 1740, 6735, 5700}},
    {BindTo<&frmProfiles::lstProfiles>, "lstProfiles", K::List, "frameProfiles", nullptr,
     ui::DesignPlace{240, 180, 3300, 4500}, ui::RowOptions{.accessibleName = "Profiles"}},
    // The chosen profile's address and name: read-only, and hidden.
    {BindTo<&frmProfiles::txtIP>, "txtIP", K::Field, "frameProfiles", nullptr,
     ui::DesignPlace{3660, 180, 2835, 315}, ui::RowOptions{.accessibleName = "IP"}},
    {BindTo<&frmProfiles::txtPort>, "txtPort", K::Field, "frameProfiles", nullptr,
     ui::DesignPlace{3660, 600, 2835, 315}, ui::RowOptions{.accessibleName = "Port"}},
    {BindTo<&frmProfiles::txtName>, "txtName", K::Field, "frameProfiles", nullptr,
     ui::DesignPlace{3660, 1020, 2835, 315}, ui::RowOptions{.accessibleName = "Name"}},
    {BindTo<&frmProfiles::cmdOK>, "cmdOK", K::Button, "frameProfiles", "OK",
     ui::DesignPlace{3660, 3360, 2835, 390}},
    {BindTo<&frmProfiles::cmdNoProfile>, "cmdNoProfile", K::Button, "frameProfiles",
     "Start without Profile", ui::DesignPlace{3660, 3840, 2835, 390}},
    {BindTo<&frmProfiles::cmdRemove>, "cmdRemove", K::Button, "frameProfiles", "Delete",
     ui::DesignPlace{3660, 4320, 2835, 390}},
    {BindTo<&frmProfiles::lblDelError>, "lblDelError", K::Label, "frameProfiles", nullptr,
     ui::DesignPlace{240, 4800, 3300, 300}},
};

// The Add page and the Edit page: five labelled fields, labels on the left, two lines between
// them and the page's button; the same rows, each page's controls named after it
// (REZUV_PROFILE_PAGE), each field's member, name, label, caption and top in one row.
struct PageField {
    ui::NamedMember<frmProfiles, QLineEdit*> field;
    const char* label;
    const char* caption;
    int top;
};
struct PageLine {
    const char* name;
    int top;
};
// The data of one page. The lefts, widths and heights, which both pages share, stand in
// appendPageRows.
struct ProfilePage {
    const char* frame;
    std::array<PageField, 5> fields;
    std::array<PageLine, 2> lines;
    ui::NamedMember<frmProfiles, QPushButton*> button;
    const char* buttonCaption;
};

// From the profile's name down to the admin's.
#define REZUV_PROFILE_PAGE(Page, buttonCaption)                                                 \
    ProfilePage {                                                                               \
        "frame" #Page,                                                                          \
            {{                                                                                  \
                {REZUV_NAMED_MEMBER(frmProfiles, txt##Page##PName), "lbl" #Page "PName",        \
                 "Profile name:", 240},                                                         \
                {REZUV_NAMED_MEMBER(frmProfiles, txt##Page##IP), "lbl" #Page "IP", "IP:", 900}, \
                {REZUV_NAMED_MEMBER(frmProfiles, txt##Page##Port), "lbl" #Page "Port",          \
                 "Port:", 1320},                                                                \
                {REZUV_NAMED_MEMBER(frmProfiles, txt##Page##Rcon), "lbl" #Page "Rcon",          \
                 "Rcon:", 1740},                                                                \
                {REZUV_NAMED_MEMBER(frmProfiles, txt##Page##Name), "lbl" #Page "Name",          \
                 "Name:", 2400},                                                                \
            }},                                                                                 \
            {{{"line" #Page "1", 690}, {"line" #Page "2", 2190}}},                              \
            REZUV_NAMED_MEMBER(frmProfiles, cmd##Page##Page), buttonCaption                     \
    }

// The macro pastes the page's name into each identifier: Add gives txtAddPName, lblAddPName,
// lineAdd1 and cmdAddAdd. The members of frmProfiles must keep to this pattern, or the table does
// not compile.
constexpr ProfilePage kAddPage = REZUV_PROFILE_PAGE(Add, "Add");
constexpr ProfilePage kEditPage = REZUV_PROFILE_PAGE(Edit, "Save");
#undef REZUV_PROFILE_PAGE

// Appends one page's rows in the order fields, labels, lines, button. The page's frame must
// already stand in the list, since the rows name it as their container.
void appendPageRows(std::vector<Row>& rows, const ProfilePage& page) {
    for (const PageField& field : page.fields) {
        // The label's row is added only in the next loop, so the field refers to it by name.
        rows.push_back({field.field, K::Field, page.frame, nullptr,
                        ui::DesignPlace{1860, field.top, 4635, 315},
                        ui::RowOptions{.label = field.label}});
    }
    for (const PageField& field : page.fields) {
        // Labels and lines have no member to bind, hence nullptr. A label sits 30 twips below its
        // field's top, to line up with the text: 240 becomes 270.
        rows.push_back({nullptr, field.label, K::Label, page.frame, field.caption,
                        ui::DesignPlace{240, field.top + 30, 1560, 270}});
    }
    for (const PageLine& line : page.lines) {
        rows.push_back({nullptr, line.name, K::Line, page.frame, nullptr,
                        ui::DesignPlace{240, line.top, 6255, 60}});
    }
    rows.push_back({page.button, K::Button, page.frame, page.buttonCaption,
                    ui::DesignPlace{4995, 2940, 1500, 390}});
}

// kControls goes first because it holds frameAdd and frameEdit, the containers of the page rows
// that follow.
std::vector<Row> controlRows() {
    std::vector<Row> rows(std::begin(kControls), std::end(kControls));
    appendPageRows(rows, kAddPage);
    appendPageRows(rows, kEditPage);
    rows.push_back({BindTo<&frmProfiles::cmdClose>, "cmdClose", K::Button, nullptr, "Close",
                    ui::DesignPlace{5295, 7695, 1320, 390}});
    return rows;
}

}  // namespace

// The two polling timers are created running; tmrClearStatus is created stopped and is started by
// setStatus.
frmProfiles::frmProfiles(platform::Services& services, ui::Forms& forms,
                         ProfileControlsOf mainControls)
    : ui::Form(QLatin1String(kName), services, forms),
      tmrCheckTabs(*services.clock, 100, true),
      tmrIPPORT(*services.clock, 100, true),
      tmrClearStatus(*services.clock, 3000, false),
      m_files(services.folder, *services.secrets),
      m_mainControls(std::move(mainControls)) {
    // The order matters: connectHandlers uses the pointers that createControls fills in.
    createControls();
    connectHandlers();
}

void frmProfiles::createControls() {
    setWindowTitle(QStringLiteral("Server profiles"));
    ui::SetFrame(*this, WelcomeFrame(8295));
    setFont(ui::Verdana());

    const WelcomeBanner banner = addWelcomeBanner(this);
    Picture1 = banner.Picture1;
    lblWelcome = banner.lblWelcome;
    lblWelcome2 = banner.lblWelcome2;

    const std::vector<Row> rows = controlRows();
    // The map from control name to widget is kept for PlaceControls, which needs the same rows
    // again at the end.
    const QHash<QString, QWidget*> made = ui::MakeControls(*this, this, rows);
    // Only two tabs at first: tmrCheckTabs_Timer adds Edit once a profile is selected. The order
    // fixes the indexes ts1_Click relies on: Profiles 0, Add 1, Edit 2.
    ts1->addTab(QStringLiteral("Profiles"));
    ts1->addTab(QStringLiteral("Add"));
    ts1->setDrawBase(true);
    ts1->setExpanding(false);
    lstProfiles->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows keep the order in which m_files lists the names, and a newly added profile goes to the
    // end.
    lstProfiles->setSortingEnabled(false);
    // The previews stay hidden until lstProfiles_Click has values for them.
    for (QLineEdit* preview : {txtIP, txtPort, txtName}) {
        preview->setReadOnly(true);
        preview->hide();
    }
    txtAddRcon->setEchoMode(QLineEdit::Password);
    // The key filter; pasted text is checked when the profile is added.
    txtAddPName->installEventFilter(this);
    // The profile's name is the key it is saved under. If it could be changed here, Save would
    // write a second profile instead of renaming the first.
    txtEditPName->setEnabled(false);
    txtEditPName->setReadOnly(true);
    // Keeps the disabled field white instead of the style's disabled colour.
    txtEditPName->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    txtEditRcon->setEchoMode(QLineEdit::Password);
    // 42 is the character code of the asterisk, drawn in place of each password character.
    txtEditRcon->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    ui::PlaceControls<frmProfiles>(made, rows);

    // No handler is connected yet, so adding the first tab has not switched pages; the starting
    // page has to be shown here.
    showPage(frameProfiles);
}

void frmProfiles::connectHandlers() {
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdNoProfile, &QPushButton::clicked, this, [this] { cmdNoProfile_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdAddAdd, &QPushButton::clicked, this, [this] { cmdAddAdd_Click(); });
    connect(cmdEditEdit, &QPushButton::clicked, this, [this] { cmdEditEdit_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(lstProfiles, &QListWidget::itemClicked, this, [this] { lstProfiles_Click(); });
    connect(lstProfiles, &QListWidget::itemDoubleClicked, this, [this] { lstProfiles_DblClick(); });
    // Whether by a click or from the keyboard: the page follows the tab.
    connect(ts1, &QTabBar::currentChanged, this, [this](int index) { ts1_Click(index); });
    tmrCheckTabs.setOnTick([this] { tmrCheckTabs_Timer(); });
    tmrIPPORT.setOnTick([this] { tmrIPPORT_Timer(); });
    tmrClearStatus.setOnTick([this] { tmrClearStatus_Timer(); });
}

// Collects the facts about this start, lets planStartup judge them and then carries out the plan:
// first the question and the notice, then exactly one of three windows.
void frmProfiles::Form_Load() {
    // Settings writes that an earlier run did not finish left their temporaries behind, and so
    // did a first key being made when that run was killed.
    const QDateTime now = services().clock->wallClock();
    platform::RemoveStaleReplacements(services().folder.root(), now);
    if (services().secrets)
        services().secrets->removeStaleTemporaries(now);
    const auto setting = [this](const catalogue::PrefKey& key) {
        return catalogue::ReadGlobal(services().folder, key);
    };
    base::StartupFacts facts;
    // Without an instance lock the program counts as not already running.
    platform::InstanceLock* lock = services().instance;
    facts.alreadyRunning = lock && lock->alreadyRunning();
    facts.version = setting(catalogue::keys::Version);
    facts.firstTimeStartup = setting(catalogue::keys::FirstTimeStartup);
    facts.dontShowProfilesOnStartup = setting(catalogue::keys::DontShowProfilesOnStartup);
    const base::StartupPlan plan = base::planStartup(facts);
    platform::Dialogs& dialogs = *services().dialogs;

    // Any answer but Yes, closing the box included, ends the program.
    if (plan.askAnotherInstance &&
        dialogs.messageBox(
            lang::Tr(services().folder, core::texts::ProfileMessages::kAlreadyRunning), kTitle,
            platform::MsgIcon::None, platform::MsgButtons::YesNo) != platform::MsgAnswer::Yes) {
        // endProgram only asks the event loop to stop and then returns, so without this return the
        // code below would still open a window.
        endProgram();
        return;
    }
    if (plan.oldProfilesNotice)
        dialogs.messageBox(lang::Tr(services().folder, core::texts::ProfileMessages::kOldProfiles),
                           kTitle, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
    // The first two cases leave the list unfilled and m_listFilled false; BackToList fills it when
    // the user first comes back.
    switch (plan.next) {
        case base::StartupPlan::Next::Welcome:
            forms().show(QLatin1String(frmFirstTimeStart::kName));
            hide();
            break;
        case base::StartupPlan::Next::MainWindow:
            forms().show(QLatin1String(kMainWindow));
            hide();
            break;
        case base::StartupPlan::Next::ProfileList:
            LoadingProfiles();
            show();
            break;
    }
}

// Fills the list afresh. It is cleared first, so a second call does not double the names.
void frmProfiles::LoadingProfiles() {
    lstProfiles->clear();
    const QStringList names = m_files.list();
    lstProfiles->addItems(names);
    // Set even when there are no profiles, so that BackToList does not repeat the notice below on
    // each return.
    m_listFilled = true;
    if (names.isEmpty())
        services().dialogs->messageBox(
            lang::Tr(services().folder, core::texts::ProfileMessages::kNoProfiles) +
                services().folder.path(QStringLiteral("Profiles")),
            lang::Tr(services().folder, core::texts::ProfileMessages::kNoProfilesTitle),
            platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}

// The name of the selected profile, or an empty string when nothing is selected. Callers take
// empty as no selection and must test for it before using the name.
QString frmProfiles::selectedProfile() const {
    // The selected item, not the current one: assistive technology selects an item without
    // making it current, where a click or a key does both.
    const QList<QListWidgetItem*> selected = lstProfiles->selectedItems();
    return selected.size() == 1 ? selected.front()->text() : QString();
}

// Shows the chosen profile's address and name beside the list. The password is read along with
// them but not shown.
void frmProfiles::lstProfiles_Click() {
    const QString name = selectedProfile();
    if (name.isEmpty())
        return;
    const base::ServerProfile profile = readProfile(name);
    txtIP->setText(profile.ip);
    txtPort->setText(profile.port);
    txtName->setText(profile.name);
    for (QLineEdit* preview : {txtIP, txtPort, txtName})
        preview->show();
}

// Polls for a selection, so it notices one however it was made. After the third tab is added,
// later ticks return at the count. The tab stays when the selection goes away, which is why
// ts1_Click tests for a selection again.
void frmProfiles::tmrCheckTabs_Timer() {
    if (ts1->count() >= 3)
        return;
    if (!selectedProfile().isEmpty())
        ts1->addTab(QStringLiteral("Edit"));
}

// Shows the given page and hides the other two, so one page at most is visible under the strip.
void frmProfiles::showPage(QFrame* page) {
    for (QFrame* each : {frameProfiles, frameAdd, frameEdit})
        each->setVisible(each == page);
}

// Finds the page by the tab's text, so the texts here must match those given to addTab. An index
// without a tab has an empty text, matches nothing and leaves the page as it is.
void frmProfiles::ts1_Click(int index) {
    const QString tab = ts1->tabText(index);
    if (tab == QLatin1String("Profiles")) {
        showPage(frameProfiles);
    } else if (tab == QLatin1String("Add")) {
        showPage(frameAdd);
    } else if (tab == QLatin1String("Edit")) {
        const QString name = selectedProfile();
        if (name.isEmpty()) {
            selectingError(
                lang::Tr(services().folder, core::texts::ProfileMessages::kSelectToEdit));
            // The page shown stays; so does its tab.
            const QSignalBlocker quiet(ts1);
            // Setting the index would raise currentChanged and run this handler again, so the
            // signals are blocked. Coming from the Add page the strip goes back to 1, from the
            // list to 0.
            ts1->setCurrentIndex(frameAdd->isVisible() ? 1 : frameEdit->isVisible() ? 2 : 0);
            return;
        }
        // Read anew on each visit, so the page shows what the last Save wrote.
        const base::ServerProfile profile = readProfile(name);
        // Two different names: this one is the profile's own, from the list, while profile.name is
        // the admin's.
        txtEditPName->setText(name);
        txtEditIP->setText(profile.ip);
        txtEditPort->setText(profile.port);
        txtEditRcon->setText(profile.rcon);
        txtEditName->setText(profile.name);
        showPage(frameEdit);
    }
}

void frmProfiles::selectingError(const QString& text) {
    services().dialogs->messageBox(
        text, lang::Tr(services().folder, core::texts::ProfileMessages::kSelectingError),
        platform::MsgIcon::Critical, platform::MsgButtons::Ok);
}

// True when the password is no longer than the secret store can take; a length equal to the limit
// still fits. Otherwise the user is told the limit, under the caller's title, and the caller must
// stop before writing.
bool frmProfiles::passwordFits(const QString& rcon, const QString& title) {
    const int longest = services().secrets->maxPlainLength();
    if (rcon.size() <= longest)
        return true;
    services().dialogs->messageBox(
        lang::Tr(services().folder, core::texts::ProfileMessages::kPasswordTooLong).arg(longest),
        title, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
    return false;
}

// Reads a profile and shows whatever notices the reading gives rise to. The warning is fetched
// after the read, and the profile is returned whether or not there was one, so callers have no
// failure to handle.
base::ServerProfile frmProfiles::readProfile(const QString& name) {
    const base::ServerProfile profile = m_files.read(name);
    base::TellUnopenedSecret(services());
    const QString warning = m_files.takeUnsealedWarning();
    if (!warning.isEmpty())
        services().dialogs->messageBox(
            warning, lang::Tr(services().folder, core::texts::ProfileMessages::kPasswordTitle),
            platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
    return profile;
}

// Works like passwordFits: true means go on, false means the user has already been told.
bool frmProfiles::adminNameFits(const QString& name, const QString& title) {
    if (base::AdminNameFits(name))
        return true;
    services().dialogs->messageBox(
        lang::Tr(services().folder, base::texts::ConnectMessages::kAdminNameRefusal), title,
        platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
    return false;
}

// Returns whether the profile was stored. On false the callers return without clearing their
// fields or adding a row, and need not show a message of their own.
bool frmProfiles::writeProfile(const QString& name, const base::ServerProfile& profile,
                               const QString& title) {
    if (m_files.write(name, profile))
        return true;
    // The question said that No changes nothing; the fields keep what was typed for another go.
    if (!services().secrets->lastSealDeclined())
        services().dialogs->messageBox(
            lang::Tr(services().folder, core::texts::ProfileMessages::kNotProtected) +
                services().secrets->lastError(),
            title, platform::MsgIcon::Critical, platform::MsgButtons::Ok);
    return false;
}

// Creates a profile from the Add page, or replaces one after asking. The checks and the question
// all come before the first write, so a refusal or a No leaves the stored profiles as they were
// and the typed text in its fields.
void frmProfiles::AddProfile() {
    const QString title = lang::Tr(services().folder, core::texts::ProfileMessages::kAddingError);
    platform::Dialogs& dialogs = *services().dialogs;
    const QString name = txtAddPName->text();
    // The name becomes file, folder and section names: pasted text is checked here.
    const QString problem = base::profileNameProblem(name);
    if (!problem.isEmpty()) {
        dialogs.messageBox(problem, title, platform::MsgIcon::Exclamation,
                           platform::MsgButtons::Ok);
        return;
    }
    const base::ServerProfile profile{txtAddIP->text(), txtAddPort->text(), txtAddRcon->text(),
                                      txtAddName->text()};
    // The second test runs only if the first passes, so the user gets one message at a time.
    if (!passwordFits(profile.rcon, title) || !adminNameFits(profile.name, title))
        return;
    // Must be asked before writeProfile: afterwards the profile exists in either case, and a new
    // one could not be told from a replaced one.
    const bool existed = m_files.exists(name);
    if (existed &&
        dialogs.messageBox(
            lang::Tr(services().folder, core::texts::ProfileMessages::kReplaceProfile).arg(name),
            lang::Tr(services().folder, core::texts::ProfileMessages::kReplaceProfileTitle),
            platform::MsgIcon::Question, platform::MsgButtons::YesNo) != platform::MsgAnswer::Yes)
        return;
    if (!writeProfile(name, profile, title))
        return;
    m_files.createFolders(name);
    services().clock->waitSeconds(1);
    // An existing profile keeps its own settings; only a new one starts from the defaults.
    if (!existed || !QFileInfo::exists(m_files.settingsFile(name)))
        m_files.writeDefaults(name);
    // A replaced profile already has its row; only a name not yet listed gets a new one.
    if (lstProfiles->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        lstProfiles->addItem(name);
    // Reached only after a successful write, so that the page is ready for the next profile.
    for (QLineEdit* edit : {txtAddPName, txtAddIP, txtAddPort, txtAddRcon, txtAddName})
        edit->clear();
}

// Saves to the profile the page was opened with, not to the one selected in the list, which may
// have changed since. No question is asked before overwriting.
void frmProfiles::cmdEditEdit_Click() {
    const QString name = txtEditPName->text();
    // Emptied by the last Save: there is no profile on the page to save.
    if (name.isEmpty()) {
        selectingError(lang::Tr(services().folder, core::texts::ProfileMessages::kSelectToEdit));
        return;
    }
    const QString title = lang::Tr(services().folder, core::texts::ProfileMessages::kSavingError);
    const base::ServerProfile profile{txtEditIP->text(), txtEditPort->text(), txtEditRcon->text(),
                                      txtEditName->text()};
    if (!passwordFits(profile.rcon, title) || !adminNameFits(profile.name, title))
        return;
    if (!writeProfile(name, profile, title))
        return;
    // The name is cleared with the rest, so a second Save is refused instead of writing blank
    // values over the profile.
    for (QLineEdit* edit : {txtEditPName, txtEditIP, txtEditPort, txtEditRcon, txtEditName})
        edit->clear();
}

// The text stands below the list until tmrClearStatus ticks and blanks it.
void frmProfiles::setStatus(const QString& text) {
    lblDelError->setText(text);
    tmrClearStatus.setEnabled(true);
}

// Deletes the selected profile after a question. The row leaves the list only when the stored
// profile has been removed, so after a failure the list still shows it.
void frmProfiles::cmdRemove_Click() {
    const QString name = selectedProfile();
    if (name.isEmpty()) {
        selectingError(lang::Tr(services().folder, core::texts::ProfileMessages::kSelectToDelete));
        setStatus(QStringLiteral("Error deleting profile"));
        return;
    }
    // The profile's file holds its sealed password: nothing is deleted without a yes.
    if (services().dialogs->messageBox(
            lang::Tr(services().folder, core::texts::ProfileMessages::kDeleteProfile).arg(name),
            lang::Tr(services().folder, core::texts::ProfileMessages::kDeleteProfileTitle),
            platform::MsgIcon::Question, platform::MsgButtons::YesNo) != platform::MsgAnswer::Yes)
        return;
    if (!m_files.remove(name)) {
        setStatus(QStringLiteral("Error deleting profile"));
        return;
    }
    // takeItem removes the row and passes its ownership to the caller, so it is deleted here.
    const QList<QListWidgetItem*> selected = lstProfiles->selectedItems();
    if (!selected.isEmpty())
        delete lstProfiles->takeItem(lstProfiles->row(selected.front()));
    // Qt can move the current row and the selection to a neighbour when a row goes. Both are
    // cleared, so that another press of Delete does not offer a profile the user did not choose.
    lstProfiles->setCurrentRow(-1);
    lstProfiles->clearSelection();
    setStatus(QStringLiteral("Profile deleted"));
}

// Clearing an empty label changes nothing, so a further tick has no effect.
void frmProfiles::tmrClearStatus_Timer() {
    lblDelError->clear();
}

// Opens the main window and copies the selected profile into it. Without a selection it reports
// the error and this window stays.
void frmProfiles::LoadProfileIntoMain() {
    const QString connect =
        catalogue::ReadGlobal(services().folder, catalogue::keys::ConnectOnSelect);
    const QString name = selectedProfile();
    if (name.isEmpty()) {
        selectingError(lang::Tr(services().folder, core::texts::ProfileMessages::kSelectToLoad));
        return;
    }
    // With no controls to be had from the main window, the copying is skipped and this window is
    // hidden all the same.
    if (const std::optional<ProfileControls> main =
            m_mainControls(forms().show(QLatin1String(kMainWindow)))) {
        const base::ServerProfile profile = readProfile(name);
        main->txtServerIP->setText(profile.ip);
        main->txtServerPORT->setText(profile.port);
        main->txtServerRCON->setText(profile.rcon);
        main->txtServerNAME->setText(profile.name);
        // Panel 5 is the last one and takes the rest of the bar, so it has room for a long name.
        main->sb1->setPanelText(5, QStringLiteral("Profile: ") + name + QLatin1Char(' '));
        main->setCurrentProfile(name);
        // The timer is started last, when the fields already hold the new profile's values. A
        // stored "1" starts it, and so does text that is not a number; "0" does not.
        if (base::connectOnSelect(connect))
            main->tmrCOS.setEnabled(true);
    }
    hide();
}

// Opens the main window without a profile. An empty current profile stands for none, and the
// server fields there are left untouched.
void frmProfiles::cmdNoProfile_Click() {
    if (const std::optional<ProfileControls> main =
            m_mainControls(forms().show(QLatin1String(kMainWindow)))) {
        main->sb1->setPanelText(5, QStringLiteral("Profile: none "));
        main->setCurrentProfile(QString());
    }
    hide();
}

// Returns from the main window to the list. This window is shown before the other is hidden, so
// there is no moment with neither on screen.
void frmProfiles::BackToList() {
    if (!m_listFilled)
        LoadingProfiles();
    forms().show(formName());
    forms().hide(QLatin1String(kMainWindow));
}

void frmProfiles::cmdClose_Click() {
    endProgram();
}

// Ends the program from any path. m_ending is set before unload, because a close event raised by
// unloading would otherwise hide this window or call endProgram again.
void frmProfiles::endProgram() {
    m_ending = true;
    forms().unload(formName());
    // exit() rather than quit(): a quit request goes round the open windows first, and the
    // main window's close box would hide it to the tray instead.
    if (services().quit)
        services().quit();
    else
        QCoreApplication::exit(0);
}

// True when the character may stand in a profile name; eventFilter asks it for each typed
// character.
bool frmProfiles::txtAddPName_KeyPress(QChar typed) {
    return base::isNameKey(typed);
}

// Splits an address pasted together with its port: "host:2302" leaves "host" in the IP field and
// puts "2302" in the port field. Until the field holds text, each tick returns and the timer keeps
// waiting.
void frmProfiles::tmrIPPORT_Timer() {
    const QString text = txtAddIP->text();
    if (text.isEmpty())
        return;
    const qsizetype colon = text.indexOf(u':');
    if (colon >= 0) {
        txtAddIP->setText(text.left(colon));
        // Takes only the part between the first and second colon: "a:5:6" gives "5". With nothing
        // there, as in "host:", the port field keeps its text.
        const QString port = text.section(u':', 1, 1);
        if (!port.isEmpty())
            txtAddPort->setText(port);
    }
    // Only a paste into the empty field is split; typing ends the splitter at once.
    tmrIPPORT.setEnabled(false);
}

// Checks keys on their way to the Add page's name field. Returning true swallows the key, so a
// refused character does not reach the field.
bool frmProfiles::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtAddPName && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts (Ctrl with a key: select all, copy, cut, paste) and the editing keys, whose
        // text is a control character (Backspace, Delete, Enter), are the field's own; only a
        // typed character is judged, and one the name cannot hold is named to the admin.
        const bool shortcut = key->modifiers().testFlag(Qt::ControlModifier) &&
                              !key->modifiers().testFlag(Qt::AltModifier);
        // AltGr arrives on Windows as Ctrl with Alt. Such a key types a character and is not
        // counted as a shortcut, so it is judged like any other.
        if (!shortcut) {
            // One key event can carry several characters; the first one refused drops the whole
            // event, with a single message.
            for (const QChar typed : key->text()) {
                if (typed.category() == QChar::Other_Control || txtAddPName_KeyPress(typed))
                    continue;
                nameKeyRefused(typed);
                return true;
            }
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void frmProfiles::nameKeyRefused(QChar typed) {
    services().dialogs->messageBox(
        lang::Tr(services().folder, core::texts::ProfileMessages::kNameKeyRefused).arg(typed),
        lang::Tr(services().folder, core::texts::ProfileMessages::kNameKeyRefusedTitle),
        platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}

// Decides between a close that ends the program and one that only hides the list.
void frmProfiles::closeEvent(QCloseEvent* event) {
    // With the main window loaded the list is only put away, and the main window comes back as
    // it was; before that, closing the only window ends the program.
    if (m_ending) {
        // endProgram is already under way and must not be started a second time.
        event->accept();
        return;
    }
    if (forms().find(QLatin1String(kMainWindow))) {
        // Ignoring the event keeps this form loaded, with its list and selection, for BackToList.
        event->ignore();
        hide();
        forms().show(QLatin1String(kMainWindow));
        return;
    }
    event->accept();
    endProgram();
}

}  // namespace core
