#include "web_page.h"

#include "core/core_texts.h"
#include "platform/dialogs.h"
#include "platform/process.h"
#include "platform/services.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

namespace core {

namespace {

void tell(platform::Services& services, const lang::Text& text, const QString& address) {
    const platform::ProgramFolder& folder = services.folder;
    services.dialogs->messageBox(lang::Tr(folder, text).arg(address),
                                 lang::Tr(folder, core::texts::WebMessages::kTitle),
                                 platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}

}  // namespace

void OpenWebPage(platform::Services& services, const QString& address) {
    const QString trimmed = address.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        tell(services, core::texts::WebMessages::kNotAWebAddress, trimmed);
        return;
    }
    // Qt starts xdg-open and counts that as opened, though xdg-open finds no browser: its own
    // exit code tells. The address starts with its scheme, so it cannot be read as an option.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty() && services.process) {
        platform::Services* where = &services;
        services.process->open(opener, {url.toString(QUrl::FullyEncoded)}, [where, trimmed] {
            tell(*where, core::texts::WebMessages::kNotOpened, trimmed);
        });
        return;
    }
    if (!QDesktopServices::openUrl(url))
        tell(services, core::texts::WebMessages::kNotOpened, trimmed);
}

}  // namespace core
