#include "qt_http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace platform {

QtHttp::QtHttp() : m_manager(std::make_unique<QNetworkAccessManager>()) {}

QtHttp::~QtHttp() {
    // The replies are the manager's children; taking the callbacks off first keeps them from
    // running into a caller that is going away with us.
    for (QNetworkReply* reply : m_manager->findChildren<QNetworkReply*>()) {
        reply->disconnect();
        reply->abort();
    }
}

void QtHttp::get(const QUrl& url, int timeoutMs, Callback callback) {
    QNetworkRequest request(url);
    // The transfer timeout counts from the last byte received, so a server that trickles could
    // hold a request far longer; the answer is small, and nothing of ours waits on it.
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = m_manager->get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, callback = std::move(callback)] {
                         const bool ok = reply->error() == QNetworkReply::NoError;
                         // An aborted reply (the timeout) is closed and has nothing to read.
                         const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
                         reply->deleteLater();
                         callback(ok, body);
                     });
}

}  // namespace platform
