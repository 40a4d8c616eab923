#include "rcon_transport.h"

#include "base/core_texts.h"
#include "base/transport/rcon_text.h"
#include "desktop/catalogue/prefs.h"
#include "platform/ansi.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/ini.h"

namespace core {

RconTransport::RconTransport(const platform::Services& services, platform::UdpChannel& udp,
                             ConsoleBuffer& console, ConsoleBuffer& replyBuffer, Fields fields)
    : m_services(services),
      m_udp(udp),
      m_console(console),
      m_replyBuffer(replyBuffer),
      m_fields(std::move(fields)) {
    m_udp.setOnDatagram([this](const QByteArray& datagram, const platform::Endpoint& from) {
        onDatagram(datagram, from);
    });
}

RconTransport::~RconTransport() {
    *m_alive = false;
    m_udp.setOnDatagram({});
}

void RconTransport::SendCommand(const QString& command) {
    // Looked up before the state test, at every call, so a change of language shows at once.
    const lang::LangTexts texts(m_services.folder);
    const QString message = lang::Tr(texts, core::texts::StatusMessages::NotConnectedError);
    const QString title = lang::Tr(texts, core::texts::StatusMessages::NotConnectedError2);
    if (!connected()) {
        m_services.dialogs->messageBox(message, title, platform::MsgIcon::Exclamation,
                                       platform::MsgButtons::Ok);
        return;
    }
    // A failed send is not reported: the echo stands as if it had gone out.
    m_udp.send(RconRequest(m_fields.password(), command));
    m_console.append(CommandEcho(command, m_services.clock->wallClock().time()));
}

void RconTransport::SendCommandWithMessage(const QString& command, const QString& announcement) {
    // The not-connected box and the wait both pump: the window that owns the transport may be
    // closed before they return.
    const std::shared_ptr<bool> alive = m_alive;
    const bool quiet = desktop::GlobalOn(m_services.folder, desktop::keys::IngameMess);
    const bool onChange = desktop::GlobalOn(m_services.folder, desktop::keys::IngameMessOnChange);
    if (quiet) {
        SendCommand(command);
        return;
    }
    SendCommand(AnnounceLine(announcement, !onChange));
    if (!*alive)
        return;
    m_services.clock->waitSeconds(2);
    if (*alive)
        SendCommand(command);
}

QString RconTransport::SaySignature() const {
    return QLatin1String("^7") + m_fields.shortName() + u' ' + m_fields.version();
}

QString RconTransport::AnnounceLine(const QString& announcement, bool withSignature) const {
    return QLatin1String("Say ") + (withSignature ? SaySignature() : QString()) +
           QLatin1String(" ^4||^7 ") + announcement + QLatin1String(" by ^4") +
           m_fields.adminName();
}

void RconTransport::beginCvarQuery(const QString& cvar) {
    m_replyBuffer.clear();
    SendCommand(cvar);
}

std::optional<QString> RconTransport::cvarValue(const QString& cvar) const {
    return CvarValue(m_replyBuffer.text(), cvar);
}

std::optional<QString> RconTransport::CvarQuery(const QString& cvar, double seconds) {
    const std::shared_ptr<bool> alive = m_alive;
    beginCvarQuery(cvar);
    if (!*alive)
        return std::nullopt;
    m_services.clock->waitSeconds(seconds);
    if (!*alive)
        return std::nullopt;
    return cvarValue(cvar);
}

void RconTransport::onDatagram(const QByteArray& datagram, const platform::Endpoint& from) {
    // Only the server's own address and port count as replies; anything else is dropped unseen.
    if (!(from == m_udp.peer()))
        return;
    // Cleaned and masked in the wire's bytes, which both boxes keep: the console takes the same
    // bytes as ReplyBuffer unless a password was masked.
    const QByteArray cleaned =
        CleanReplyAnsi(datagram, m_fields.colorNamesChecked() || colorNamesSetting());
    m_console.appendReplyAnsi(m_masker.maskAnsi(cleaned));
    m_replyBuffer.appendReplyAnsi(cleaned);
}

bool RconTransport::colorNamesSetting() {
    const std::int64_t now = m_services.clock->nowMs();
    if (!m_colorNames || now - m_colorNamesAt >= kSettingEveryMs) {
        m_colorNames = desktop::GlobalOn(m_services.folder, desktop::keys::ColorNames);
        m_colorNamesAt = now;
    }
    return *m_colorNames;
}

}  // namespace core
