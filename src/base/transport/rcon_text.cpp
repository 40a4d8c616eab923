#include "rcon_text.h"

#include "platform/ansi.h"

namespace core {

namespace {

const QLatin1String kDashes("----------------------");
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

}  // namespace

QByteArray RconRequest(const QString& password, const QString& command) {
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

QString CleanReply(const QString& datagramText, bool stripColors) {
    QString text = datagramText;
    if (stripColors) {
        for (int digit = 0; digit <= 7; ++digit)
            text.remove(kColorCodes[digit]);
    }
    text.remove(replyHeader());
    text.replace(u'\n', QLatin1String("\r\n"));
    return text;
}

QString StripColorCodes(QString text) {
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
        if (close < 0 || line.mid(open + 1, close - open - 1).compare(cvar, Qt::CaseInsensitive))
            continue;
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
