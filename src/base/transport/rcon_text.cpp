#include "rcon_text.h"

#include "platform/ansi.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace base {

namespace {

const QLatin1String kDashes("----------------------");

// The bit of a colour code's digit up to lastDigit; 0 for anything else.
template <typename Char>
unsigned codeBit(Char c, int lastDigit) {
    const int digit = int(c) - '0';
    return digit >= 0 && digit <= lastDigit ? 1u << digit : 0u;
}

// The first caret at or after i; n when there is none.
qsizetype nextCaret(const char* data, qsizetype i, qsizetype n) {
    const void* at = i < n ? std::memchr(data + i, '^', std::size_t(n - i)) : nullptr;
    return at ? static_cast<const char*>(at) - data : n;
}
qsizetype nextCaret(const QChar* data, qsizetype i, qsizetype n) {
    while (i < n && data[i] != u'^')
        ++i;
    return i;
}

// Removes the colour codes "^0" to "^<lastDigit>" as removing each code in turn from what the
// codes before it left does ("^^12" loses "^1", then the "^2" that leaves): a pass over the text
// for each code that is there, not for each code, going from caret to caret. Text is a QString
// or the bytes of one.
template <typename Text>
void removeColorCodes(Text& text, int lastDigit) {
    using Char = std::remove_reference_t<decltype(*text.data())>;
    const auto at = [](const Char* data, qsizetype i) {
        if constexpr (std::is_same_v<Char, QChar>)
            return data[i].unicode();
        else
            return static_cast<unsigned char>(data[i]);
    };
    unsigned present = 0;
    {
        const Char* const data = text.constData();
        const qsizetype n = text.size();
        for (qsizetype i = nextCaret(data, 0, n); i + 1 < n; i = nextCaret(data, i + 1, n))
            present |= codeBit(at(data, i + 1), lastDigit);
    }
    for (int digit = 0; digit <= lastDigit && present != 0; ++digit) {
        if (!(present & (1u << digit)))
            continue;
        present &= ~(1u << digit);
        const unsigned code = '0' + digit;
        Char* const data = text.data();
        const qsizetype n = text.size();
        const auto isCode = [&](qsizetype i) {
            return at(data, i) == '^' && i + 1 < n && at(data, i + 1) == code;
        };
        // What stands before the first code stays where it is.
        qsizetype i = nextCaret(data, 0, n);
        while (i < n && !isCode(i))
            i = nextCaret(data, i + 1, n);
        qsizetype kept = i;
        while (i < n) {
            if (isCode(i)) {
                i += 2;
                // What is left on either side may meet as a later code.
                if (kept > 0 && at(data, kept - 1) == '^' && i < n)
                    present |= codeBit(at(data, i), lastDigit) & ~((2u << digit) - 1);
                continue;
            }
            const qsizetype next = nextCaret(data, i + 1, n);
            std::memmove(data + kept, data + i, std::size_t(next - i) * sizeof(Char));
            kept += next - i;
            i = next;
        }
        text.truncate(kept);
    }
}

// The reply header: four bytes 0xFF, "print", LF.
constexpr QByteArrayView kReplyHeader = "\xFF\xFF\xFF\xFFprint\n";

// The header that starts a datagram without its line end, or with blanks or a CR before it (the
// engine reads the datagram's first word as its kind all the same), goes with them and its line
// end where one follows; text after the blanks on that line stays. A datagram that does not
// start with the header's word stands as it came, but for the four bytes 0xFF alone.
QByteArrayView withoutLeadingHeader(QByteArrayView datagram) {
    if (IsBareOutOfBandMark(datagram))
        return {};
    const QByteArrayView word = kReplyHeader.first(kReplyHeader.size() - 1);
    if (!datagram.startsWith(word))
        return datagram;
    qsizetype at = word.size();
    const auto blank = [&datagram](qsizetype i) {
        return datagram[i] == ' ' || datagram[i] == '\t' || datagram[i] == '\r';
    };
    if (at < datagram.size() && datagram[at] != '\n' && !blank(at))
        return datagram;
    while (at < datagram.size() && blank(at))
        ++at;
    if (at < datagram.size() && datagram[at] == '\n')
        ++at;
    return datagram.sliced(at);
}

// The first header at or after from; -1 when there is none. From byte 0xFF to byte 0xFF, which
// a reply's text seldom holds: QByteArray's search of a text costs far more a byte than memchr.
qsizetype indexOfHeader(QByteArrayView text, qsizetype from) {
    const char* const data = text.data();
    const qsizetype last = text.size() - kReplyHeader.size();
    for (qsizetype i = from; i <= last; ++i) {
        const void* at = std::memchr(data + i, kReplyHeader[0], std::size_t(last + 1 - i));
        if (!at)
            return -1;
        i = static_cast<const char*>(at) - data;
        if (std::memcmp(data + i, kReplyHeader.data(), std::size_t(kReplyHeader.size())) == 0)
            return i;
    }
    return -1;
}

// The LFs of a text, counted by memchr.
qsizetype countLineFeeds(QByteArrayView text) {
    qsizetype count = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end &&
           (at = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at))))) {
        ++count;
        ++at;
    }
    return count;
}

// The cleaning in one pass over the datagram, copied out piece by piece from caret to caret and
// from line feed to line feed, where each of its steps reads the text as it came: the datagram
// holds no byte 0xFF past a leading header (the one header to drop, and none that a removal
// could form), nor, with the codes stripped, a caret before a caret (no code that a removal could
// form). False where it holds either, into then left as it may be.
bool cleanInOnePass(QByteArrayView datagram, bool stripColors, QByteArray& into) {
    if (datagram.startsWith(kReplyHeader))
        datagram = datagram.sliced(kReplyHeader.size());
    if (datagram.isEmpty()) {
        into.resize(0);
        return true;
    }
    const char* at = datagram.data();
    const char* const end = at + datagram.size();
    if (std::memchr(at, '\xFF', std::size_t(datagram.size())))
        return false;
    const auto next = [end](const char* from, char c) {
        const void* found = std::memchr(from, c, std::size_t(end - from));
        return found ? static_cast<const char*>(found) : end;
    };
    // Each LF, found once: their number sizes the text, which takes no more memory than that
    // (a resize alone would round it up).
    QVarLengthArray<const char*, 64> feeds;
    for (const char* lf = next(at, '\n'); lf != end; lf = next(lf + 1, '\n'))
        feeds.append(lf);
    into.reserve(datagram.size() + feeds.size());
    into.resize(datagram.size() + feeds.size());
    feeds.append(end);
    const char* const* lf = feeds.constData();
    char* out = into.data();
    const char* caret = stripColors ? next(at, '^') : end;
    while (true) {
        const char* const stop = std::min(*lf, caret);
        std::memcpy(out, at, std::size_t(stop - at));
        out += stop - at;
        at = stop;
        if (at == end)
            break;
        if (at == *lf) {
            *out++ = '\r';
            *out++ = '\n';
            ++at;
            ++lf;
            continue;
        }
        if (at + 1 < end && at[1] == '^')
            return false;
        if (at + 1 < end && codeBit(at[1], 7) != 0)
            at += 2;
        else
            *out++ = *at++;
        caret = next(at, '^');
    }
    into.truncate(out - into.constData());
    return true;
}

}  // namespace

bool IsBareOutOfBandMark(QByteArrayView datagram) {
    return datagram == kReplyHeader.first(4);
}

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

void CleanReplyAnsi(QByteArrayView datagram, bool stripColors, QByteArray& into) {
    datagram = withoutLeadingHeader(datagram);
    if (cleanInOnePass(datagram, stripColors, into))
        return;
    // Room for every LF to become CR LF: the whole cleaning happens in this one buffer.
    QByteArray& text = into;
    text.resize(0);
    text.reserve(datagram.size() + countLineFeeds(datagram));
    text.append(datagram);
    if (stripColors)
        removeColorCodes(text, 7);
    // The headers go, each where it stood in the text the codes left: the search goes on in the
    // part not yet moved, so a header that a removal forms stays.
    char* const data = text.data();
    qsizetype kept = indexOfHeader(text, 0);
    if (kept >= 0) {
        qsizetype from = kept + kReplyHeader.size();
        while (from < text.size()) {
            qsizetype header = indexOfHeader(text, from);
            if (header < 0)
                header = text.size();
            std::memmove(data + kept, data + from, std::size_t(header - from));
            kept += header - from;
            from = header + kReplyHeader.size();
        }
        text.truncate(kept);
    }
    // Every LF becomes CR LF, the pieces between them moved from the end back within the room
    // reserved.
    QVarLengthArray<qsizetype, 64> feeds;
    for (qsizetype lf = text.indexOf('\n'); lf >= 0; lf = text.indexOf('\n', lf + 1))
        feeds.append(lf);
    if (!feeds.isEmpty()) {
        qsizetype end = text.size();
        text.resize(text.size() + feeds.size());
        char* const out = text.data();
        for (qsizetype f = feeds.size() - 1; f >= 0; --f) {
            const qsizetype lf = feeds[f];
            // The piece after this LF goes f + 1 places on, the LF with its CR f places.
            std::memmove(out + lf + 1 + f + 1, out + lf + 1, std::size_t(end - lf - 1));
            out[lf + f] = '\r';
            out[lf + f + 1] = '\n';
            end = lf;
        }
    }
}

QByteArray CleanReplyAnsi(QByteArrayView datagram, bool stripColors) {
    QByteArray text;
    CleanReplyAnsi(datagram, stripColors, text);
    return text;
}

QString CleanReply(const QString& datagramText, bool stripColors) {
    return platform::fromAnsi(CleanReplyAnsi(platform::toAnsi(datagramText), stripColors));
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

}  // namespace base
