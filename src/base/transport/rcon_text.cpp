#include "rcon_text.h"

#include "platform/ansi.h"

namespace core {

namespace {

const QLatin1String kDashes("----------------------");

// The bit of a colour code's digit up to lastDigit; 0 for anything else.
unsigned codeBit(QChar c, int lastDigit) {
    const int digit = c.unicode() - u'0';
    return digit >= 0 && digit <= lastDigit ? 1u << digit : 0u;
}

// Removes the colour codes "^0" to "^<lastDigit>" as removing each code in turn from what the
// codes before it left does ("^^12" loses "^1", then the "^2" that leaves): a pass over the text
// for each code that is there, not for each code.
void removeColorCodes(QString& text, int lastDigit) {
    unsigned present = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'^')
            present |= codeBit(text[i + 1], lastDigit);
    }
    for (int digit = 0; digit <= lastDigit && present != 0; ++digit) {
        if (!(present & (1u << digit)))
            continue;
        present &= ~(1u << digit);
        const QChar code(u'0' + digit);
        QChar* const data = text.data();
        const qsizetype n = text.size();
        qsizetype kept = 0;
        for (qsizetype i = 0; i < n;) {
            if (data[i] == u'^' && i + 1 < n && data[i + 1] == code) {
                i += 2;
                // What is left on either side may meet as a later code.
                if (kept > 0 && data[kept - 1] == u'^' && i < n)
                    present |= codeBit(data[i], lastDigit) & ~((2u << digit) - 1);
                continue;
            }
            data[kept++] = data[i++];
        }
        text.truncate(kept);
    }
}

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
    if (stripColors)
        removeColorCodes(text, 7);
    text.remove(replyHeader());
    text.replace(u'\n', QLatin1String("\r\n"));
    return text;
}

QString StripColorCodes(QString text) {
    removeColorCodes(text, 9);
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
