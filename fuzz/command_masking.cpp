// Command lines as the admin may type them, with a command that sets a password cvar among other
// commands, in any form the engine reads as one: "set" or not, names in any letter case or
// quoted, words separated by any character up to the blank, values quoted or in several words.
// Property: the echo and the history line show no part of the value.
#include "fuzz_support.h"

#include "base/transport/password_mask.h"
#include "base/transport/rcon_text.h"

#include <QTime>

#include <algorithm>

namespace {

// The value's letters; everything else is stripped of them (and of the double quote, which would
// move where a command ends), so any of them in what is shown came from the value.
constexpr QStringView kSecretLetters = u"qzx";
constexpr QStringView kStripped = u"qzx\"";

QChar separator(FuzzedDataProvider& input) {
    // Any character up to the blank but the two line breaks, which end the command.
    QChar c = QChar(input.ConsumeIntegralInRange<char16_t>(1, 32));
    return c == u'\n' || c == u'\r' ? QChar(u' ') : c;
}

QString separators(FuzzedDataProvider& input, int least) {
    QString text;
    for (int n = input.ConsumeIntegralInRange<int>(least, 3); n > 0; --n)
        text += separator(input);
    return text;
}

QString secretWord(FuzzedDataProvider& input, bool quoted) {
    QString word;
    for (int n = input.ConsumeIntegralInRange<int>(1, 10); n > 0; --n) {
        // Inside quotes a blank or a ";" is part of the word.
        if (quoted && input.ConsumeIntegralInRange<int>(0, 5) == 0)
            word += input.ConsumeBool() ? u' ' : u';';
        else
            word += kSecretLetters[input.ConsumeIntegralInRange<qsizetype>(0, 2)];
    }
    return quoted ? u'"' + word + u'"' : word;
}

QString anyCase(FuzzedDataProvider& input, QString word) {
    for (QChar& c : word) {
        if (input.ConsumeBool())
            c = c.toUpper();
    }
    return word;
}

QString passwordCommand(FuzzedDataProvider& input) {
    static const char* const kSets[] = {"", "set", "seta", "sets", "setu"};
    static const char* const kNames[] = {"rconpassword", "rcon_password", "g_password",
                                         "sv_privatePassword"};
    QString command = separators(input, 0);
    const QString set = anyCase(input, QLatin1String(kSets[input.ConsumeIntegralInRange(0, 4)]));
    if (!set.isEmpty())
        command += (input.ConsumeBool() ? u'"' + set + u'"' : set) + separators(input, 1);
    const QString name = anyCase(input, QLatin1String(kNames[input.ConsumeIntegralInRange(0, 3)]));
    command += input.ConsumeBool() ? u'"' + name + u'"' : name;
    for (int words = input.ConsumeIntegralInRange<int>(1, 3); words > 0; --words) {
        const bool quoted = input.ConsumeBool();
        // A quote starts a word of its own, blank or not.
        command += separators(input, quoted ? 0 : 1) + secretWord(input, quoted);
    }
    return command;
}

QString commandEnd(FuzzedDataProvider& input) {
    static const char* const kEnds[] = {";", "; ", "\n", "\r", "\r\n"};
    return QLatin1String(kEnds[input.ConsumeIntegralInRange(0, 4)]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    QString line;
    for (int n = input.ConsumeIntegralInRange<int>(0, 2); n > 0; --n)
        line += fuzz::without(fuzz::text(input, 60), kStripped) + commandEnd(input);
    line += passwordCommand(input);
    if (input.ConsumeBool())
        line += commandEnd(input) + fuzz::without(fuzz::rest(input), kStripped);

    for (const QString& shown :
         {base::MaskPasswordCommand(line), base::CommandEcho(line, QTime(12, 0, 0))}) {
        fuzz::require(std::none_of(shown.cbegin(), shown.cend(),
                                   [](QChar c) { return kSecretLetters.contains(c); }),
                      "no part of a password value shown", shown);
    }
    return 0;
}
