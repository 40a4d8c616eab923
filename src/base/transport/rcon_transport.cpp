#include "rcon_transport.h"

#include "base/transport/password_mask.h"
#include "base/transport/rcon_text.h"
#include "base/transport/refusal_box.h"
#include "base/transport/send_checks.h"
#include "base/transport/transport_texts.h"
#include "catalogue/prefs.h"
#include "lang/texts.h"
#include "platform/ansi.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/services.h"

#include <utility>

namespace base {

RconTransport::RconTransport(const platform::Services& services, platform::UdpChannel& udp,
                             ConsoleBuffer& console, ConsoleBuffer& replyBuffer, Fields fields)
    : m_services(services),
      m_udp(udp),
      m_console(console),
      m_replyBuffer(replyBuffer),
      m_fields(std::move(fields)),
      m_silence(
          *services.clock,
          [this](bool silent) {
              // The requests lost to the silence tell nothing of the server's limit.
              if (silent)
                  m_queue.budget().forgetLimit();
              if (m_onSilence)
                  m_onSilence(silent);
          },
          [this] { m_udp.readWaiting(); }),
      m_queue(
          *services.clock,
          {.open = [this] { return connected(); },
           .send = [this](const QString& command, bool again) { return sendNow(command, again); },
           .clearReplies = [this] { m_replyBuffer.clear(); },
           .silent = [this] { return m_silence.silent(); },
           .drain = [this] { m_udp.readWaiting(); },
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

bool RconTransport::sendNow(const QString& command, bool again) {
    if (!m_udp.send(RconRequest(m_fields.password(), command))) {
        // An echo would say it went out.
        m_console.append(QLatin1String("\r\n") +
                         lang::Tr(m_services.folder, lang::Requests::kNotSent) +
                         MaskPasswordCommand(command));
        return false;
    }
    if (again)
        m_console.append(QLatin1String("\r\n") +
                         lang::Tr(m_services.folder, lang::Requests::kSentAgain) +
                         MaskPasswordCommand(command));
    else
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

std::shared_ptr<Unanswered> RconTransport::runTally() {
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

Judgement RconTransport::judge(const QString& command, const CaptureReply& reply,
                               const Said& said) {
    const Judgement judged = JudgeReply(&reply);
    if (judged.taken()) {
        m_passwordTold = false;
        return judged;
    }
    if (!reply.sent)
        return judged;
    if (judged.verdict == Verdict::NoReply) {
        sayUnanswered(command, reply, said);
        return judged;
    }
    if (said.refused) {
        const lang::Text& text =
            said.ownRefused && judged.verdict == said.own ? *said.ownRefused : *said.refused;
        if (said.names.isEmpty())
            say(said.where, Refusal::ByServer, text, judged.words);
        else
            say(said.where, Refusal::ByServer, text, said.names, judged.words);
        return judged;
    }
    const QString shown = MaskPasswordCommand(command);
    if (!judged.password()) {
        say(said.where, Refusal::ByServer,
            said.where == SaidIn::Box ? texts::RefusalMessages::kRefusedBox
                                      : texts::RefusalMessages::kRefusedLine,
            shown, judged.words);
        return judged;
    }
    // The admin waits on a box: said even when the console said it before.
    if (!std::exchange(m_passwordTold, true) || said.where == SaidIn::Box)
        say(said.where, Refusal::ByServer, texts::RefusalMessages::kPasswordRefused, judged.words);
    return judged;
}

void RconTransport::sayUnanswered(const QString& command, const CaptureReply& reply,
                                  const Said& said) {
    const ResultText& text =
        reply.askedAgain() && said.unansweredAgain.text ? said.unansweredAgain : said.unanswered;
    if (text.text)
        say(said.where, text.title, *text.text, said.names);
    else if (said.where == SaidIn::Box)
        say(said.where, Refusal::ByServer, texts::RefusalMessages::kNotAnsweredBox,
            MaskPasswordCommand(command));
}

void RconTransport::say(SaidIn where, Refusal title, const lang::Text& text, const QString& first,
                        const QString& second) {
    if (where == SaidIn::Box)
        ShowRefused(m_services, title, text, first, second);
    else
        m_console.append(QLatin1String("\r\n") + RefusalText(m_services, text, first, second));
}

Request RconTransport::judged(Request request, std::function<void()> taken) {
    request.done = [this, command = request.command,
                    taken = std::move(taken)](const CaptureReply& reply) {
        if (judge(command, reply).taken() && taken)
            taken();
    };
    return request;
}

Ticket RconTransport::send(Request request) {
    if (!connected())
        return Ticket::keptBack(Refusal::NotConnected);
    return m_queue.add(std::move(request));
}

Ticket RconTransport::SendCommand(Request request) {
    Ticket ticket = send(std::move(request));
    if (ticket.refused() == Refusal::NotConnected)
        ShowRefused(m_services, Refusal::NotConnected, texts::StatusMessages::NotConnectedError);
    return ticket;
}

Ticket RconTransport::SendCommandWithMessage(Request request, const QString& announcement) {
    const bool quiet = catalogue::GlobalOn(m_services.folder, catalogue::keys::IngameMess);
    const bool onChange =
        catalogue::GlobalOn(m_services.folder, catalogue::keys::IngameMessOnChange);
    if (quiet)
        return SendCommand(std::move(request));
    // One box for the unit: none of it goes.
    if (!connected())
        return SendCommand(std::move(request));
    if (!SayableAdminName(*this, m_services))
        return Ticket::keptBack(Refusal::NotSent);
    request.sayLine = AnnounceLine(announcement, !onChange);
    request.holdMs = Request::kAnnouncementMs;
    Ticket unit = send(std::move(request));
    // The caller is held until the command went; the transport may go meanwhile, and the ticket
    // then reads as ended.
    unit.wait({}, Ticket::Until::Went);
    return unit;
}

QString RconTransport::SaySignature() const {
    return QLatin1String("^7") + m_fields.shortName() + u' ' + m_fields.version();
}

QString RconTransport::AnnounceLine(const QString& announcement, bool withSignature) const {
    return QLatin1String("Say ") + (withSignature ? SaySignature() : QString()) +
           QLatin1String(" ^4||^7 ") + announcement + QLatin1String(" by ^4") +
           m_fields.adminName();
}

std::optional<QString> RconTransport::cvarValue(const CaptureReply* reply, const QString& cvar) {
    if (!reply)
        return std::nullopt;
    return CvarValue(reply->text, cvar);
}

qsizetype RconTransport::requestTextBytes(const QString& command) const {
    // The request less its four 0xFF bytes.
    return RconRequest(m_fields.password(), command).size() - 4;
}

void RconTransport::reset() {
    m_passwordTold = false;
    m_passwordRefusal = Verdict::Taken;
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
    // Into the memory the last datagram was cleaned in: no allocation a datagram. A handler run
    // inside this one (a reply's callback that waits for its own) cleans into memory of its own.
    QByteArray cleaned = std::exchange(m_cleanedMemory, QByteArray());
    CleanReplyAnsi(datagram, connecting || hideColors, cleaned);
    // A refusal starts a reply: the rest of a row the server cut refuses nothing. Once refused,
    // every datagram is read: CoD4x's refusal ends without a line end, and the answer after it
    // seems to carry its row on.
    const bool judged = passwordRefused() || !m_replyBuffer.replyLineOpen();
    m_console.appendReplyAnsi(m_masker.maskAnsi(cleaned));
    m_replyBuffer.appendReplyAnsi(cleaned);
    if (judged)
        notePassword(cleaned);
    // With nothing holding the wire (a flood the server sends unasked) the queue reads nothing:
    // the memory is kept for the next datagram. Past the queue the transport may be gone.
    if (m_queue.idle()) {
        m_cleanedMemory = std::move(cleaned);
        return;
    }
    // Hidden colours are for the eye alone: a capture reads names and values as the server holds
    // them, colour codes and all, since a command by name or a value set back must carry them.
    m_queue.replyArrived(hideColors && !connecting ? CleanReplyAnsi(datagram, false) : cleaned);
}

void RconTransport::notePassword(QByteArrayView cleaned) {
    // The servers refuse the password with a reply of one short line; any other reply is an
    // answer the password was good for. Longer datagrams are not read for it.
    constexpr qsizetype kLongestRefusal = 96;
    Verdict refusal = Verdict::Taken;
    if (cleaned.size() <= kLongestRefusal) {
        const QString text = platform::fromAnsi(cleaned);
        const QStringView line = QStringView(text).trimmed();
        if (IsWrongPasswordLine(line))
            refusal = Verdict::WrongPassword;
        else if (IsNoRconPasswordLine(line))
            refusal = Verdict::NoRconPassword;
    }
    if (refusal == m_passwordRefusal)
        return;
    m_passwordRefusal = refusal;
    if (m_onPasswordRefused)
        m_onPasswordRefused(refusal != Verdict::Taken);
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
