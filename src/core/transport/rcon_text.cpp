/*
 * Builds what goes out on the rcon channel and reworks what comes back, as functions on text that
 * keep nothing between calls. A command becomes a datagram with the real password, while its echo
 * for display goes through the masking. Reply text can be cleaned, masked line by line, or
 * searched for one cvar's value. Masking and lookup both count double quotes: the name stands
 * between the first two, the value after the third.
 */
#include "rcon_text.h"

#include "platform/ansi.h"

#include <QStringList>

namespace core {

namespace {

const QLatin1String kDashes("----------------------");
const QLatin1String kMask("********");
// In the order they are removed.
const QLatin1String kColorCodes[] = {QLatin1String("^0"), QLatin1String("^1"), QLatin1String("^2"),
                                     QLatin1String("^3"), QLatin1String("^4"), QLatin1String("^5"),
                                     QLatin1String("^6"), QLatin1String("^7"), QLatin1String("^8"),
                                     QLatin1String("^9")};

// The reply header as it reads after decoding: four characters of code 255, "print", LF.
const QString& replyHeader() {
    static const QString header = QString(4, QChar(0xFF)) + QLatin1String("print\n");
    return header;
}

bool isSetCommand(QStringView word) {
    return word.compare(u"set", Qt::CaseInsensitive) == 0 ||
           word.compare(u"seta", Qt::CaseInsensitive) == 0 ||
           word.compare(u"sets", Qt::CaseInsensitive) == 0 ||
           word.compare(u"setu", Qt::CaseInsensitive) == 0;
}

// The next blank-separated word of text from pos on; pos moves past it.
QStringView nextWord(QStringView text, qsizetype& pos) {
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    const qsizetype start = pos;
    while (pos < text.size() && text[pos] != u' ')
        ++pos;
    return text.mid(start, pos - start);
}

// The last blank-separated word of text.
QStringView lastWord(QStringView text) {
    text = text.trimmed();
    const qsizetype blank = text.lastIndexOf(u' ');
    return blank < 0 ? text : text.mid(blank + 1);
}

QString maskLine(QStringView line) {
    // For the line "g_password" is:"abc" the split puts the name in piece 1 and the value in piece
    // 3. Three quotes already make four pieces, so a value without its closing quote is masked up
    // to the line's end.
    QStringList pieces = line.toString().split(u'"');
    if (pieces.size() >= 4 && IsPasswordCvar(pieces[1])) {
        pieces[3] = kMask;
        return pieces.join(u'"');
    }
    // A cvar list row: flags, the name, then its value in quotes (up to the line's end when the
    // closing quote has not come yet).
    if (pieces.size() >= 2 && IsPasswordCvar(lastWord(pieces[0]))) {
        pieces[1] = kMask;
        return pieces.join(u'"');
    }
    return line.toString();
}

}  // namespace

QByteArray RconRequest(const QString& password, const QString& command) {
    // The last hex escape ends before the r, which is no hex digit, so the literal need not be
    // split there.
    QByteArray datagram("\xFF\xFF\xFF\xFFrcon ");
    datagram += platform::toAnsi(password);
    datagram += ' ';
    datagram += platform::toAnsi(command);
    return datagram;
}

QString CommandEcho(const QString& command, const QTime& time) {
    return QLatin1String("\r\n") + kDashes + QLatin1String("\r\n[") +
           time.toString(QStringLiteral("hh:mm:ss")) + QLatin1String("] ") +
           MaskPasswordCommand(command) + QLatin1String("\r\n") + kDashes;
}

bool IsPasswordCvar(QStringView name) {
    for (const char* cvar : {"rconpassword", "rcon_password", "g_password", "sv_privatePassword"}) {
        if (name.compare(QLatin1String(cvar), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString MaskPasswordCommand(const QString& command) {
    qsizetype pos = 0;
    QStringView first = nextWord(command, pos);
    QString shown = first.toString();
    QStringView name = first;
    if (isSetCommand(first)) {
        name = nextWord(command, pos);
        // For set g_password abc the name is the second word, and pos now stands after it, so the
        // check below sees only the value. The masked form is rebuilt from these words, with one
        // blank between them.
        shown += u' ' + name.toString();
    }
    // A bare name only reads the cvar, so there is no value to hide.
    if (!IsPasswordCvar(name) || QStringView(command).mid(pos).trimmed().isEmpty())
        return command;
    return shown + u' ' + kMask;
}

QString MaskPasswordReplies(const QString& text) {
    if (!text.contains(u'"'))
        return text;
    QString masked;
    masked.reserve(text.size());
    const QStringView all(text);
    qsizetype start = 0;
    while (start <= all.size()) {
        qsizetype end = all.indexOf(u'\n', start);
        const bool last = end < 0;
        if (last)
            end = all.size();
        QStringView line = all.mid(start, end - start);
        // The CR is set aside because masking an unclosed value replaces everything up to the
        // line's end and would take the CR with it.
        const bool cr = line.endsWith(u'\r');
        if (cr)
            line.chop(1);
        masked += maskLine(line);
        if (cr)
            masked += u'\r';
        if (last)
            break;
        masked += u'\n';
        start = end + 1;
    }
    return masked;
}

QString CleanReply(const QString& datagramText, bool stripColors) {
    QString text = datagramText;
    if (stripColors) {
        // Codes ^8 and ^9 stay in the text here, unlike in StripColorCodes.
        for (int digit = 0; digit <= 7; ++digit)
            text.remove(kColorCodes[digit]);
    }
    // Must come before the line feeds are replaced: the header ends in a bare LF and would no
    // longer match as CR LF.
    text.remove(replyHeader());
    text.replace(u'\n', QLatin1String("\r\n"));
    return text;
}

QString StripColorCodes(QString text) {
    // One pass per code, in ascending order: ^^01 loses ^0, and the ^1 this leaves goes in the
    // next pass.
    for (QLatin1String code : kColorCodes)
        text.remove(code);
    return text;
}

std::optional<QString> ParseCvarReply(QStringView text) {
    qsizetype start = 0;
    for (int quote = 0; quote < 3; ++quote) {
        const qsizetype at = text.indexOf(u'"', start);
        if (at < 0)
            return std::nullopt;
        start = at + 1;
    }
    const qsizetype end = text.indexOf(u'"', start);
    // A length of -1 takes the rest of the text, so a value cut off before its closing quote is
    // still returned.
    return text.mid(start, end < 0 ? -1 : end - start).toString();
}

std::optional<QString> CvarValue(QStringView buffer, QStringView cvar) {
    for (QStringView line : buffer.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype open = line.indexOf(u'"');
        if (open < 0)
            continue;
        const qsizetype close = line.indexOf(u'"', open + 1);
        // compare gives nonzero for a different name, which skips the line.
        if (close < 0 || line.mid(open + 1, close - open - 1).compare(cvar, Qt::CaseInsensitive))
            continue;
        // A line that names the cvar but has no third quote yields no value, and the search goes
        // on to later lines.
        std::optional<QString> value = ParseCvarReply(line);
        if (!value)
            continue;
        if (value->endsWith(QLatin1String("^7")))
            value->chop(2);
        return value;
    }
    return std::nullopt;
}

}  // namespace core
