/*
 * Shows a warning with an OK button, its texts looked up through the services folder's language.
 */
#include "not_sent_box.h"

#include "maps/model/maps_texts.h"

#include "platform/dialogs.h"
#include "platform/services.h"

namespace maps {

void ShowNotSent(platform::Services& services, const lang::Text& message, const QString& caption) {
    const lang::LangTexts language(services.folder);
    QString text = lang::Tr(language, message);
    // Tested first because QString::arg logs a warning when the text has no place marker.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(caption);
    services.dialogs->messageBox(text, lang::Tr(language, texts::kNotSentTitle),
                                 platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}

}  // namespace maps
