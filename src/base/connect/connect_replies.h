#pragma once
// How the connect sequence judges the server's replies: the g_password reply that says whether
// the login holds and whether the server is private, and the sv_punkbuster value.

#include <QString>
#include <QStringView>

#include <optional>

namespace base {

enum class LoginOutcome { NoReply, WrongPassword, NoRconPassword, Public, Private };

struct LoginReply {
    LoginOutcome outcome = LoginOutcome::NoReply;
    // The game password of a private server.
    QString gamePassword;
};

// Judged line by line: a line that is one of the servers' refusals decides first; else the line
// whose first quoted piece is g_password gives the value (public when it is empty); a buffer
// with neither is no reply.
LoginReply JudgeLoginReply(QStringView replyBuffer);

enum class PunkBusterAnswer {
    Running,  // the number 1, or no number at all: the controls on and the chat check run
    Off,      // the number 0: the controls off
    Other,    // any other number: the controls left as they are
};

// value is the sv_punkbuster reply's value; none when no line named the cvar.
PunkBusterAnswer JudgePunkBuster(const std::optional<QString>& value);

}  // namespace base
