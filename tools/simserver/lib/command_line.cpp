/*
 * Turns console text into argument lists in two steps. splitCommands cuts a text into commands and
 * leaves the quotes in, because tokenize needs them to keep a word with blanks together and drops
 * them itself. argsFrom goes the other way and joins words again, so quotes and the original
 * spacing are gone by then.
 */
#include "command_line.h"

namespace simserver {

QStringList splitCommands(const QString& text) {
    QStringList commands;
    QString current;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        // A line break ends a command even inside quotes: the console never lets a quote run
        // over into the next line.
        const bool lineEnd = c == u'\n' || c == u'\r';
        if (lineEnd || (c == u';' && !quoted)) {
            commands.append(current);
            current.clear();
            quoted = false;
            continue;
        }
        current.append(c);
    }
    // The last command has no separator after it, so it is added here.
    commands.append(current);
    QStringList nonBlank;
    for (const QString& command : commands) {
        if (!command.trimmed().isEmpty())
            nonBlank.append(command);
    }
    return nonBlank;
}

QStringList tokenize(const QString& command) {
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = command.size();
    while (i < n) {
        while (i < n && command[i].unicode() <= u' ')
            ++i;
        if (i >= n)
            break;
        if (command.mid(i, 2) == u"//")
            break;
        if (command[i] == u'"') {
            const qsizetype close = command.indexOf(u'"', i + 1);
            // An unclosed quote runs to the end of the command. An empty pair of quotes yields an
            // empty word, which is how a cvar can be set to nothing.
            const qsizetype end = close < 0 ? n : close;
            words.append(command.mid(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        const qsizetype start = i;
        // A quote or a comment also ends a bare word: a"b c" gives a and b c, and a//b gives just
        // a.
        while (i < n && command[i].unicode() > u' ' && command[i] != u'"' &&
               command.mid(i, 2) != u"//")
            ++i;
        words.append(command.mid(start, i - start));
    }
    return words;
}

QString argsFrom(const QStringList& argv, int first) {
    return argv.mid(first).join(u' ');
}

}  // namespace simserver
