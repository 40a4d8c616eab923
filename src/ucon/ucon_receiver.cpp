/*
 * Takes a datagram through the sender check, the making of its record and the append to the log,
 * and returns how that ended.
 */
#include "ucon_receiver.h"

#include "ucon_stream.h"

#include "platform/appended_file.h"

namespace ucon {

UconReceiver::Outcome UconReceiver::receive(const QByteArray& datagram,
                                            const platform::Endpoint& from) {
    if (!(from == platform::Endpoint{m_ini.serverAddress, m_ini.serverPort}))
        return Outcome::Foreign;
    const QByteArray record = UconLogRecord(datagram);
    // Nothing is written here, and m_full stays as it was.
    if (record.isEmpty())
        return Outcome::Logged;
    switch (platform::AppendLockedBelow(m_log, record, kLogLimit)) {
        case platform::AppendResult::Appended:
            m_full = false;
            return Outcome::Logged;
        case platform::AppendResult::Full:
            // m_full lasts from the first refused append to the next successful one, so the caller
            // hears LogFull once and Dropped after that.
            if (m_full)
                return Outcome::Dropped;
            m_full = true;
            return Outcome::LogFull;
        case platform::AppendResult::Failed:
            break;
    }
    return Outcome::NotLogged;
}

}  // namespace ucon
