#include "connect_replies.h"

#include "base/transport/rcon_text.h"
#include "base/transport/reply_judge.h"
#include "platform/setting_number.h"

namespace base {

LoginReply JudgeLoginReply(QStringView replyBuffer) {
    // A refusal outranks a value: another window's query may have put a reply in the buffer,
    // and the server's word on this login is the refusal.
    for (QStringView line : replyBuffer.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (IsWrongPasswordLine(line))
            return {LoginOutcome::WrongPassword, {}};
        if (IsNoRconPasswordLine(line))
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
