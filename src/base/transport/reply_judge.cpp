#include "reply_judge.h"

#include "base/transport/rcon_text.h"
#include "base/transport/request.h"

#include <QList>

#include <utility>

namespace base {

namespace {

// The password refusals as the servers of these games send them, each a line of its own. The
// CoD4x refusal comes without a period and without a line end.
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

// The Quake-3 engine's (the four games' and ioquake3's) and its game code's, in their words.
constexpr RefusalForm kForms[] = {
    {"unknown command: %t", Verdict::UnknownCommand},
    {"Unknown command %t", Verdict::UnknownCommand},

    {"Player %t is not on the server", Verdict::NoSuchPlayer},
    {"User %t is not on the server", Verdict::NoSuchPlayer},
    {"No player specified.", Verdict::NoSuchPlayer},
    {"Bad slot number: %t", Verdict::NoSuchPlayer},
    {"Bad client slot: %d", Verdict::NoSuchPlayer},
    {"Client %d is not active", Verdict::NoSuchPlayer},
    {"Client %d is not connected", Verdict::NoSuchPlayer},
    {"No such player name: %t.", Verdict::NoSuchPlayer},
    {"not a valid client number: \"%t\"", Verdict::NoSuchPlayer},
    {"Error: Playernum %s does not exist.", Verdict::NoSuchPlayer},
    {"Cannot kick host player", Verdict::NotAllowed},
    {"Kick failed - local player", Verdict::NotAllowed},
    {"eject: cannot eject local clients", Verdict::NotAllowed},

    {"usage: %t", Verdict::Usage},
    {"exec%* <filename> : execute a script file%*", Verdict::Usage},
    {"vstr <variablename> : execute a variable command", Verdict::Usage},
    {"toggle: nothing to toggle to", Verdict::Usage},

    {"couldn't exec %t", Verdict::NotExecuted},
    {"Can't find map %t", Verdict::NoSuchMap},
    {"Server is not running.", Verdict::NotRunning},

    {"%n is read only.", Verdict::ReadOnly},
    {"%n is write protected.", Verdict::ReadOnly},
    {"%n is cheat protected.", Verdict::ReadOnly},
    {"Error: %n: Variable %n is not user created.", Verdict::ReadOnly},
    {"invalid cvar name string: %t", Verdict::BadArgument},
    {"Error: Too many cvars, cannot create a new one!", Verdict::NotAllowed},
    {"Cvar %n does not exist.", Verdict::NotFound},

    // After the resolver's own line, "Sys_StringToSockaddr: Error resolving 999.1: Name or
    // service not known": the one refusal that ioquake3 (openarena-server) prints second.
    {"Error: Invalid address %t", Verdict::BadArgument, true},
    {"Error: Invalid ban number given", Verdict::BadArgument},
    {"Error: Maximum number of bans/exceptions exceeded.", Verdict::NotAllowed},
    {"Error: Can ban players connected via the internet only.", Verdict::NotAllowed},
    {"Error: %s %s/%d supersedes %s %s/%d", Verdict::NotAllowed},
    {"Error: %s %s/%d supersedes already existing %s %s/%d", Verdict::NotAllowed},
    {"Bad filter address: %t", Verdict::BadArgument},
    {"IP filter list is full", Verdict::NotAllowed},
    {"Didn't find %t.", Verdict::NotFound},
    {"say_team: invalid team \"%t\"", Verdict::BadArgument},

    {"Com_WriteConfig_f: Only the \".cfg\" extension is supported by this command!",
     Verdict::BadArgument},
    {"File not found: \"%t\"", Verdict::NotFound},
};

// The head of a `dir` listing: "Directory of <folder> <extension>", then the files, one a line.
constexpr const char* kListingHead = "Directory of %t";

// The games print a player's chat as his name, "^7", the chat mark and ": ", then the text; no
// name and no text holds the mark, a control character, so every line that holds it is chat.
constexpr char16_t kChatMark = 0x19;

bool isOneOf(QStringView line, const auto& texts) {
    for (const char* text : texts) {
        if (line == QLatin1String(text))
            return true;
    }
    return false;
}

char16_t folded(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

bool fits(char kind, QChar c) {
    switch (kind) {
        case 'n':
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                   (c >= u'0' && c <= u'9') || c == u'_' || c == u'"';
        case 's':
            return c != u' ' && c != u'\t';
        case 'd':
            return c.isDigit() || c == u'-';
        default:
            return true;
    }
}

// The rest of line from at is the rest of form. Each part that is filled in takes as much as it
// may and gives back what the rest needs; the words between the parts are short and fixed, so a
// line is read in time of its length times a form's.
bool matchesFrom(QStringView line, qsizetype at, const char* form) {
    for (; *form; ++form, ++at) {
        if (form[0] == '%' && form[1] != '\0') {
            const char kind = form[1];
            const char* const rest = form + 2;
            const qsizetype least = at + (kind == '*' ? 0 : 1);
            qsizetype most = at;
            while (most < line.size() && fits(kind, line[most]))
                ++most;
            for (qsizetype end = most; end >= least; --end) {
                if (matchesFrom(line, end, rest))
                    return true;
            }
            return false;
        }
        if (at >= line.size() || folded(line[at].unicode()) != folded(char16_t(uchar(*form))))
            return false;
    }
    return at == line.size();
}

// The refusal a line that is not empty is, of every form at the reply's head, and further on of
// those that mayFollow.
Verdict verdictOf(QStringView line, bool head) {
    if (head && isOneOf(line, kWrongPassword))
        return Verdict::WrongPassword;
    if (head && isOneOf(line, kNoRconPassword))
        return Verdict::NoRconPassword;
    const char16_t first = folded(line.front().unicode());
    for (const RefusalForm& form : kForms) {
        if (!head && !form.mayFollow)
            continue;
        // Most lines differ from most forms in their first letter.
        if (form.text[0] != '%' && folded(char16_t(uchar(form.text[0]))) != first)
            continue;
        if (matchesFrom(line, 0, form.text))
            return form.verdict;
    }
    return Verdict::Taken;
}

}  // namespace

Judgement JudgeReply(bool replied, QStringView reply) {
    if (!replied)
        return {};
    bool head = true;
    for (QStringView line : reply.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const bool atHead = std::exchange(head, false);
        if (atHead && matchesFrom(line, 0, kListingHead))
            return {Verdict::Taken, {}};
        if (line.contains(kChatMark))
            continue;
        const Verdict verdict = verdictOf(line, atHead);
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

CvarReading ReadCvar(const CaptureReply* reply, QStringView cvar) {
    const Judgement judged = JudgeReply(reply);
    if (judged.verdict == Verdict::NoReply)
        return {judged, std::nullopt};
    if (std::optional<QString> value = CvarValue(reply->text, cvar))
        return {{Verdict::Taken, {}}, std::move(value)};
    return {judged, std::nullopt};
}

std::span<const RefusalForm> RefusalForms() {
    return kForms;
}

bool IsWrongPasswordLine(QStringView line) {
    return isOneOf(line, kWrongPassword);
}

bool IsNoRconPasswordLine(QStringView line) {
    return isOneOf(line, kNoRconPassword);
}

}  // namespace base
