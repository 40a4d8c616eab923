#include "password_mask.h"

#include <initializer_list>
#include <optional>

namespace base {

namespace {

constexpr QStringView kMask = u"********";
constexpr const char* kPasswordCvars[] = {"rconpassword", "rcon_password", "g_password",
                                          "sv_privatePassword"};
constexpr QStringView kColorReset = u"^7";
// PunkBuster's command that registers a UCON client, and the place of its password.
constexpr char kUconAdd[] = "pb_sv_uconadd";
constexpr std::size_t kUconPasswordWord = 4;

bool isSetCommand(QStringView word) {
    for (const char* set : {"set", "seta", "sets", "setu"}) {
        if (word.compare(QLatin1String(set), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The engine takes every character up to the blank, control characters included, as a blank.
bool isSeparator(QChar c) {
    return c.unicode() <= u' ';
}

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r';
}

struct Word {
    QStringView text;  // without its quotes
    qsizetype end = 0;
};

// The words of line[start, end), as the engine's tokenizer splits them.
std::vector<Word> wordsOf(QStringView line, qsizetype start, qsizetype end) {
    std::vector<Word> words;
    qsizetype pos = start;
    while (true) {
        while (pos < end && isSeparator(line[pos]))
            ++pos;
        if (pos >= end)
            break;
        if (line[pos] == u'"') {
            const qsizetype open = pos + 1;
            qsizetype close = line.mid(open, end - open).indexOf(u'"');
            close = close < 0 ? end : open + close;
            pos = close < end ? close + 1 : end;
            words.push_back({line.mid(open, close - open), pos});
            continue;
        }
        const qsizetype first = pos;
        // A quote starts a word of its own even where no blank stands before it.
        while (pos < end && !isSeparator(line[pos]) && line[pos] != u'"')
            ++pos;
        words.push_back({line.mid(first, pos - first), pos});
    }
    return words;
}

// Where the command starting at start ends: at ";" outside quotes, at a line break (inside
// quotes too), or at the line's end.
qsizetype commandEnd(QStringView line, qsizetype start) {
    bool quoted = false;
    for (qsizetype pos = start; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"')
            quoted = !quoted;
        else if (isLineBreak(c) || (c == u';' && !quoted))
            return pos;
    }
    return line.size();
}

bool isUconAdd(QStringView word) {
    return word.compare(QLatin1String(kUconAdd), Qt::CaseInsensitive) == 0;
}

std::optional<PasswordSetting> settingIn(QStringView line, qsizetype start, qsizetype end) {
    const std::vector<Word> words = wordsOf(line, start, end);
    // pb_sv_uconadd <authority> <address:port> <login> <password>: everything after the login.
    if (!words.empty() && isUconAdd(words[0].text)) {
        if (words.size() < kUconPasswordWord + 1)
            return std::nullopt;
        bool empty = true;
        for (std::size_t value = kUconPasswordWord; value < words.size(); ++value)
            empty = empty && words[value].text.isEmpty();
        return PasswordSetting{words[0].text.toString(), words[kUconPasswordWord - 1].end, end,
                               empty};
    }
    std::size_t name = 0;
    if (!words.empty() && isSetCommand(words[0].text))
        name = 1;
    // A bare name only reads the cvar; "set" with no value only shows how to use it.
    if (words.size() < name + 2 || !IsPasswordCvar(words[name].text))
        return std::nullopt;
    bool empty = true;
    for (std::size_t value = name + 1; value < words.size(); ++value)
        empty = empty && words[value].text.isEmpty();
    return PasswordSetting{words[name].text.toString(), words[name].end, end, empty};
}

// Where a reply row's password value lies, its closing quote not included.
struct ValueSpan {
    qsizetype start = 0;
    qsizetype end = 0;
    bool closed = false;
};

QString joined(std::initializer_list<QStringView> pieces) {
    QString text;
    for (QStringView piece : pieces)
        text += piece;
    return text;
}

QStringView lastWord(QStringView text) {
    text = text.trimmed();
    const qsizetype blank = text.lastIndexOf(u' ');
    return blank < 0 ? text : text.mid(blank + 1);
}

ValueSpan spanFrom(QStringView row, qsizetype start) {
    const qsizetype close = row.indexOf(u'"', start);
    return close < 0 ? ValueSpan{start, row.size(), false} : ValueSpan{start, close, true};
}

std::optional<ValueSpan> passwordValue(QStringView row) {
    const qsizetype first = row.indexOf(u'"');
    if (first < 0)
        return std::nullopt;
    const qsizetype second = row.indexOf(u'"', first + 1);
    const qsizetype third = second < 0 ? -1 : row.indexOf(u'"', second + 1);
    // A cvar reply: "name" is:"value" default:"reset".
    if (third >= 0 && IsPasswordCvar(row.mid(first + 1, second - first - 1)))
        return spanFrom(row, third + 1);
    // A cvar list row: flags, the name, then its value in quotes.
    if (IsPasswordCvar(lastWord(row.first(first))))
        return spanFrom(row, first + 1);
    return std::nullopt;
}

}  // namespace

bool IsPasswordCvar(QStringView name) {
    for (const char* cvar : kPasswordCvars) {
        if (name.compare(QLatin1String(cvar), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool CouldBeginPasswordRow(QStringView head) {
    const auto beginsCvar = [](QStringView start) {
        for (const char* cvar : kPasswordCvars) {
            if (QLatin1String(cvar).startsWith(start, Qt::CaseInsensitive))
                return true;
        }
        return false;
    };
    const qsizetype first = head.indexOf(u'"');
    if (first < 0)
        return beginsCvar(lastWord(head));
    const qsizetype second = head.indexOf(u'"', first + 1);
    if (second < 0)
        return beginsCvar(head.mid(first + 1));
    return IsPasswordCvar(head.mid(first + 1, second - first - 1)) &&
           head.indexOf(u'"', second + 1) < 0;
}

std::vector<PasswordSetting> PasswordSettings(QStringView line) {
    std::vector<PasswordSetting> settings;
    qsizetype start = 0;
    while (start <= line.size()) {
        const qsizetype end = commandEnd(line, start);
        if (std::optional<PasswordSetting> setting = settingIn(line, start, end))
            settings.push_back(std::move(*setting));
        start = end + 1;
    }
    return settings;
}

QString MaskPasswordCommand(const QString& line) {
    QString shown;
    qsizetype done = 0;
    for (const PasswordSetting& setting : PasswordSettings(line)) {
        if (setting.emptyValue)
            continue;
        shown += QStringView(line).mid(done, setting.nameEnd - done);
        shown += u' ';
        shown += kMask;
        done = setting.commandEnd;
    }
    if (done == 0)
        return line;
    shown += QStringView(line).mid(done);
    return shown;
}

bool SetsPasswordToMask(QStringView line) {
    for (const PasswordSetting& setting : PasswordSettings(line)) {
        const std::vector<Word> value = wordsOf(line, setting.nameEnd, setting.commandEnd);
        if (!value.empty() && value.front().text == kMask)
            return true;
    }
    return false;
}

MaskedRow MaskReplyRow(QStringView row, bool ended) {
    std::optional<ValueSpan> span = passwordValue(row);
    if (!span)
        return {row.toString(), false};
    // A row that ends inside the value: its CR belongs to the line end.
    if (!span->closed && span->end > span->start && row[span->end - 1] == u'\r')
        --span->end;
    const QStringView value = row.mid(span->start, span->end - span->start);
    const QStringView before = row.first(span->start);
    const QStringView after = row.mid(span->end);
    // Nothing to hide: a public server's g_password, the reset value of a colour code.
    const bool empty = value.isEmpty() || value == kColorReset;
    if (empty && (span->closed || ended))
        return {row.toString(), !span->closed};
    // "^" or "^7" may yet end as an empty value or go on as a password: held back for now.
    if (!span->closed && kColorReset.startsWith(value))
        return {joined({before, after}), true};
    return {joined({before, kMask, after}), !span->closed};
}

QString MaskPasswordReplies(const QString& text) {
    if (!text.contains(u'"'))
        return text;
    QString masked;
    masked.reserve(text.size());
    const QStringView all(text);
    qsizetype start = 0;
    while (true) {
        qsizetype end = all.indexOf(u'\n', start);
        const bool last = end < 0;
        if (last)
            end = all.size();
        masked += MaskReplyRow(all.mid(start, end - start), true).text;
        if (last)
            break;
        masked += u'\n';
        start = end + 1;
    }
    return masked;
}

}  // namespace base
