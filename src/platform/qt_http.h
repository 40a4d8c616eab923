#pragma once
// The real Http on QNetworkAccessManager, each request bounded by a transfer timeout.

#include "http.h"

#include <memory>

class QNetworkAccessManager;

namespace platform {

class QtHttp : public Http {
public:
    QtHttp();
    // Requests still open are dropped unanswered.
    ~QtHttp() override;

    void get(const QUrl& url, int timeoutMs, Callback callback) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

}  // namespace platform
