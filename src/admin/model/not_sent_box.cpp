#include "not_sent_box.h"

#include "admin/model/admin_texts.h"

#include "base/transport/rcon_transport.h"
#include "platform/dialogs.h"
#include "platform/services.h"

namespace admin {

void ShowNotSent(platform::Services& services, const lang::Text& why, const QString& detail,
                 const QString& second) {
    const lang::LangTexts language(services.folder);
    QString text = lang::Tr(language, why);
    if (text.contains(QLatin1String("%2")))
        text = text.arg(detail, second);
    else if (text.contains(QLatin1String("%1")))
        text = text.arg(detail);
    services.dialogs->messageBox(text, lang::Tr(language, texts::kNotSentTitle),
                                 platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}

bool SendPlanned(base::RconTransport& transport, platform::Services& services,
                 const CommandPlan& plan) {
    if (!plan.sends()) {
        ShowNotSent(services, plan);
        return false;
    }
    transport.SendCommand(plan.command);
    return true;
}

}  // namespace admin
