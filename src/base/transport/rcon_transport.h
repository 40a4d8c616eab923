#pragma once
// The only road between the program and a game server: SendCommand, SendCommandWithMessage and
// the captures of replies, all through one queue that keeps the server's pace, and the reply
// handler that appends every datagram from the server to the console and ReplyBuffer.

#include "base/program_identity.h"
#include "base/transport/command_queue.h"
#include "base/transport/console_buffer.h"
#include "base/transport/read_back_turns.h"
#include "base/transport/reply_masker.h"
#include "base/transport/silence_watch.h"

#include "platform/udp.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
struct Services;
}

namespace base {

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

    // One datagram and its echo, in its turn (at once when nothing is ahead of it); sent runs
    // once it went (a Then::OnAnswer once the server answered it). The not-connected box when the
    // channel is closed, and nothing is queued. Without an answer it is named in the console,
    // or, with a tally, counted there for its run to name.
    void SendCommand(const QString& command, Then sent = {}, std::optional<Lifetime> lifetime = {},
                     std::shared_ptr<Unanswered> tally = {});
    // A run's tally: when the run has let it go and its last command has had its answer or none,
    // the commands without one are named in one console line, with their number.
    std::shared_ptr<Unanswered> RunTally();
    // The announcement, 2 s, then the command, as one unit (just the command with [Messages]
    // IngameMess=1); sent runs once the command went. Returns when the unit has ended. A unit
    // that is the same as the last one asked for, still under way, adds nothing.
    void SendCommandWithMessage(const QString& command, const QString& announcement,
                                Then sent = {});
    // A unit of the window's own say line, holdMs, then the command; returns when it has ended.
    void SendAnnounced(const QString& sayLine, const QString& command, std::int64_t holdMs,
                       Then sent = {});
    // The same, reading the command's reply settleMs after it went; none when nothing went (the
    // channel closed, the same unit still under way) or the transport went meanwhile.
    std::optional<CaptureReply> AnnouncedReply(const QString& sayLine, const QString& command,
                                               std::int64_t holdMs, std::int64_t settleMs);
    // The admin's name for a say line; none, after Connect's box that says why, when it would
    // add a command of its own.
    std::optional<QString> SayableAdminName() const;
    // The program ends: what is queued is dropped, and command goes as soon as the server's gap
    // allows (the caller waits for it).
    void SendLastCommand(const QString& command);

    QString SaySignature() const;
    QString AnnounceLine(const QString& announcement, bool withSignature) const;

    // A query whose reply is read settleMs after it went out (see CommandQueue); the reply keeps
    // the colour codes that [Console] ColorNames hides in the console. done runs with
    // the reply; a tick may instead look at the ticket. Nothing is queued, and the not-connected
    // box is shown, when the channel is closed: the ticket is then read at once, not sent.
    CommandQueue::Capture ReplyCapture(const QString& command, std::int64_t settleMs,
                                       std::function<void(const CaptureReply&)> done = {},
                                       int resends = CommandQueue::kResends);
    // A capture of the bare cvar name; the value is read from the reply with cvarValue.
    CommandQueue::Capture CvarCapture(const QString& cvar, std::int64_t settleMs,
                                      std::function<void(const CaptureReply&)> done = {},
                                      int resends = CommandQueue::kResends);
    static std::optional<QString> cvarValue(const CaptureReply* reply, const QString& cvar);
    // A capture read seconds after it was asked for (and at least a moment after it went: it may
    // have waited its turn), waiting for it while events keep running; none when the transport
    // went meanwhile.
    std::optional<CaptureReply> WaitForReply(const QString& command, double seconds,
                                             int resends = CommandQueue::kResends);
    // The same for a bare cvar name, and its value.
    std::optional<QString> CvarQuery(const QString& cvar, double seconds = 1.0,
                                     int resends = CommandQueue::kResends);

    // The bytes of a request's text on the wire ("rcon ", the password, a blank, the command):
    // the Quake-3 engine cuts what passes 1,023 of them.
    qsizetype requestTextBytes(const QString& command) const;
    static constexpr qsizetype kRequestTextLimit = 1023;

    CommandQueue& queue() { return m_queue; }
    // The line in which the windows' read-backs wait for each other.
    ReadBackTurns& readBackTurns() { return m_turns; }
    bool silent() const { return m_silence.silent(); }
    // Told when the server stops answering (true) and when it answers again (false).
    void setOnSilence(std::function<void(bool silent)> handler) {
        m_onSilence = std::move(handler);
    }
    // A new connection, or a closed one: what is queued is dropped, the server's pace and
    // silence forgotten.
    void reset();

    // The reply handler, run for every datagram the channel receives.
    void onDatagram(const QByteArray& datagram, const platform::Endpoint& from);

private:
    // [Console] ColorNames, read at most every kSettingEveryMs: reading a setting costs a stat
    // of its file, more than the rest of a datagram's work, and a flood brings hundreds a second.
    static constexpr std::int64_t kSettingEveryMs = 100;
    bool colorNamesSetting();
    void showNotConnected() const;
    // The datagram and its echo, now; false, with a line that says so, when the socket did not
    // take it.
    bool sendNow(const QString& command);
    void unanswered(const QString& command, const std::shared_ptr<Unanswered>& tally);
    void nameUnanswered(const QStringList& commands, int asked);

    const platform::Services& m_services;
    platform::UdpChannel& m_udp;
    ConsoleBuffer& m_console;
    ConsoleBuffer& m_replyBuffer;
    Fields m_fields;
    // The reply stream's open row, kept across echoes, for the console's masked copy.
    ReplyMasker m_masker;
    std::optional<bool> m_colorNames;
    std::int64_t m_colorNamesAt = 0;
    std::function<void(bool)> m_onSilence;
    SilenceWatch m_silence;
    ReadBackTurns m_turns;
    CommandQueue m_queue;
    // Cleared by the destructor, so a send that resumes after a wait can tell its owner is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace base
