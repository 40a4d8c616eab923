#include "web_page.h"

#include <QDesktopServices>
#include <QUrl>

namespace core {

bool OpenWebPage(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace core
