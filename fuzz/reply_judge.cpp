// The one judge of what the server answered, commands and queries alike: a reply as ReplyBuffer
// holds it, lines that only quote a refusal's words (cvar values, chat lines of both kinds,
// players' names in a status list), then perhaps one of the engines' refusals filled in, then
// anything; and a `dir` listing whose files are named anything, refusals among them. Properties:
// any text is judged, and a refusal it names is one of its lines; the quoting lines alone are
// taken, and so is a listing; a refusal at the reply's head is named with its verdict and its
// line whatever follows, one after the quoting lines only when its form may follow other lines;
// a cvar's value among them reads back, a refusal after it or not; no reply is no reply.
#include "fuzz_support.h"

#include "base/transport/reply_judge.h"
#include "base/transport/request.h"

namespace {

// What a form fills in, from the input, of characters no form's own words hold: nothing a part
// takes can make the line another form's.
QString filled(FuzzedDataProvider& input, QStringView alphabet, int least, int most) {
    const int length = input.ConsumeIntegralInRange<int>(least, most);
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet[input.ConsumeIntegralInRange<qsizetype>(0, alphabet.size() - 1)];
    return text;
}

constexpr QStringView kNameCharacters =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
constexpr QStringView kWordCharacters =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_./-";
constexpr QStringView kTextCharacters =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_./-  ";

// A form's text with each part filled in.
QString fillForm(FuzzedDataProvider& input, const char* form) {
    QString line;
    for (const char* at = form; *at; ++at) {
        if (at[0] != '%' || at[1] == '\0') {
            line += QLatin1Char(*at);
            continue;
        }
        switch (*++at) {
            case 'n': {
                const QString name = filled(input, kNameCharacters, 1, 12);
                line += input.ConsumeBool() ? u'"' + name + u'"' : name;
                break;
            }
            case 's':
                line += filled(input, kWordCharacters, 1, 12);
                break;
            case 'd':
                line += filled(input, u"0123456789", 1, 4);
                break;
            case 't':
                // Blanks inside only: the judge reads a line trimmed.
                line += filled(input, kWordCharacters, 1, 1);
                if (input.ConsumeBool())
                    line += filled(input, kTextCharacters, 0, 20) +
                            filled(input, kWordCharacters, 1, 1);
                break;
            default:
                line += filled(input, kTextCharacters, 0, 10);
                break;
        }
    }
    return line;
}

// Any one line from the input, which quotes what it likes, without a double quote: a line
// that holds them in a cvar's place would answer the query itself.
QString anyLine(FuzzedDataProvider& input, std::size_t maxBytes) {
    return fuzz::without(fuzz::text(input, maxBytes), u"\r\n\"");
}

// Something that may read like a refusal: one filled in, or any text.
QString quotedWords(FuzzedDataProvider& input) {
    const std::span<const base::RefusalForm> forms = base::RefusalForms();
    if (input.ConsumeBool())
        return fuzz::without(
            fillForm(input,
                     forms[input.ConsumeIntegralInRange<std::size_t>(0, forms.size() - 1)].text),
            u"\"");
    return anyLine(input, 60);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    QString reply = QStringLiteral("\r\n");
    std::optional<QString> value;
    for (int n = input.ConsumeIntegralInRange<int>(0, 6); n > 0 && input.remaining_bytes() > 0;
         --n) {
        const QString words = quotedWords(input);
        switch (input.ConsumeIntegralInRange<int>(0, 3)) {
            case 0:
                // A cvar's value, in either form; a query's own.
                if (!value) {
                    value = words;
                    reply += input.ConsumeBool() ? QLatin1String("\"g_fuzz\" is:\"") + words +
                                                       QLatin1String("^7\" default:\"^7\"")
                                                 : QLatin1String("\"g_fuzz\" is: \"") + words +
                                                       QLatin1String("^7\" default: \"^7\"");
                    break;
                }
                [[fallthrough]];
            case 1:
                reply += QLatin1String("\"sv_hostname\" is:\"") + words + QLatin1String("^7\"");
                break;
            case 2:
                // The server's echo of a say line, or a player's chat: his name (any words), the
                // colour reset (gone with the colours hidden) and the chat mark.
                if (input.ConsumeBool())
                    reply += QLatin1String("console: ") + quotedWords(input);
                else
                    reply += quotedWords(input) +
                             (input.ConsumeBool() ? QLatin1String("^7") : QLatin1String()) +
                             QChar(0x19) + QLatin1String(": ") + quotedWords(input);
                break;
            default:
                // A status row, a player's name of any words.
                reply += QStringLiteral("%1 %2 %3 123456 ")
                             .arg(input.ConsumeIntegralInRange<int>(0, 63), 3)
                             .arg(input.ConsumeIntegralInRange<int>(-99, 999), 5)
                             .arg(input.ConsumeIntegralInRange<int>(0, 999), 4) +
                         quotedWords(input) + QLatin1String("^7      0 10.0.0.1:28960 12345 25000");
                break;
        }
        reply += QLatin1String("\r\n");
    }

    const base::Judgement quoting = base::JudgeReply(true, reply);
    fuzz::require(quoting.taken(), "lines that only quote a refusal's words are taken",
                  reply.left(600));
    fuzz::require(base::JudgeReply(false, reply).verdict == base::Verdict::NoReply,
                  "no reply is no reply");

    // The same words as the files of a listing, and a refusal besides.
    QString listing = QStringLiteral("\r\nDirectory of maps/mp bsp\r\n---------------\r\n");
    for (int n = input.ConsumeIntegralInRange<int>(0, 4); n > 0; --n)
        listing += quotedWords(input) + QLatin1String(".bsp\r\n");

    const bool atHead = reply == QLatin1String("\r\n");
    std::optional<base::RefusalForm> refusal;
    QString line;
    if (input.ConsumeBool()) {
        const std::span<const base::RefusalForm> forms = base::RefusalForms();
        refusal = forms[input.ConsumeIntegralInRange<std::size_t>(0, forms.size() - 1)];
        line = fillForm(input, refusal->text);
        reply += line + QLatin1String("\r\n");
        listing += line + QLatin1String("\r\n");
    }
    fuzz::require(base::JudgeReply(true, listing).taken(),
                  "a listing is taken whatever its files are named", listing.left(600));
    // A refusal after the quoting lines is named only when the engine prints one there.
    const bool named = refusal && (atHead || refusal->mayFollow);
    if (refusal && !named) {
        fuzz::require(base::JudgeReply(true, reply).taken(),
                      "a refusal the engine prints first is none after other lines",
                      QString::fromLatin1(refusal->text) + u'\n' + reply.left(600));
    }
    const QString after = fuzz::rest(input);
    if (named)
        reply += after;

    const base::Judgement judged = base::JudgeReply(true, reply);
    if (named) {
        fuzz::require(judged.verdict == refusal->verdict && judged.words == line.trimmed(),
                      "a refusal on a line of its own is named by its form and its line",
                      QString::fromLatin1(refusal->text) + u'\n' + reply.left(600));
    } else {
        fuzz::require(judged.taken(), "nothing else refuses", reply.left(600));
    }
    const base::CaptureReply capture{
        .done = true, .sent = true, .sends = 1, .replied = true, .text = reply};
    if (value) {
        const base::CvarReading read = base::ReadCvar(&capture, u"G_FUZZ");
        fuzz::require(read.judged.taken() && read.value == *value,
                      "the value asked reads back, a refusal after it or not", reply.left(600));
    }

    // Any text: a refusal named is one of its lines.
    const base::Judgement any = base::JudgeReply(true, after);
    if (!any.taken()) {
        fuzz::require(any.refused() && !any.words.isEmpty() && after.contains(any.words),
                      "a refusal named is a line of the reply", after.left(600));
    }
    return 0;
}
