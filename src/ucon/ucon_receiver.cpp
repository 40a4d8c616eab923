#include "ucon_receiver.h"

#include "ucon_stream.h"

#include "platform/appended_file.h"

namespace ucon {

UconReceiver::Outcome UconReceiver::receive(const QByteArray& datagram,
                                            const platform::Endpoint& from) {
    if (!(from == platform::Endpoint{m_ini.serverAddress, m_ini.serverPort}))
        return Outcome::Foreign;
    const QByteArray record = UconLogRecord(datagram);
    if (record.isEmpty() || platform::AppendLocked(m_log, record))
        return Outcome::Logged;
    return Outcome::NotLogged;
}

}  // namespace ucon
