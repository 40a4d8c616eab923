#pragma once
// What our UCON client does with each datagram: a datagram from the game server named in its
// settings goes into the log as a record, while the log holds less than kLogLimit; one from
// anywhere else is dropped.

#include "ucon_ini.h"

#include "platform/udp.h"

#include <QString>

namespace ucon {

class UconReceiver {
public:
    UconReceiver(UconIni ini, QString logPath) : m_ini(std::move(ini)), m_log(std::move(logPath)) {}

    const UconIni& ini() const { return m_ini; }

    enum class Outcome {
        Logged,     // from the server; its record is in the log (or it had no text)
        Foreign,    // from another sender: dropped
        NotLogged,  // from the server, but the log could not be written
        LogFull,    // from the server, dropped: the log is full (said once until it is taken)
        Dropped     // from the server, dropped: the log is still full
    };
    Outcome receive(const QByteArray& datagram, const platform::Endpoint& from);

private:
    UconIni m_ini;
    QString m_log;
    bool m_full = false;
};

}  // namespace ucon
