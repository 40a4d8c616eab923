#pragma once
// Whether the server took a request, read from what it answered: a datagram back says only that
// the request arrived. Every window that shows the result of a command asks this one judge, and
// the transport names what it refused.

#include <QString>
#include <QStringView>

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
    // The cvar may not be set this way ("is read only.", "is write protected.").
    ReadOnly,
};

struct Judgement {
    Verdict verdict = Verdict::NoReply;
    // The server's line that refuses, as it came; empty when taken or without a reply.
    QString words;

    bool taken() const { return verdict == Verdict::Taken; }
    bool password() const {
        return verdict == Verdict::WrongPassword || verdict == Verdict::NoRconPassword;
    }
};

// Judged line by line, each trimmed: the first line that is one of the servers' refusals decides.
// A reply without one is taken; none is no reply.
Judgement JudgeReply(bool replied, QStringView reply);
// The same of a request's reply; none, or one that never went, is no reply.
Judgement JudgeReply(const CaptureReply* reply);

// JudgeReply(replied, reply).taken().
bool ServerTookCommand(bool replied, QStringView reply);

// The servers' two kinds of password refusal, each a whole line: a wrong password, and no rcon
// password set on the server.
bool IsWrongPasswordLine(QStringView line);
bool IsNoRconPasswordLine(QStringView line);

}  // namespace base
