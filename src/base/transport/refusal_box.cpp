#include "refusal_box.h"

#include "base/transport/transport_texts.h"
#include "platform/dialogs.h"
#include "platform/services.h"

namespace base {

namespace {

const lang::Text& titleOf(Refusal what) {
    switch (what) {
        case Refusal::ByServer:
            return texts::RefusalMessages::kRefusedTitle;
        case Refusal::NotConnected:
            return texts::StatusMessages::NotConnectedError2;
        case Refusal::NotKept:
            return texts::RefusalMessages::kNotKeptTitle;
        case Refusal::Unanswered:
            return texts::RefusalMessages::kUnansweredTitle;
        case Refusal::NotSent:
            break;
    }
    return texts::CommandLineMessages::kNotSentTitle;
}

}  // namespace

void ShowRefused(const platform::Services& services, Refusal what, const lang::Text& why,
                 const QString& detail, const QString& second) {
    const lang::LangTexts language(services.folder);
    QString text = lang::Tr(language, why);
    if (text.contains(QLatin1String("%2")))
        text = text.arg(detail, second);
    else if (text.contains(QLatin1String("%1")))
        text = text.arg(detail);
    services.dialogs->messageBox(text, lang::Tr(language, titleOf(what)),
                                 platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}

}  // namespace base
