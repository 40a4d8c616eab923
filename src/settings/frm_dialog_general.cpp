#include "frm_dialog_general.h"

#include "settings/model/quoted_argument.h"
#include "settings/model/tables.h"

#include "base/transport/rcon_transport.h"
#include "lang/texts.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "settings/model/settings_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace settings {

frmDialogGeneral::frmDialogGeneral(platform::Services& services, ui::Forms& forms, ServerLink& link)
    : SettingsWindow(GeneralWindowTable(), services, forms, link),
      cmdKillserver(control<QPushButton>(QStringLiteral("cmdKillserver"))),
      lblTeamNameAllies(control<QLabel>(QStringLiteral("lblTeamNameAllies"))),
      txtTeamNameAllies(control<QLineEdit>(QStringLiteral("txtTeamNameAllies"))),
      lblTeamNameAxis(control<QLabel>(QStringLiteral("lblTeamNameAxis"))),
      txtTeamNameAxis(control<QLineEdit>(QStringLiteral("txtTeamNameAxis"))),
      cmdTeamNameAxis(control<QPushButton>(QStringLiteral("cmdTeamNameAxis"))) {
    connect(cmdKillserver, &QPushButton::clicked, this, &frmDialogGeneral::cmdKillserver_Click);
    connect(cmdTeamNameAxis, &QPushButton::clicked, this, &frmDialogGeneral::cmdTeamNameAxis_Click);
}

void frmDialogGeneral::cmdKillserver_Click() {
    const platform::MsgAnswer answer = services().dialogs->messageBox(
        lang::Tr(services().folder, texts::frmDialogGeneral::KillserverWarning),
        lang::Tr(services().folder, texts::kKillserverTitle), platform::MsgIcon::None,
        platform::MsgButtons::YesNo);
    if (answer != platform::MsgAnswer::Yes)
        return;
    base::RconTransport& rcon = transport();
    rcon.SendCommandWithMessage(rcon.Judged({.command = QStringLiteral("killserver")}),
                                QStringLiteral("Server is shutting down"));
}

bool frmDialogGeneral::refuseTeamName(const QLabel* label, const char* fallback,
                                      const QLineEdit* box) {
    return refuseTypedValue(fieldCaption(label, fallback), box->text(), true, ValueCheck::Typed);
}

void frmDialogGeneral::cmdTeamNameAxis_Click() {
    // Both names are checked before the first goes out, so a refused click sends nothing.
    if (refuseTeamName(lblTeamNameAllies, "lblTeamNameAllies", txtTeamNameAllies) ||
        refuseTeamName(lblTeamNameAxis, "lblTeamNameAxis", txtTeamNameAxis))
        return;
    const Loaded self = loadedGuard();
    if (!confirmEmptyUnread(txtTeamNameAllies, QStringLiteral("g_teamname_allies")) || !self ||
        !confirmEmptyUnread(txtTeamNameAxis, QStringLiteral("g_teamname_axis")) || !self)
        return;
    base::RconTransport& rcon = transport();
    platform::Clock& clock = *services().clock;
    rcon.SendJudged(QStringLiteral("g_teamname_allies ") +
                    QuotedArgument(txtTeamNameAllies->text()));
    clock.waitSeconds(1);
    // The Axis name is read after the wait, so a change made meanwhile still goes out.
    if (!self || refuseTeamName(lblTeamNameAxis, "lblTeamNameAxis", txtTeamNameAxis))
        return;
    rcon.SendJudged(QStringLiteral("g_teamname_axis ") + QuotedArgument(txtTeamNameAxis->text()));
}

}  // namespace settings
