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

#include <memory>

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
    rcon.SendCommandWithMessage(rcon.judged({.command = QStringLiteral("killserver")}),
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
    // The two names are one change: once the Allies name is on its way, the Axis name goes after
    // the wait too, the box's text of that moment, also when the window was closed meanwhile
    // (the window may be gone by then, so nothing of it is touched after the wait). Without a
    // connection the one box says so for both.
    base::RconTransport& rcon = transport();
    platform::Services& services = this->services();
    const QString axisCaption = fieldCaption(lblTeamNameAxis, "lblTeamNameAxis");
    if (rcon.sendJudged(QStringLiteral("g_teamname_allies ") +
                        QuotedArgument(txtTeamNameAllies->text()))
            .refused())
        return;
    const auto axis = std::make_shared<QString>(txtTeamNameAxis->text());
    const QMetaObject::Connection followed =
        connect(txtTeamNameAxis, &QLineEdit::textChanged, txtTeamNameAxis,
                [axis](const QString& text) { *axis = text; });
    services.clock->waitSeconds(1);
    QObject::disconnect(followed);
    if (refuseTypedValue(services, axisCaption, *axis, true, ValueCheck::Typed))
        return;
    rcon.sendJudged(QStringLiteral("g_teamname_axis ") + QuotedArgument(*axis));
}

}  // namespace settings
