#pragma once
// The only road between the program and a game server: every request (send, and its two named
// forms SendCommand and SendCommandWithMessage) through one queue that keeps the server's pace,
// and the reply handler that appends every datagram from the server to the console and
// ReplyBuffer.

#include "base/program_identity.h"
#include "base/transport/command_queue.h"
#include "base/transport/console_buffer.h"
#include "base/transport/read_back_turns.h"
#include "base/transport/refusal.h"
#include "base/transport/reply_judge.h"
#include "base/transport/reply_masker.h"
#include "base/transport/silence_watch.h"
#include "lang/texts.h"

#include "platform/udp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
struct Services;
}

namespace base {

// Where a result the server did not give is said: one console line, or the box of a window the
// admin waits on.
enum class SaidIn { Console, Box };

// What a window says of a result it did not get: only what it names, in its own words (its %1
// is names). The door says the rest: the box's title from the verdict, the command and what the
// server said, or that it did not answer and whether it was asked again, and what mends a
// refused password.
struct Said {
    SaidIn where = SaidIn::Console;
    QString names{};
    // What the window did not do when the server refused it, and when it did not answer; none:
    // the door's words alone.
    const lang::Text* refused = nullptr;
    const lang::Text* unanswered = nullptr;
};

// A read of a run (a settings window's read-back) the server refused, kept for the run's end.
struct RefusedRead {
    QString cvar;
    Judgement judged;
};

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

    // The one road to the server: request in its turn (see Request and CommandQueue), and its
    // ticket. Shows nothing: when the channel is closed nothing is queued and the ticket says
    // so. Without an answer a command is named in the console, or, with a tally, counted there
    // for its run to name.
    Ticket send(Request request);
    // send, and the not-connected box when the channel is closed.
    Ticket SendCommand(Request request);
    Ticket SendCommand(const QString& command) { return SendCommand(Request{.command = command}); }
    // The request announced: the AnnounceLine of announcement, 2 s, then the request, as one unit
    // (just the request with [Messages] IngameMess=1); returns once its command went, the caller
    // held meanwhile while events run. A unit that is the same as the last one asked for, still
    // under way, adds nothing. Nothing goes, after the box that says why, when the channel is
    // closed or the admin's name would add a command of its own.
    Ticket SendCommandWithMessage(Request request, const QString& announcement);
    Ticket SendCommandWithMessage(const QString& command, const QString& announcement) {
        return SendCommandWithMessage(Request{.command = command}, announcement);
    }
    // The one door for a result: the server's answer to command judged (JudgeReply), and, when
    // it was not taken, why said where the window asks (see Said). A refusal is named with the
    // command and the server's words; a refused rcon password is said as such, with what mends
    // it, in the console once until the server takes a request again or a new connection begins
    // (in a box it is said even when the console said it before). No reply adds nothing to the
    // console unless the window names what it did not do (the queue names a command nobody
    // answered); a box says it. A request that never went (no connection) says nothing more.
    Judgement judge(const QString& command, const CaptureReply& reply, const Said& said = {});
    // The same door for a query of one cvar: its value (ReadCvar) and why there is none. A read
    // that gave the cvar's line is taken, whatever else the reply holds.
    CvarReading readCvar(const QString& cvar, const CaptureReply& reply, const Said& said = {});
    // The same in a run of reads: a refusal is kept in run for nameRefused, and nothing is said
    // (the run names what it did not read).
    CvarReading readCvar(const QString& cvar, const CaptureReply& reply,
                         std::vector<RefusedRead>& run);
    // A run's refusals at its end: those alike (of one verdict) in one console line that names
    // their cvars, the password's as judge says it, in passwordSaid's place and words.
    void nameRefused(std::vector<RefusedRead> run, const Said& passwordSaid);
    // The console no longer holds the refused password's line (a read-back clears it at its
    // end): the next refusal says it again.
    void passwordLineCleared() { m_passwordTold = false; }
    // The request with its answer judged: taken runs only when the server took the command (and
    // the request's owner lives); a refusal is named in the console (judge). Replaces the
    // request's done.
    Request judged(Request request, std::function<void()> taken = {});
    // SendCommand of a command whose refusal is named (judged).
    Ticket sendJudged(const QString& command) { return SendCommand(judged({.command = command})); }

    // A run's tally: when the run has let it go and its last command has had its answer or none,
    // the commands without one are named in one console line, with their number.
    std::shared_ptr<Unanswered> runTally();

    // The main window's txtServerNAME, as a say line would carry it.
    QString adminName() const { return m_fields.adminName(); }
    QString SaySignature() const;
    QString AnnounceLine(const QString& announcement, bool withSignature) const;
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
    // Told when the server stops taking the rcon password (true: it answers with a refusal of
    // the password, or that it has none set), when its refusal changes, and when it answers a
    // request as one it took again (false).
    void setOnPasswordRefused(std::function<void(bool refused)> handler) {
        m_onPasswordRefused = std::move(handler);
    }
    // How the server's last answer refused the password (WrongPassword, NoRconPassword); Taken
    // when it took it, or nothing has come since the connection began.
    Verdict passwordRefusal() const { return m_passwordRefusal; }
    bool passwordRefused() const { return m_passwordRefusal != Verdict::Taken; }
    // A new connection, or a closed one: what is queued is dropped, the server's pace, silence
    // and refused password forgotten.
    void reset();
    // The program ends without a farewell (CommandQueue::windDown): nothing more goes, what
    // went is still read to its end, and from now on a result not taken is said in the console,
    // never in a box, which would hold the end until it is answered.
    void windDown() { m_queue.windDown(); }

    // The reply handler, run for every datagram the channel receives.
    void onDatagram(const QByteArray& datagram, const platform::Endpoint& from);

private:
    // [Console] ColorNames, read at most every kSettingEveryMs: reading a setting costs a stat
    // of its file, more than the rest of a datagram's work, and a flood brings hundreds a second.
    static constexpr std::int64_t kSettingEveryMs = 100;
    bool colorNamesSetting();
    // The datagram and its echo, now; false, with a line that says so, when the socket did not
    // take it. A second try is echoed as one: the admin asked once.
    bool sendNow(const QString& command, bool again);
    void unanswered(const QString& command, const std::shared_ptr<Unanswered>& tally);
    void nameUnanswered(const QStringList& commands, int asked);
    // A datagram, cleaned: the server refuses the password, or takes requests again.
    void notePassword(QByteArrayView cleaned);
    // The door's part of judge and readCvar: a taken result forgets the refused password's line,
    // one not taken is told.
    void door(const QString& command, const CaptureReply& reply, const Judgement& judged,
              const Said& said);
    // What was not taken said where said asks: the door's words, then the window's.
    void tell(const QString& command, const Judgement& judged, bool askedAgain, const Said& said);
    void say(SaidIn where, Refusal title, const QString& doorWords, const Said& said,
             const lang::Text* own);

    const platform::Services& m_services;
    platform::UdpChannel& m_udp;
    ConsoleBuffer& m_console;
    ConsoleBuffer& m_replyBuffer;
    Fields m_fields;
    // The reply stream's open row, kept across echoes, for the console's masked copy.
    ReplyMasker m_masker;
    std::optional<bool> m_colorNames;
    std::int64_t m_colorNamesAt = 0;
    // The memory of the last datagram's cleaning, for the next one.
    QByteArray m_cleanedMemory;
    std::function<void(bool)> m_onSilence;
    SilenceWatch m_silence;
    ReadBackTurns m_turns;
    // A refused rcon password was said, and nothing was taken since.
    bool m_passwordTold = false;
    // How the server's last reply refused the password.
    Verdict m_passwordRefusal = Verdict::Taken;
    std::function<void(bool)> m_onPasswordRefused;
    CommandQueue m_queue;
    // Cleared by the destructor, so a send that resumes after a wait can tell its owner is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace base
