#include "rcon_transport.h"

#include "base/transport/admin_name.h"
#include "base/transport/password_mask.h"
#include "base/transport/rcon_text.h"
#include "base/transport/refusal_box.h"
#include "base/transport/transport_texts.h"
#include "catalogue/prefs.h"
#include "lang/texts.h"
#include "platform/ansi.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>

namespace base {

RconTransport::RconTransport(const platform::Services& services, platform::UdpChannel& udp,
                             ConsoleBuffer& console, ConsoleBuffer& replyBuffer, Fields fields)
    : m_services(services),
      m_udp(udp),
      m_console(console),
      m_replyBuffer(replyBuffer),
      m_fields(std::move(fields)),
      m_silence(*services.clock,
                [this](bool silent) {
                    // The requests lost to the silence tell nothing of the server's limit.
                    if (silent)
                        m_queue.budget().forgetLimit();
                    if (m_onSilence)
                        m_onSilence(silent);
                }),
      m_queue(*services.clock,
              {.open = [this] { return connected(); },
               .send = [this](const QString& command) { return sendNow(command); },
               .clearReplies = [this] { m_replyBuffer.clear(); },
               .silent = [this] { return m_silence.silent(); },
               .unanswered =
                   [this](const QString& command, const std::shared_ptr<Unanswered>& tally) {
                       unanswered(command, tally);
                   }}) {
    m_udp.setOnDatagram([this](const QByteArray& datagram, const platform::Endpoint& from) {
        onDatagram(datagram, from);
    });
}

RconTransport::~RconTransport() {
    *m_alive = false;
    m_udp.setOnDatagram({});
}

void RconTransport::showNotConnected() const {
    ShowRefused(m_services, Refusal::NotConnected, texts::StatusMessages::NotConnectedError);
}

bool RconTransport::sendNow(const QString& command) {
    if (!m_udp.send(RconRequest(m_fields.password(), command))) {
        // An echo would say it went out.
        m_console.append(QLatin1String("\r\n") +
                         lang::Tr(m_services.folder, lang::Requests::kNotSent) +
                         MaskPasswordCommand(command));
        return false;
    }
    m_console.append(CommandEcho(command, m_services.clock->wallClock().time()));
    m_silence.requestSent();
    return true;
}

void RconTransport::unanswered(const QString& command, const std::shared_ptr<Unanswered>& tally) {
    if (tally) {
        tally->commands.append(command);
        return;
    }
    nameUnanswered({command}, 1);
}

std::shared_ptr<Unanswered> RconTransport::RunTally() {
    auto tally = std::make_shared<Unanswered>();
    // The run may end after the transport (a window closed with the program).
    tally->ended = [this, alive = std::weak_ptr<bool>(m_alive)](const Unanswered& ended) {
        const std::shared_ptr<bool> live = alive.lock();
        if (live && *live)
            nameUnanswered(ended.commands, ended.asked);
    };
    return tally;
}

void RconTransport::nameUnanswered(const QStringList& commands, int asked) {
    if (commands.isEmpty())
        return;
    QStringList shown;
    for (const QString& command : commands)
        shown.append(MaskPasswordCommand(command));
    const lang::LangTexts texts(m_services.folder);
    const QString count =
        asked > 1 ? lang::Tr(texts, lang::Requests::kOfRun).arg(commands.size()).arg(asked)
                  : QString();
    m_console.append(QLatin1String("\r\n") + lang::Tr(texts, lang::Requests::kNotAnswered) + count +
                     shown.join(QLatin1String(", ")));
}

void RconTransport::SendCommand(const QString& command, Then sent, std::optional<Lifetime> lifetime,
                                std::shared_ptr<Unanswered> tally) {
    if (!connected()) {
        showNotConnected();
        return;
    }
    m_queue.command(command, std::move(sent), std::move(lifetime), std::move(tally));
}

void RconTransport::SendCommandWithMessage(const QString& command, const QString& announcement,
                                           Then sent) {
    const bool quiet = catalogue::GlobalOn(m_services.folder, catalogue::keys::IngameMess);
    const bool onChange =
        catalogue::GlobalOn(m_services.folder, catalogue::keys::IngameMessOnChange);
    if (quiet) {
        SendCommand(command, std::move(sent));
        return;
    }
    // One box for the unit: none of it goes.
    if (!connected()) {
        showNotConnected();
        return;
    }
    if (!SayableAdminName())
        return;
    SendAnnounced(AnnounceLine(announcement, !onChange), command, CommandQueue::kAnnouncementMs,
                  std::move(sent));
}

void RconTransport::SendAnnounced(const QString& sayLine, const QString& command,
                                  std::int64_t holdMs, Then sent) {
    if (!connected()) {
        showNotConnected();
        return;
    }
    const std::shared_ptr<const bool> ended =
        m_queue.unit(sayLine, command, std::move(sent), holdMs);
    if (!ended)
        return;
    // The caller is held until the unit's command went; the window that owns the transport may
    // be closed meanwhile.
    const std::shared_ptr<bool> alive = m_alive;
    m_services.clock->waitUntil([&] { return !*alive || *ended; });
}

std::optional<CaptureReply> RconTransport::AnnouncedReply(const QString& sayLine,
                                                          const QString& command,
                                                          std::int64_t holdMs,
                                                          std::int64_t settleMs) {
    if (!connected()) {
        showNotConnected();
        return std::nullopt;
    }
    CommandQueue::Capture capture = m_queue.announcedCapture(sayLine, command, holdMs, settleMs);
    const std::shared_ptr<bool> alive = m_alive;
    m_services.clock->waitUntil([&] { return !*alive || capture.reply() != nullptr; });
    if (!*alive || !capture.reply()->sent)
        return std::nullopt;
    return *capture.reply();
}

std::optional<QString> RconTransport::SayableAdminName() const {
    const QString name = m_fields.adminName();
    if (AdminNameFits(name))
        return name;
    ShowRefused(m_services, Refusal::NotSent, texts::ConnectMessages::kAdminNameRefusal);
    return std::nullopt;
}

void RconTransport::SendLastCommand(const QString& command) {
    if (!connected())
        return;
    m_queue.reset();
    const std::shared_ptr<bool> alive = m_alive;
    bool gone = false;
    m_queue.command(command, [&gone] { gone = true; });
    m_services.clock->waitUntil([&] { return !*alive || gone || !connected(); });
}

QString RconTransport::SaySignature() const {
    return QLatin1String("^7") + m_fields.shortName() + u' ' + m_fields.version();
}

QString RconTransport::AnnounceLine(const QString& announcement, bool withSignature) const {
    return QLatin1String("Say ") + (withSignature ? SaySignature() : QString()) +
           QLatin1String(" ^4||^7 ") + announcement + QLatin1String(" by ^4") +
           m_fields.adminName();
}

CommandQueue::Capture RconTransport::ReplyCapture(const QString& command, std::int64_t settleMs,
                                                  std::function<void(const CaptureReply&)> done,
                                                  int resends) {
    if (!connected())
        showNotConnected();
    // Queued also when closed: the queue drops it at once and tells done.
    return m_queue.capture(command, settleMs, std::move(done), resends);
}

CommandQueue::Capture RconTransport::CvarCapture(const QString& cvar, std::int64_t settleMs,
                                                 std::function<void(const CaptureReply&)> done,
                                                 int resends) {
    return ReplyCapture(cvar, settleMs, std::move(done), resends);
}

std::optional<QString> RconTransport::cvarValue(const CaptureReply* reply, const QString& cvar) {
    if (!reply)
        return std::nullopt;
    return CvarValue(reply->text, cvar);
}

std::optional<CaptureReply> RconTransport::WaitForReply(const QString& command, double seconds,
                                                        int resends) {
    const std::shared_ptr<bool> alive = m_alive;
    const auto settle = static_cast<std::int64_t>(std::llround(std::max(0.0, seconds) * 1000.0));
    if (!connected())
        showNotConnected();
    if (!*alive)
        return std::nullopt;
    CommandQueue::Capture capture = m_queue.captureFromAsked(command, settle, resends);
    m_services.clock->waitUntil([&] { return !*alive || capture.reply() != nullptr; });
    if (!*alive)
        return std::nullopt;
    return *capture.reply();
}

std::optional<QString> RconTransport::CvarQuery(const QString& cvar, double seconds, int resends) {
    const std::optional<CaptureReply> reply = WaitForReply(cvar, seconds, resends);
    if (!reply)
        return std::nullopt;
    return CvarValue(reply->text, cvar);
}

qsizetype RconTransport::requestTextBytes(const QString& command) const {
    // The request less its four 0xFF bytes.
    return RconRequest(m_fields.password(), command).size() - 4;
}

void RconTransport::reset() {
    m_queue.reset();
    m_silence.reset();
}

void RconTransport::onDatagram(const QByteArray& datagram, const platform::Endpoint& from) {
    // Only the server's own address and port count as replies; anything else is dropped unseen.
    if (!(from == m_udp.peer()))
        return;
    m_silence.datagramReceived();
    // Cleaned and masked in the wire's bytes, which both boxes keep: the console takes the same
    // bytes as ReplyBuffer unless a password was masked.
    const bool connecting = m_fields.colorNamesChecked();
    const bool hideColors = colorNamesSetting();
    const QByteArray cleaned = CleanReplyAnsi(datagram, connecting || hideColors);
    m_console.appendReplyAnsi(m_masker.maskAnsi(cleaned));
    m_replyBuffer.appendReplyAnsi(cleaned);
    // Hidden colours are for the eye alone: a capture reads names and values as the server holds
    // them, colour codes and all, since a command by name or a value set back must carry them.
    m_queue.replyArrived(hideColors && !connecting ? CleanReplyAnsi(datagram, false) : cleaned);
}

bool RconTransport::colorNamesSetting() {
    const std::int64_t now = m_services.clock->nowMs();
    if (!m_colorNames || now - m_colorNamesAt >= kSettingEveryMs) {
        m_colorNames = catalogue::GlobalOn(m_services.folder, catalogue::keys::ColorNames);
        m_colorNamesAt = now;
    }
    return *m_colorNames;
}

}  // namespace base
