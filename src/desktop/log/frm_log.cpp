/*
 * Runs the logger window: it asks the server for "status" once per period and saves the console's
 * text to a log after each request. The ticks of tmrSendStatus count up on the progress bar; at
 * the full period one sends the command and arms tmrStatus, whose tick hands the console to m_log.
 * The outcome comes back later through logWritten. Hiding the window leaves the timers running,
 * and Close is enabled only while no countdown runs. The list of logs below works apart from this,
 * on the files in the log folder.
 */
#include "frm_log.h"

#include "desktop/desktop_texts.h"
#include "desktop/log/console_link.h"
#include "desktop/log/console_log.h"
#include "desktop/log/frm_log_viewer.h"

#include "base/transport/rcon_transport.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "ui/apply_language.h"
#include "ui/control_rows.h"
#include "ui/forms.h"
#include "ui/twips.h"
#include "ui/window_frame.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace desktop {

namespace {

// Design sizes in twips. Most places below derive from them: kWidth - 240 is 4680, which leaves a
// margin of 120 on both sides.
constexpr int kWidth = 4920;
constexpr int kHeight = 5640;
constexpr int kButtonWidth = 1455;
constexpr int kButtonHeight = 375;

using K = ui::ControlKind;
using ui::BindTo;

// Each row ties a member pointer to a control's name, text and place. The button row is computed:
// Stop starts at 1320 + 1455 + 120 = 2895, and Close at 4920 - 120 - 1455 = 3345, so its right
// edge stays 120 from the border. The follow options say which edges move or grow with the window.
constexpr ui::ControlRow<frmLog> kControls[] = {
    {BindTo<&frmLog::lblExplain>, "lblExplain", K::Label, nullptr,
     "This will make logs of the player list on the connected server!",
     ui::DesignPlace{120, 120, kWidth - 240, 420}, ui::RowOptions{.follow = ui::GrowWidth}},
    {BindTo<&frmLog::lblExplain2>, "lblExplain2", K::Label, nullptr,
     "Enter the number of seconds between the time that the logs will be made.",
     ui::DesignPlace{120, 600, kWidth - 240, 420}, ui::RowOptions{.follow = ui::GrowWidth}},
    {BindTo<&frmLog::lblSeconds>, "lblSeconds", K::Label, nullptr,
     "Seconds:", ui::DesignPlace{120, 1170, 0, 255}},
    {BindTo<&frmLog::txtSec>, "txtSec", K::Edit, nullptr, "60",
     ui::DesignPlace{1320, 1110, 975, 315}, ui::RowOptions{.label = "lblSeconds"}},
    {BindTo<&frmLog::pbProcess>, "pbProcess", K::Progress, nullptr, nullptr,
     ui::DesignPlace{2400, 1110, kWidth - 2520, 315}, ui::RowOptions{.follow = ui::GrowWidth}},
    {BindTo<&frmLog::lblLogName>, "lblLogName", K::Label, nullptr,
     "Log name:", ui::DesignPlace{120, 1590, 0, 255}},
    {BindTo<&frmLog::txtSave>, "txtSave", K::Edit, nullptr, "log1",
     ui::DesignPlace{1320, 1530, kWidth - 1440, 315},
     ui::RowOptions{.label = "lblLogName", .follow = ui::GrowWidth}},
    {BindTo<&frmLog::cmdStart>, "cmdStart", K::Button, nullptr, "Start",
     ui::DesignPlace{1320, 1980, kButtonWidth, kButtonHeight}},
    {BindTo<&frmLog::cmdStop>, "cmdStop", K::Button, nullptr, "Stop",
     ui::DesignPlace{1320 + kButtonWidth + 120, 1980, kButtonWidth, kButtonHeight}},
    {BindTo<&frmLog::lblViewLogs>, "lblViewLogs", K::Label, nullptr, "View logs",
     ui::DesignPlace{120, 2520, 0, 255}},
    {BindTo<&frmLog::lstLogs>, "lstLogs", K::List, nullptr, nullptr,
     ui::DesignPlace{120, 2820, 3135, 2115},
     ui::RowOptions{.label = "lblViewLogs", .follow = ui::GrowWidth | ui::GrowHeight}},
    {BindTo<&frmLog::cmdViewLog>, "cmdViewLog", K::Button, nullptr, "View",
     ui::DesignPlace{3360, 2820, kWidth - 3480, kButtonHeight},
     ui::RowOptions{.follow = ui::FollowRight}},
    {BindTo<&frmLog::cmdRemoveLog>, "cmdRemoveLog", K::Button, nullptr, "Remove",
     ui::DesignPlace{3360, 3300, kWidth - 3480, kButtonHeight},
     ui::RowOptions{.follow = ui::FollowRight}},
    {BindTo<&frmLog::cmdHide>, "cmdHide", K::Button, nullptr, "Hide",
     ui::DesignPlace{120, 5100, kButtonWidth, kButtonHeight},
     ui::RowOptions{.follow = ui::FollowBottom}},
    {BindTo<&frmLog::cmdClose>, "cmdClose", K::Button, nullptr, "Close",
     ui::DesignPlace{kWidth - 120 - kButtonWidth, 5100, kButtonWidth, kButtonHeight},
     ui::RowOptions{.follow = ui::FollowBottom | ui::FollowRight}},
};

}  // namespace

// The callback given to m_log may capture this: m_log is a member, and a write that finishes after
// it is gone calls nothing.
frmLog::frmLog(platform::Services& services, ui::Forms& forms, ConsoleLink& link)
    : ui::Form(QLatin1String(kName), services, forms),
      tmrSendStatus(*services.clock, kTimerIntervalMs),
      tmrStatus(*services.clock, kTimerIntervalMs),
      m_link(link),
      m_log(*services.files,
            [this](const QString& path, bool written) { logWritten(path, written); }) {
    setWindowTitle(QStringLiteral("Logs"));
    // A tool window without a close box, out of the taskbar and above every other window:
    // logging runs on while it is hidden, and only Close ends it. It grows from its design size,
    // its list of logs with it.
    ui::SetToolFrame(*this, {.widthTwips = kWidth,
                             .heightTwips = kHeight,
                             .alwaysOnTop = true,
                             .placement = ui::Placement::CentreOnScreen,
                             .sizing = ui::WindowFrame::Sizing::Grows});
    setFont(ui::Verdana());

    // Fills the member pointers, so every line that touches a control has to come after it.
    const QHash<QString, QWidget*> made = ui::MakeControls(*this, this, kControls);
    for (QLabel* label : {lblExplain, lblExplain2})
        label->setWordWrap(true);
    // Matches the 60 that txtSec starts with; cmdStart_Click sets the maximum to the number
    // entered.
    pbProcess->setRange(0, 60);
    pbProcess->setValue(0);
    pbProcess->setTextVisible(false);
    ui::PlaceControls<frmLog>(made, kControls);

    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });
    connect(cmdViewLog, &QPushButton::clicked, this, [this] { cmdViewLog_Click(); });
    connect(cmdRemoveLog, &QPushButton::clicked, this, [this] { cmdRemoveLog_Click(); });
    connect(cmdHide, &QPushButton::clicked, this, [this] { cmdHide_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(lstLogs, &QListWidget::itemDoubleClicked, this, [this] { lstLogs_DblClick(); });
    connect(lstLogs, &QListWidget::itemSelectionChanged, this,
            [this] { lstLogs_SelectionChanged(); });
    // Nothing is selected yet and no signal has told so, hence the direct call that puts View and
    // Remove in their disabled state.
    lstLogs_SelectionChanged();

    tmrSendStatus.setOnTick([this] { tmrSendStatus_Timer(); });
    tmrStatus.setOnTick([this] { tmrStatus_Timer(); });
}

// Clears before filling, so loading again does not list a name twice.
void frmLog::Form_Load() {
    ui::ApplyLanguage(*this);
    // Read once: a log that logging creates is listed when the window is opened again.
    lstLogs->clear();
    lstLogs->addItems(ListConsoleLogs(ConsoleLogFolder(services().folder)));
}

// Covers every way the window comes up, also after Hide, so the menu mark agrees with an open
// logger.
void frmLog::showEvent(QShowEvent* event) {
    m_link.setLoggerTag(QStringLiteral("1"));
    ui::Form::showEvent(event);
}

// Checks both boxes before anything of the run is changed. A bad number also puts the window back
// to idle, with the countdown off and all four buttons enabled; a bad name leaves the state as it
// was.
void frmLog::cmdStart_Click() {
    platform::Dialogs& dialogs = *services().dialogs;
    const std::optional<int> seconds = ParseLogSeconds(txtSec->text());
    if (!seconds) {
        // The countdown counts whole seconds up to the number.
        dialogs.messageBox(lang::Tr(services().folder, texts::frmLog::kSecondsNotANumber),
                           QString(), platform::MsgIcon::Critical, platform::MsgButtons::Ok);
        tmrSendStatus.setEnabled(false);
        setStartStopHideClose(true, true, true, true);
        return;
    }
    if (!IsPlainLogName(txtSave->text())) {
        dialogs.messageBox(lang::Tr(services().folder, texts::kBadLogName).arg(txtSave->text()),
                           QString(), platform::MsgIcon::Critical, platform::MsgButtons::Ok);
        return;
    }
    // WriteStatusLog reads the name again at each snapshot, so locking the box keeps one run in
    // one log.
    txtSec->setEnabled(false);
    txtSave->setEnabled(false);
    m_seconds = *seconds;
    // Needed for the countdown itself, not just its look: QProgressBar ignores a value above its
    // maximum. With 90 seconds and the maximum still 60, the value would stick at 60 and no
    // "status" would be sent.
    pbProcess->setMaximum(m_seconds);
    // A new run may report a failed write again, even if the last run already did.
    m_writeFailureShown = false;
    tmrSendStatus.setEnabled(true);
    // Close stays off while logging, so closeEvent hides the window instead of ending the run.
    setStartStopHideClose(false, true, true, false);
}

void frmLog::cmdStop_Click() {
    txtSec->setEnabled(true);
    txtSave->setEnabled(true);
    tmrSendStatus.setEnabled(false);
    // The next Start then counts a full period instead of the rest of this one.
    pbProcess->setValue(0);
    pbProcess->setEnabled(false);
    setStartStopHideClose(true, true, true, true);
    // The snapshot of a "status" already sent is still written.
}

// The progress bar's value is the counter. With m_seconds at 3, two ticks leave it at 1 and 2; the
// third sets it back to 0 and goes on to the sending. The snapshot is armed before the check for a
// send in progress, so logs are still written while a box from SendCommand is open.
void frmLog::tmrSendStatus_Timer() {
    const int value = pbProcess->value() + 1;
    pbProcess->setValue(value);
    if (value < m_seconds)
        return;
    pbProcess->setValue(0);
    // A snapshot already due comes too soon for this reply: the one after it takes it in.
    if (tmrStatus.enabled())
        m_snapshotAgain = true;
    else
        tmrStatus.setEnabled(true);
    // Not connected, SendCommand holds its box open while the ticks go on; one box is enough.
    if (m_sendingStatus)
        return;
    // Set before the call, because ticks can arrive inside SendCommand and would otherwise send
    // again from there.
    m_sendingStatus = true;
    // The form can be unloaded while SendCommand waits, for instance by Stop and then Close. The
    // guard is taken beforehand and tested afterwards, so m_sendingStatus is not written in a form
    // that is gone.
    const Loaded alive = loadedGuard();
    m_link.transport().SendCommand(QStringLiteral("status"));
    if (alive)
        m_sendingStatus = false;
}

// The step goes from 0 to 1 on the first tick and back to 0, so the snapshot follows one tick
// after the timer was armed. That delay gives the reply time to reach the console.
void frmLog::tmrStatus_Timer() {
    if (++m_statusStep != 1)
        return;
    m_statusStep = 0;
    // Off before the write, whose failure may open a box while the clock runs on.
    tmrStatus.setEnabled(m_snapshotAgain);
    // Cleared once used: however many replies asked for another snapshot in the meantime, the
    // timer stays on for one more tick, not one for each.
    m_snapshotAgain = false;
    WriteStatusLog();
}

// Only starts the write. m_log takes the console's text as it stands at this call and returns at
// once; success or failure is told in logWritten.
void frmLog::WriteStatusLog() {
    platform::Dialogs& dialogs = *services().dialogs;
    // Read now: after Stop the box can be edited before the last snapshot is written.
    const QString name = txtSave->text();
    if (!IsPlainLogName(name)) {
        dialogs.messageBox(lang::Tr(services().folder, texts::kBadLogName).arg(name), QString(),
                           platform::MsgIcon::Critical, platform::MsgButtons::Ok);
        return;
    }
    const QString folder = ConsoleLogFolder(services().folder);
    // mkpath creates missing parent folders too and succeeds when the folder exists, so it can run
    // before each snapshot.
    QDir().mkpath(folder);
    m_log.write(ConsoleLogPath(services().folder, name), m_link.consoleText());
}

// Shows one box per row of failures: three failed writes in succession give one box, and a success
// in between lets the next failure speak again.
void frmLog::logWritten(const QString& path, bool written) {
    if (written) {
        m_writeFailureShown = false;
        return;
    }
    if (m_writeFailureShown)
        return;
    // Set before the box opens, since another failed write can be reported while it is still open
    // and would put a second box on top.
    m_writeFailureShown = true;
    services().dialogs->messageBox(lang::Tr(services().folder, texts::kLogNotWritten).arg(path),
                                   QString(), platform::MsgIcon::Critical,
                                   platform::MsgButtons::Ok);
}

void frmLog::cmdViewLog_Click() {
    if (const QListWidgetItem* item = selectedLog())
        viewLog(item->text());
}

// Unlike the View button, which is disabled without a selection, a double-click can arrive with
// nothing selected, so this path tells the user to pick a log.
void frmLog::lstLogs_DblClick() {
    if (const QListWidgetItem* item = selectedLog()) {
        viewLog(item->text());
        return;
    }
    services().dialogs->messageBox(lang::Tr(services().folder, texts::frmLog::SelectLog), QString(),
                                   platform::MsgIcon::Critical, platform::MsgButtons::Ok);
}

void frmLog::cmdRemoveLog_Click() {
    QListWidgetItem* item = selectedLog();
    if (!item)
        return;
    const QString failure = lang::Tr(services().folder, texts::frmLog::ErrorMessage);
    if (!QFile::remove(ConsoleLogPath(services().folder, item->text()))) {
        services().dialogs->messageBox(failure, QString(), platform::MsgIcon::Critical,
                                       platform::MsgButtons::Ok);
        return;
    }
    // Deleting the item takes its row out of the list. It comes after the file is gone, so a
    // failed removal keeps the name listed.
    delete item;
}

void frmLog::cmdHide_Click() {
    m_link.setLoggerTag(QStringLiteral("1"));
    hide();
}

// The tag is set first and the unload comes last, as nothing of the form may be used once it is
// unloaded.
void frmLog::cmdClose_Click() {
    m_link.setLoggerTag(QStringLiteral("0"));
    forms().unload(formName());
}

// The event is always refused, so Qt does not close the window by itself. The enabled buttons
// decide instead: idle unloads the form, a running countdown only hides it.
void frmLog::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (cmdClose->isEnabled())
        cmdClose_Click();
    else if (cmdHide->isEnabled())
        cmdHide_Click();
}

// These states are more than looks, as closeEvent reads them. Idle is all four true; logging is
// false, true, true, false.
void frmLog::setStartStopHideClose(bool start, bool stop, bool hide, bool close) {
    cmdStart->setEnabled(start);
    cmdStop->setEnabled(stop);
    cmdHide->setEnabled(hide);
    cmdClose->setEnabled(close);
}

// Null when nothing is selected, which callers must test before they use the item.
QListWidgetItem* frmLog::selectedLog() const {
    const QList<QListWidgetItem*> selected = lstLogs->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void frmLog::lstLogs_SelectionChanged() {
    const bool any = selectedLog() != nullptr;
    cmdViewLog->setEnabled(any);
    cmdRemoveLog->setEnabled(any);
}

// Does nothing when the form shown under that name is not a frmLogViewer, or there is none.
void frmLog::viewLog(const QString& name) {
    auto* viewer = dynamic_cast<frmLogViewer*>(forms().show(QLatin1String(frmLogViewer::kName)));
    if (!viewer)
        return;
    viewer->setLogName(name);
    // The list holds names without ".log"; ConsoleLogPath adds it back, the same way the path was
    // built for writing.
    viewer->openLog(ConsoleLogPath(services().folder, name));
}

}  // namespace desktop
