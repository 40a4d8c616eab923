// The server's answers that the connect sequence reads (g_password for the login and the kind of
// server, gamename, sv_punkbuster), in the reply buffer as the transport fills it while
// connecting, among any other replies. Properties: any buffer is judged without fault; a refusal
// on a line of its own refuses the login; otherwise the g_password reported gives a public
// server when empty, else a private one whose game password is the value, one line without
// quotes; the gamename reported reads back as it was sent; a PunkBuster value of 0 switches the
// controls off, 1 or no answer on.
#include "fuzz_support.h"

#include "base/connect/connect_replies.h"
#include "base/transport/console_buffer.h"
#include "base/transport/rcon_text.h"

namespace {

// A sample of the servers' refusals, each sent as a line of its own.
const char* const kRefusals[] = {
    "Bad rconpassword.",
    "Invalid password.",
    "The server must set 'rcon_password' for clients to use 'rcon'.",
    "No rconpassword set on the server.",
};
// The games' own names, which the servers report most.
const char* const kGameNames[] = {"Call of Duty", "CoD:United Offensive", "Call of Duty 2",
                                  "Call of Duty 4"};

QString cvarLine(const char* name, const QString& value, bool secondForm) {
    const QString quoted = u'"' + QLatin1String(name) + u'"';
    return secondForm
               ? quoted + QLatin1String(" is: \"") + value + QLatin1String("^7\" default: \"^7\"")
               : quoted + QLatin1String(" is:\"") + value + QLatin1String("^7\" default:\"^7\"");
}

// A value as the server reports it: nothing that ends it, starts a header or is a colour code
// the cleaning drops.
QString value(FuzzedDataProvider& input, std::size_t maxBytes) {
    return fuzz::without(fuzz::text(input, maxBytes), u"\"\r\n^\u00ff");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    base::ConsoleBuffer buffer;
    bool refused = false;
    std::optional<QString> password;
    std::optional<QString> gamename;
    std::optional<QString> punkbuster;
    bool openRow = false;
    // The datagrams in order; each that the harness builds is whole lines, so its lines stand
    // on their own whatever came before.
    for (int n = input.ConsumeIntegralInRange<int>(0, 8); n > 0 && input.remaining_bytes() > 0;
         --n) {
        QString text;
        bool other = false;
        const bool secondForm = input.ConsumeBool();
        switch (input.ConsumeIntegralInRange<int>(0, 5)) {
            case 0:
                text = QLatin1String(kRefusals[input.ConsumeIntegralInRange<int>(0, 3)]) + u'\n';
                refused = true;
                break;
            case 1:
                if (!password) {
                    password = value(input, 60);
                    text = cvarLine("g_password", *password, secondForm) + u'\n';
                }
                break;
            case 2:
                if (!gamename) {
                    gamename = input.ConsumeBool()
                                   ? QString::fromLatin1(
                                         kGameNames[input.ConsumeIntegralInRange<int>(0, 3)])
                                   : value(input, 30);
                    text = cvarLine("gamename", *gamename, secondForm) + u'\n';
                }
                break;
            case 3:
                if (!punkbuster) {
                    punkbuster = input.ConsumeBool() ? QString::number(input.ConsumeBool())
                                                     : value(input, 12);
                    text = cvarLine("sv_punkbuster", *punkbuster, secondForm) + u'\n';
                }
                break;
            default:
                // Any other reply, which names no cvar, cut anywhere: the next datagram may
                // carry its row on.
                text = fuzz::without(fuzz::text(input, 200), u"\"");
                other = true;
                if (input.ConsumeBool() && !text.endsWith(u'\n'))
                    text += u'\n';
                break;
        }
        // A datagram after a cut row carries that row on: the harness's lines start anew.
        if (openRow && !other)
            text.prepend(u'\n');
        const QString cleaned =
            base::CleanReply(QString(4, QChar(0xFF)) + QLatin1String("print\n") + text, true);
        buffer.appendReply(cleaned);
        openRow = !cleaned.isEmpty() && !cleaned.endsWith(u'\n');
    }
    const QString replies = buffer.text();

    const base::LoginReply login = base::JudgeLoginReply(replies);
    const bool refusal = login.outcome == base::LoginOutcome::WrongPassword ||
                         login.outcome == base::LoginOutcome::NoRconPassword;
    if (refused)
        fuzz::require(refusal, "a refusal refuses the login", replies.left(600));
    if (password && !refusal) {
        fuzz::require(login.outcome == (password->isEmpty() ? base::LoginOutcome::Public
                                                            : base::LoginOutcome::Private),
                      "g_password tells a public server from a private one", replies.left(600));
        fuzz::require(login.gamePassword == *password, "the game password reads back",
                      login.gamePassword);
    }
    if (!password && !refusal)
        fuzz::require(login.outcome == base::LoginOutcome::NoReply,
                      "without the reply there is no login", replies.left(600));
    fuzz::require(!login.gamePassword.contains(u'"') && !login.gamePassword.contains(u'\n') &&
                      !login.gamePassword.contains(u'\r'),
                  "the game password is one value on one line", login.gamePassword);

    if (gamename)
        fuzz::require(base::CvarValue(replies, u"gamename") == *gamename,
                      "the gamename reads back as sent", replies.left(600));

    const base::PunkBusterAnswer pb =
        base::JudgePunkBuster(base::CvarValue(replies, u"sv_punkbuster"));
    if (!punkbuster || *punkbuster == u"1")
        fuzz::require(pb == base::PunkBusterAnswer::Running, "1 or no answer: PunkBuster runs");
    else if (*punkbuster == u"0")
        fuzz::require(pb == base::PunkBusterAnswer::Off, "0: PunkBuster is off");
    return 0;
}
