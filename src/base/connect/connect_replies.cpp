#include "connect_replies.h"

#include "base/transport/rcon_text.h"
#include "platform/setting_number.h"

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

}  // namespace

bool ServerTookCommand(bool replied, QStringView reply) {
    if (!replied)
        return false;
    for (QStringView line : reply.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (isOneOf(line, kWrongPassword) || isOneOf(line, kNoRconPassword) ||
            line.startsWith(QLatin1String("unknown command"), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

LoginReply JudgeLoginReply(QStringView replyBuffer) {
    // A refusal outranks a value: another window's query may have put a reply in the buffer,
    // and the server's word on this login is the refusal.
    for (QStringView line : replyBuffer.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (isOneOf(line, kWrongPassword))
            return {LoginOutcome::WrongPassword, {}};
        if (isOneOf(line, kNoRconPassword))
            return {LoginOutcome::NoRconPassword, {}};
    }
    const std::optional<QString> value = CvarValue(replyBuffer, u"g_password");
    if (!value)
        return {LoginOutcome::NoReply, {}};
    if (value->isEmpty())
        return {LoginOutcome::Public, {}};
    return {LoginOutcome::Private, *value};
}

PunkBusterAnswer JudgePunkBuster(const std::optional<QString>& value) {
    const std::optional<double> number = platform::SettingNumber(value.value_or(QString()));
    if (!number || *number == 1)
        return PunkBusterAnswer::Running;
    if (*number == 0)
        return PunkBusterAnswer::Off;
    return PunkBusterAnswer::Other;
}

}  // namespace base
