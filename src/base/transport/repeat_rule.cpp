#include "repeat_rule.h"

#include <QString>
#include <QStringList>

#include <array>

namespace base {

namespace {

// What a second send would do again: say it twice, restart or rotate twice, act on whoever has
// the name by then, or add a second entry.
constexpr std::array kOnce = {"say",           "sayraw",        "tell",        "tellraw",
                              "screensay",     "screentell",    "map_restart", "fast_restart",
                              "map_rotate",    "kick",          "onlykick",    "banuser",
                              "tempbanuser",   "quit",          "killserver",  "pb_sv_getss",
                              "pb_sv_badname", "pb_sv_uconadd", "pb_sv_task",  "pb_sv_getssall",
                              "pb_sv_kickall"};

// PunkBuster's actions that take a slot number: by number they are safe, by name they are not.
constexpr std::array kBySlot = {"pb_sv_kick", "pb_sv_ban", "pb_sv_banguid"};

bool isDigits(QStringView word) {
    if (word.isEmpty())
        return false;
    for (const QChar c : word) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The words of one command as the engine reads them: separated by characters up to the blank,
// a double-quoted word without its quotes.
QStringList wordsOf(QStringView command) {
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (const QChar c : command) {
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else
                word += c;
            continue;
        }
        if (c == u'"') {
            quoted = true;
            inWord = true;
            continue;
        }
        if (c.unicode() <= 0x20) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
            continue;
        }
        word += c;
        inWord = true;
    }
    if (inWord)
        words.append(word);
    return words;
}

bool commandRepeats(QStringView command) {
    const QStringList words = wordsOf(command);
    if (words.isEmpty())
        return true;
    const QString first = words.first().toLower();
    for (const char* name : kOnce) {
        if (first == QLatin1String(name))
            return false;
    }
    for (const char* name : kBySlot) {
        if (first == QLatin1String(name))
            return words.size() > 1 && isDigits(words.at(1));
    }
    return true;
}

}  // namespace

bool RepeatsSafely(QStringView line) {
    // Commands end at ";" outside double quotes and at line breaks.
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool end = i == line.size();
        const QChar c = end ? QChar() : line.at(i);
        if (!end && c == u'"')
            quoted = !quoted;
        if (end || c == u'\n' || c == u'\r' || (c == u';' && !quoted)) {
            if (!commandRepeats(line.mid(start, i - start)))
                return false;
            start = i + 1;
            if (c == u'\n' || c == u'\r')
                quoted = false;
        }
    }
    return true;
}

}  // namespace base
