#pragma once
// The only road between the program and a game server: SendCommand, SendCommandWithMessage and
// the reply handler that appends every datagram from the server to the console and ReplyBuffer.

#include "base/program_identity.h"
#include "base/transport/console_buffer.h"
#include "base/transport/reply_masker.h"

#include "platform/services.h"
#include "platform/udp.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace core {

class RconTransport {
public:
    // The main window's fields the transport reads at every send (txtServerRCON, txtServerNAME,
    // lblAppShortNamer, lblAppVersionr, ckColorNames).
    struct Fields {
        std::function<QString()> password;
        std::function<QString()> adminName;
        std::function<QString()> shortName = [] { return QLatin1String(kProgramShortName); };
        std::function<QString()> version = [] { return QLatin1String(kProgramVersion); };
        std::function<bool()> colorNamesChecked = [] { return false; };
    };

    RconTransport(const platform::Services& services, platform::UdpChannel& udp,
                  ConsoleBuffer& console, ConsoleBuffer& replyBuffer, Fields fields);
    // Takes the reply handler off the channel, which may outlive the transport.
    ~RconTransport();
    RconTransport(const RconTransport&) = delete;
    RconTransport& operator=(const RconTransport&) = delete;

    platform::UdpChannel& channel() { return m_udp; }
    ConsoleBuffer& console() { return m_console; }
    ConsoleBuffer& replyBuffer() { return m_replyBuffer; }
    bool connected() const { return m_udp.state() == platform::UdpChannel::State::Open; }

    // One datagram and its echo; the not-connected box when the channel is closed.
    void SendCommand(const QString& command);
    // The announcement, 2 s, then the command (just the command with [Messages] IngameMess=1).
    void SendCommandWithMessage(const QString& command, const QString& announcement);

    QString SaySignature() const;
    QString AnnounceLine(const QString& announcement, bool withSignature) const;

    // Clears ReplyBuffer and sends the bare cvar name; read the value a tick later with
    // cvarValue(name).
    void beginCvarQuery(const QString& cvar);
    std::optional<QString> cvarValue(const QString& cvar) const;
    // beginCvarQuery, WaitSeconds(seconds), cvarValue.
    std::optional<QString> CvarQuery(const QString& cvar, double seconds = 1.0);

    // The reply handler, run for every datagram the channel receives.
    void onDatagram(const QByteArray& datagram, const platform::Endpoint& from);

private:
    // [Console] ColorNames, read at most every kSettingEveryMs: reading a setting costs a stat
    // of its file, more than the rest of a datagram's work, and a flood brings hundreds a second.
    static constexpr std::int64_t kSettingEveryMs = 100;
    bool colorNamesSetting();

    const platform::Services& m_services;
    platform::UdpChannel& m_udp;
    ConsoleBuffer& m_console;
    ConsoleBuffer& m_replyBuffer;
    Fields m_fields;
    // The reply stream's open row, kept across echoes, for the console's masked copy.
    ReplyMasker m_masker;
    std::optional<bool> m_colorNames;
    std::int64_t m_colorNamesAt = 0;
    // Cleared by the destructor, so a send that resumes after a wait can tell its owner is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace core
