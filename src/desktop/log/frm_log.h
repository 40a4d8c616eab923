#pragma once
// The console logger frmLog: every given number of seconds it sends "status" and, a second later,
// writes the console as shown into Logs/Console/<name>.log, replacing that log; it also lists the
// logs of that folder, opens one in the log viewer or deletes it.

#include "desktop/log/console_log.h"
#include "platform/clock.h"
#include "ui/form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

namespace desktop {

class ConsoleLink;

class frmLog : public ui::Form {
public:
    static constexpr char kName[] = "frmLog";
    static constexpr int kTimerIntervalMs = 1000;

    frmLog(platform::Services& services, ui::Forms& forms, ConsoleLink& link);

    void Form_Load() override;

    void cmdStart_Click();
    void cmdStop_Click();
    void cmdViewLog_Click();
    void lstLogs_DblClick();
    void cmdRemoveLog_Click();
    void cmdHide_Click();
    void cmdClose_Click();
    void tmrSendStatus_Timer();
    void tmrStatus_Timer();

    // The snapshot: the console as of now into the log named in txtSave, written apart from the
    // event loop.
    void WriteStatusLog();

    QLabel* lblExplain = nullptr;
    QLabel* lblExplain2 = nullptr;
    QLabel* lblSeconds = nullptr;
    QLineEdit* txtSec = nullptr;
    QProgressBar* pbProcess = nullptr;
    QLabel* lblLogName = nullptr;
    QLineEdit* txtSave = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdStop = nullptr;
    QLabel* lblViewLogs = nullptr;
    QListWidget* lstLogs = nullptr;
    QPushButton* cmdViewLog = nullptr;
    QPushButton* cmdRemoveLog = nullptr;
    QPushButton* cmdHide = nullptr;
    QPushButton* cmdClose = nullptr;

    platform::Timer tmrSendStatus;
    platform::Timer tmrStatus;

protected:
    // Shown by Extra > Logger: its Tag says the logger is open.
    void showEvent(QShowEvent* event) override;
    // Escape or the desktop's close: Close where it is enabled, else Hide, so logging never
    // ends but by Close.
    void closeEvent(QCloseEvent* event) override;

private:
    void setStartStopHideClose(bool start, bool stop, bool hide, bool close);
    // View and Remove act on the selected log only.
    void lstLogs_SelectionChanged();
    QListWidgetItem* selectedLog() const;
    // Loads the viewer with the log of that name.
    void viewLog(const QString& name);
    // A snapshot written or not.
    void logWritten(const QString& path, bool written);

    ConsoleLink& m_link;
    // The log's snapshots, written apart from the event loop.
    ConsoleLog m_log;
    // The period the running logging was started with.
    int m_seconds = 0;
    // Ticks of the snapshot timer since "status" went out (pbStatus).
    int m_statusStep = 0;
    // A "status" went out while its snapshot timer already ran: one snapshot more is due.
    bool m_snapshotAgain = false;
    // A failed write is told once a run, not at every snapshot.
    bool m_writeFailureShown = false;
    // True while SendCommand runs, which may hold the not-connected box open.
    bool m_sendingStatus = false;
};

}  // namespace desktop
