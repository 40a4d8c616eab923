/*
 * Turns the text of a names file into a checked list, all or nothing. ReadPlayerNamesFile bounds
 * the size and passes the bytes to ParsePlayerNames, which splits them into lines, decodes each
 * and lets problemOf judge it. The first bad line ends the parse with its number in the error and
 * an empty list.
 */
#include "player_names_file.h"

#include "platform/ansi.h"

#include <QFile>
#include <QStringDecoder>

namespace simserver {

namespace {

// The C0 controls, DEL and the C1 range U+0080 to U+009F.
bool isControl(QChar c) {
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

// Why the name cannot be a player's; empty when it can.
QString problemOf(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("an empty name");
    // Counts UTF-16 units, not the bytes of the UTF-8 line.
    if (name.size() > kLongestPlayerName)
        return QStringLiteral("longer than %1 characters").arg(kLongestPlayerName);
    for (QChar c : name) {
        if (isControl(c))
            return QStringLiteral("a control character (U+%1)")
                .arg(c.unicode(), 4, 16, QLatin1Char('0'));
        // The code page's own bytes come back as they went; a character it lacks comes back '?'.
        if (platform::fromAnsi(platform::toAnsi(QStringView(&c, 1))) != QStringView(&c, 1))
            return QStringLiteral("a character Windows-1252 lacks (U+%1)")
                .arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return QString();
}

}  // namespace

bool ParsePlayerNames(const QByteArray& text, QStringList* names, QString* error) {
    names->clear();
    QByteArray bytes = text;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Only one final line feed is dropped: "a\n" is one name, but "a\n\n" leaves an empty second
    // line, which is refused.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    // Without this, split would yield one empty line and an empty file would fail.
    if (bytes.isEmpty())
        return true;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        const auto fail = [&](const QString& why) {
            *error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            names->clear();
            return false;
        };
        // Checked before the line is decoded, so a 65th line fails for the count whatever it
        // holds.
        if (names->size() == kMostPlayerNames)
            return fail(QStringLiteral("more than %1 names").arg(kMostPlayerNames));
        // A new decoder for each line, so no state carries over from the one before.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString name = utf8.decode(line);
        if (utf8.hasError())
            return fail(QStringLiteral("not UTF-8"));
        const QString problem = problemOf(name);
        if (!problem.isEmpty())
            return fail(problem);
        names->append(name);
    }
    return true;
}

// When the file can't be opened or is too large, names keeps its former content; only the parser
// clears it.
bool ReadPlayerNamesFile(const QString& path, QStringList* names, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    // One byte past the limit tells a file at the limit from a larger one.
    const QByteArray text = file.read(kPlayerNamesFileLimit + 1);
    if (text.size() > kPlayerNamesFileLimit) {
        *error = QStringLiteral("larger than %1 bytes").arg(kPlayerNamesFileLimit);
        return false;
    }
    return ParsePlayerNames(text, names, error);
}

}  // namespace simserver
