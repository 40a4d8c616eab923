#pragma once
// Whether the server took a request, read from what it answered: a datagram back says only that
// the request arrived. Every window that shows the result of a command or of a query asks this
// one judge, and the transport names what it refused.

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace base {

struct CaptureReply;

enum class Verdict {
    Taken,
    // No datagram came back.
    NoReply,
    // The rcon password was refused, or the server has none set.
    WrongPassword,
    NoRconPassword,
    UnknownCommand,
    // No player answers to the name or number: "Player X is not on the server", "Client N is
    // not active", a bad slot.
    NoSuchPlayer,
    // The server showed the command's usage: it did not read it as meant.
    Usage,
    // couldn't exec: the config is not there.
    NotExecuted,
    // Can't find map: the map is not on the server.
    NoSuchMap,
    // The cvar may not be set this way: read only, write protected, cheat protected, or one of
    // the engine's own that unset may not remove.
    ReadOnly,
    // No map runs: the server takes no command that needs one.
    NotRunning,
    // An argument the server could not read: an address, a ban number, a cvar name.
    BadArgument,
    // The server will not do it: the host or a local player, a full ban or filter list, a ban
    // that another covers, a cvar past the most it holds.
    NotAllowed,
    // What the command names is not there: a cvar print asks for, an address removeip looks
    // for, a file.
    NotFound,
};

struct Judgement {
    Verdict verdict = Verdict::NoReply;
    // The server's line that refuses, as it came; empty when taken or without a reply.
    QString words;

    bool taken() const { return verdict == Verdict::Taken; }
    // The server answered and did not take it (no reply is neither taken nor refused).
    bool refused() const { return verdict != Verdict::Taken && verdict != Verdict::NoReply; }
    bool password() const {
        return verdict == Verdict::WrongPassword || verdict == Verdict::NoRconPassword;
    }
};

// Judged by the server's own answer line, each line trimmed: the engines print a refusal first,
// before anything the command would have printed, so only the first line that is not empty can
// be one, whole (or, further on, a form that mayFollow). What a command prints when it is taken
// (a player's name, his farewell chat, a file name) comes after that line and decides nothing.
// A line of a player's chat (it carries the chat mark, 0x19) never refuses, nor does a reply
// whose head is the `dir` listing's, whatever the files are named. A reply without a refusal is
// taken, an empty one too (a list the server holds nothing of); none is no reply.
Judgement JudgeReply(bool replied, QStringView reply);
// The same of a request's reply; none, or one that never went, is no reply.
Judgement JudgeReply(const CaptureReply* reply);

// What a query of one cvar read: the value the server reported (empty when it holds an empty
// one), or why there is none: a refusal, no reply, or an answer without the cvar's line (judged
// taken, with no value).
struct CvarReading {
    Judgement judged;
    std::optional<QString> value;
};
// The reply's line of cvar (CvarValue) outranks every other line: the value is what was asked.
CvarReading ReadCvar(const CaptureReply* reply, QStringView cvar);

// A refusal as the engine prints it, a whole line, with what it fills in: %n a cvar's or a
// command's name (letters, digits and "_", quoted or not), %s one word (no blank: an address, a
// number, a command), %d a number, %t any text, %* any text or none. A form starts with its own
// words or a name, never with any text: a chat line ("console: ...") is none. Letters compare
// without regard to case: the engines print the same refusal in either.
struct RefusalForm {
    const char* text;
    Verdict verdict;
    // The engine prints lines of its own before this refusal (a warning of the step that
    // failed), so it may stand after the reply's first line.
    bool mayFollow = false;
};
// Every form the judge knows besides the password's, in the order it tries them.
std::span<const RefusalForm> RefusalForms();

// The servers' two kinds of password refusal, each a whole line: a wrong password, and no rcon
// password set on the server.
bool IsWrongPasswordLine(QStringView line);
bool IsNoRconPasswordLine(QStringView line);

}  // namespace base
