#include "reply_judge.h"

#include "base/transport/request.h"

#include <QList>

namespace base {

namespace {

// The refusals as the servers of these games send them, each a line of its own. The CoD4x
// refusal comes without a period and without a line end.
constexpr const char* kWrongPassword[] = {
    "Bad rconpassword.",
    "Invalid password.",
    "Bad rcon",
    "You must log in with 'rcon login <password>' before using 'rcon'.",
};
constexpr const char* kNoRconPassword[] = {
    "The server must set 'rcon_password' for clients to use 'rcon'.",
    "No rconpassword set on the server.",
    "No rconpassword set on server or password is shorter than 8 characters.",
};

bool isOneOf(QStringView line, const auto& texts) {
    for (const char* text : texts) {
        if (line == QLatin1String(text))
            return true;
    }
    return false;
}

bool startsWith(QStringView line, const char* text) {
    return line.startsWith(QLatin1String(text), Qt::CaseInsensitive);
}

Verdict verdictOf(QStringView line) {
    if (isOneOf(line, kWrongPassword))
        return Verdict::WrongPassword;
    if (isOneOf(line, kNoRconPassword))
        return Verdict::NoRconPassword;
    if (startsWith(line, "unknown command"))
        return Verdict::UnknownCommand;
    if ((startsWith(line, "Player ") && line.endsWith(QLatin1String(" is not on the server"))) ||
        (startsWith(line, "Client ") && line.endsWith(QLatin1String(" is not active"))) ||
        startsWith(line, "Bad client slot") || startsWith(line, "Bad slot number"))
        return Verdict::NoSuchPlayer;
    if (startsWith(line, "usage:"))
        return Verdict::Usage;
    if (startsWith(line, "couldn't exec"))
        return Verdict::NotExecuted;
    if (startsWith(line, "Can't find map"))
        return Verdict::NoSuchMap;
    if (line.endsWith(QLatin1String(" is read only.")) ||
        line.endsWith(QLatin1String(" is write protected.")))
        return Verdict::ReadOnly;
    return Verdict::Taken;
}

}  // namespace

Judgement JudgeReply(bool replied, QStringView reply) {
    if (!replied)
        return {};
    for (QStringView line : reply.split(u'\n')) {
        line = line.trimmed();
        const Verdict verdict = verdictOf(line);
        if (verdict != Verdict::Taken)
            return {verdict, line.toString()};
    }
    return {Verdict::Taken, {}};
}

Judgement JudgeReply(const CaptureReply* reply) {
    if (!reply || !reply->sent)
        return {};
    return JudgeReply(reply->replied, reply->text);
}

bool ServerTookCommand(bool replied, QStringView reply) {
    return JudgeReply(replied, reply).taken();
}

bool IsWrongPasswordLine(QStringView line) {
    return isOneOf(line, kWrongPassword);
}

bool IsNoRconPasswordLine(QStringView line) {
    return isOneOf(line, kNoRconPassword);
}

}  // namespace base
