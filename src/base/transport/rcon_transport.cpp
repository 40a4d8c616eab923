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

#include <algorithm>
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
    door(command, reply, judged, said);
    return judged;
}

CvarReading RconTransport::readCvar(const QString& cvar, const CaptureReply& reply,
                                    const Said& said) {
    CvarReading read = ReadCvar(&reply, cvar);
    door(cvar, reply, read.judged, said);
    return read;
}

CvarReading RconTransport::readCvar(const QString& cvar, const CaptureReply& reply,
                                    std::vector<RefusedRead>& run) {
    CvarReading read = ReadCvar(&reply, cvar);
    if (read.judged.taken())
        m_passwordTold = false;
    else if (read.judged.refused())
        run.push_back({cvar, read.judged});
    return read;
}

void RconTransport::door(const QString& command, const CaptureReply& reply, const Judgement& judged,
                         const Said& said) {
    if (judged.taken()) {
        m_passwordTold = false;
        return;
    }
    if (reply.sent)
        tell(command, judged, reply.askedAgain(), said);
}

void RconTransport::nameRefused(std::vector<RefusedRead> run, const Said& passwordSaid) {
    // Alike is of one verdict, in the order each verdict first came.
    std::vector<std::vector<const RefusedRead*>> alike;
    const RefusedRead* password = nullptr;
    for (const RefusedRead& read : run) {
        if (read.judged.password()) {
            if (!password)
                password = &read;
            continue;
        }
        const auto group = std::find_if(alike.begin(), alike.end(), [&](const auto& reads) {
            return reads.front()->judged.verdict == read.judged.verdict;
        });
        if (group == alike.end())
            alike.push_back({&read});
        else
            group->push_back(&read);
    }
    for (const std::vector<const RefusedRead*>& reads : alike) {
        QStringList cvars;
        for (const RefusedRead* read : reads)
            cvars.append(MaskPasswordCommand(read->cvar));
        const QString& words = reads.front()->judged.words;
        m_console.append(QLatin1String("\r\n") +
                         (reads.size() == 1
                              ? RefusalText(m_services, texts::RefusalMessages::kRefusedLine,
                                            cvars.front(), words)
                              : RefusalText(m_services, texts::RefusalMessages::kRefusedCvars,
                                            cvars.join(QLatin1String(", ")), words)));
    }
    if (password)
        tell(password->cvar, password->judged, false, passwordSaid);
}

void RconTransport::tell(const QString& command, const Judgement& judged, bool askedAgain,
                         const Said& said) {
    namespace msg = texts::RefusalMessages;
    const QString shown = MaskPasswordCommand(command);
    if (judged.verdict == Verdict::NoReply) {
        // The console has the queue's line of a command nobody answered.
        if (said.where == SaidIn::Console && !said.unanswered)
            return;
        say(said.where, Refusal::Unanswered,
            RefusalText(m_services, askedAgain ? msg::kNotAnsweredAgain : msg::kNotAnsweredOnce,
                        shown),
            said, said.unanswered ? said.unanswered : &msg::kNothingShownAsDone);
        return;
    }
    if (!judged.password()) {
        say(said.where, Refusal::ByServer,
            RefusalText(m_services,
                        said.where == SaidIn::Box ? msg::kRefusedBox : msg::kRefusedLine, shown,
                        judged.words),
            said, said.refused);
        return;
    }
    // The admin waits on a box: said even when the console said it before.
    if (!std::exchange(m_passwordTold, true) || said.where == SaidIn::Box)
        say(said.where, Refusal::ByServer,
            RefusalText(m_services, msg::kPasswordRefused, judged.words), said, said.refused);
}

void RconTransport::say(SaidIn where, Refusal title, const QString& doorWords, const Said& said,
                        const lang::Text* own) {
    QString text = doorWords;
    if (own)
        text += (where == SaidIn::Box ? QLatin1String("\r\n\r\n") : QLatin1String(" ")) +
                RefusalText(m_services, *own, said.names);
    // As the program ends nobody waits on a box: it would hold the end until it is answered.
    if (where == SaidIn::Box && !m_queue.windingDown())
        ShowRefused(m_services, title, text);
    else
        m_console.append(QLatin1String("\r\n") + text);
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
    // Winding down, the queue keeps everything back, and no box says so.
    if (!connected() && !m_queue.windingDown())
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
    // The four bytes 0xFF alone carry no text: both boxes stay as they were, and so does what
    // the password's refusal was; the request had its answer all the same.
    if (!IsBareOutOfBandMark(datagram)) {
        // A refusal starts a reply: the rest of a row the server cut refuses nothing. Once
        // refused, every datagram is read: CoD4x's refusal ends without a line end, and the
        // answer after it seems to carry its row on.
        const bool judged = passwordRefused() || !m_replyBuffer.replyLineOpen();
        m_console.appendReplyAnsi(m_masker.maskAnsi(cleaned));
        m_replyBuffer.appendReplyAnsi(cleaned);
        if (judged)
            notePassword(cleaned);
    }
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
