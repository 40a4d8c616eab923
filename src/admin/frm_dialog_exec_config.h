#pragma once
// Config Executer: the config files of the server's main folder, listed from a `dir / cfg` reply
// without the games' stock ones, and the one picked executed with `exec`. Shown modal.

#include "admin/model/admin_link.h"
#include "admin/tool_window.h"
#include "base/transport/request.h"

#include "platform/clock.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace admin {

class frmDialogExecConfig : public ToolWindow {
public:
    static constexpr char kName[] = "frmDialogExecConfig";
    static constexpr int kSetMs = 1000;
    static constexpr int kCheckMs = 10;
    static constexpr char kPlaceholder[] = "Choose a configfile...";
    static constexpr char kListCommand[] = "dir / cfg";

    frmDialogExecConfig(platform::Services& services, ui::Forms& forms, AdminLink& link);
    ~frmDialogExecConfig() override;

    void Form_Load() override;

    void cmdGetConfigs_Click();
    // FillConfigList.
    void tmrSet_Timer();
    void cmdSetConfig_Click();
    void tmrCheck_Timer();

    QComboBox* cbConfigs = nullptr;
    QPushButton* cmdGetConfigs = nullptr;
    QPushButton* cmdSetConfig = nullptr;
    // The copy of the reply that is read, outside the window's visible area.
    QPlainTextEdit* txtConfigs = nullptr;

    platform::Timer tmrSet;
    platform::Timer tmrCheck;

private:
    base::Ticket m_listing;

protected:
    void closeRequested() override { unloadWindow(); }

private:
    void resetList();
    void unloadWindow();
    // What the server said to the exec of the config of this name: its refusal, or "executing"
    // and the window's end.
    void showExecuted(const QString& name, const QString& command, const base::CaptureReply& reply);

    AdminLink& m_link;
};

}  // namespace admin
