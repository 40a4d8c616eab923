#pragma once
// Messaging Center: a list of messages said in game one after another, each followed by its own
// pause, round and round until Stop, also while the window is hidden; the lists kept as files in
// Logs/MessagingCenter.

#include "admin/model/admin_link.h"
#include "admin/model/timed_messages.h"
#include "admin/tool_window.h"

#include "platform/clock.h"

#include <QHash>
#include <QList>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace admin {

class frmDialogMessagingCenter : public ToolWindow {
public:
    static constexpr char kName[] = "frmDialogMessagingCenter";
    static constexpr int kProcessBarMs = 1000;
    static constexpr int kCheckListMs = 10;
    static constexpr int kFirstMessageMs = 1000;

    frmDialogMessagingCenter(platform::Services& services, ui::Forms& forms, AdminLink& link);
    ~frmDialogMessagingCenter() override;

    void Form_Load() override;

    void cmdAdd_Click();
    // index 0 to 9: appends "^<index>" to the message.
    void cmdMessagesPMColor_Click(int index);
    void cmdRemoveRule_Click();
    void cmdClear_Click();
    void cmdStart_Click();
    void cmdStop_Click();
    void cmdSave_Click();
    void cmdLoad_Click();
    void lstFiles_DblClick();
    void cmdDelFile_Click();
    void cmdHide_Click();
    void cmdClose_Click();
    // SendNextTimedMessage.
    void tmrMessageSend_Timer();
    void tmrProcessBar_Timer();
    void tmrCheckList_Timer();

    // From Start to Stop (or the unload).
    bool running() const { return m_rotating; }
    // The two lists as pairs, in rotation order.
    QList<TimedMessage> messages() const;

    QLabel* lblMessage = nullptr;
    QListWidget* lstMessage = nullptr;
    QLabel* lblTime = nullptr;
    QListWidget* lstTime = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdStop = nullptr;
    QProgressBar* pb1 = nullptr;
    QPushButton* cmdRemoveRule = nullptr;
    QPushButton* cmdClear = nullptr;

    QGroupBox* frameAdd = nullptr;
    QLabel* lblAddMessage = nullptr;
    QLineEdit* txtMessage = nullptr;
    QLabel* lblAddTime = nullptr;
    QLineEdit* txtTime = nullptr;
    QPushButton* cmdAdd = nullptr;
    QLabel* lblColorize = nullptr;
    // cmdMessagesPMColor0 to cmdMessagesPMColor9, by their code's digit.
    std::array<QPushButton*, 10> cmdMessagesPMColor{};

    QGroupBox* frameSave = nullptr;
    QLabel* lblSaveName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdSave = nullptr;

    QGroupBox* frameLoad = nullptr;
    QLabel* lblLoadName = nullptr;
    QListWidget* lstFiles = nullptr;
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdDelFile = nullptr;

    QPushButton* cmdHide = nullptr;
    QPushButton* cmdClose = nullptr;

    platform::Timer tmrMessageSend;
    platform::Timer tmrProcessBar;
    platform::Timer tmrCheckList;

protected:
    // The close box is there also during a rotation, and ends it.
    void closeRequested() override { cmdClose_Click(); }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setUpLists();
    void setUpAddFrame(const QHash<QString, QWidget*>& made);
    void setUpFileFrames();
    void FillSavedMessageFiles();
    void appendPair(const TimedMessage& pair);
    // The say line of message as the next tick would send it.
    QString sayLine(const QString& message);
    void setRunningControls(bool running);
    QString listPath(const QString& name);
    QString selectedListName() const;
    void unloadWindow();

    AdminLink& m_link;
    // Set from Start to Stop; tmrMessageSend pauses only while a not-connected box is open.
    bool m_rotating = false;
    // The last line sent has not gone out yet.
    bool m_linePending = false;
};

}  // namespace admin
