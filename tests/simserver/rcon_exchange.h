#pragma once
// Builds rcon requests and reads print replies, for the simulated-server tests.

#include "lib/sim_game_server.h"
#include "platform/ansi.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <ostream>

// Failures show the text, not its code units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace simtest {

inline const QByteArray kPrint = QByteArrayLiteral("\xFF\xFF\xFF\xFFprint\n");

inline QByteArray rconRequest(const QString& password, const QString& command) {
    return QByteArrayLiteral("\xFF\xFF\xFF\xFFrcon ") + platform::toAnsi(password) + ' ' +
           platform::toAnsi(command);
}

// The reply text of the datagrams, each header removed; a null text when there was none.
inline QString replyText(const QList<QByteArray>& datagrams) {
    if (datagrams.isEmpty())
        return QString();
    QByteArray text;
    for (const QByteArray& datagram : datagrams)
        text += datagram.mid(kPrint.size());
    return platform::fromAnsi(text);
}

// Sends one command with the right password, each request 1 s after the last so that the
// throttle never interferes.
class Console {
public:
    explicit Console(simserver::SimGameServer& server, QString password = QStringLiteral("pw"))
        : m_server(server), m_password(std::move(password)) {}

    QString operator()(const QString& command) {
        m_nowMs += 1000;
        return replyText(m_server.handle(rconRequest(m_password, command), m_nowMs));
    }

private:
    simserver::SimGameServer& m_server;
    QString m_password;
    std::int64_t m_nowMs = 0;
};

}  // namespace simtest
