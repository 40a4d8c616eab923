/*
 * Turns a refusal into a message box: the reason's text is translated and filled in, the kind of
 * refusal picks the title, and the services' dialogs show both with an OK button.
 */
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
        // Leaves the switch for the title below, which a value outside the enum would get too.
        case Refusal::NotSent:
            break;
    }
    return texts::CommandLineMessages::kNotSentTitle;
}

}  // namespace

QString RefusalText(const platform::Services& services, const lang::Text& why,
                    const QString& detail, const QString& second) {
    QString text = lang::Tr(services.folder, why);
    // Both go in with one call, so a marker inside detail stays: "%1: %2" with "a%2" and "b" gives
    // "a%2: b", where two chained calls would give "ab: b".
    if (text.contains(QLatin1String("%2")))
        return text.arg(detail, second);
    if (text.contains(QLatin1String("%1")))
        return text.arg(detail);
    return text;
}

void ShowRefused(const platform::Services& services, Refusal what, const lang::Text& why,
                 const QString& detail, const QString& second) {
    ShowRefused(services, what, RefusalText(services, why, detail, second));
}

void ShowRefused(const platform::Services& services, Refusal what, const QString& text) {
    services.dialogs->messageBox(text, lang::Tr(services.folder, titleOf(what)),
                                 platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}

}  // namespace base
