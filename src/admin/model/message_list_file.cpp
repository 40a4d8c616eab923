/*
 * Converts timed messages to the lines of a list file and back, and finds the list files in a
 * folder. Saving goes through MessageListBytes and loading through ParseMessageList, so both must
 * keep to the same separator, line end and ANSI conversion. The names SavedMessageLists returns
 * have lost their ending, which the caller has to add again to form a path.
 */
#include "message_list_file.h"

#include "platform/ansi.h"
#include "platform/file_replace.h"

#include <QDir>
#include <QFile>

namespace admin {

QByteArray MessageListBytes(const QList<TimedMessage>& messages) {
    QByteArray bytes;
    for (const TimedMessage& pair : messages) {
        bytes +=
            platform::toAnsi(pair.message + QLatin1String(kMessageListSeparator) + pair.seconds);
        bytes += "\r\n";
    }
    return bytes;
}

QList<TimedMessage> ParseMessageList(QStringView text) {
    const QLatin1String separator(kMessageListSeparator);
    QList<TimedMessage> messages;
    for (QStringView line : text.split(u'\n')) {
        // Splitting at LF leaves the CR of a CR LF pair on the line, where it would become part of
        // the seconds. The piece after the last line end is empty and is skipped below.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const qsizetype at = line.indexOf(separator);
        if (at < 0) {
            messages.append({line.toString(), QString()});
            continue;
        }
        QStringView seconds = line.mid(at + separator.size());
        // The position counts from the start of the seconds, not of the line. For "hi]spt[5]spt[x"
        // the first separator is at 2, the rest from 7 is "5]spt[x", and the cut at 1 leaves "5".
        const qsizetype second = seconds.indexOf(separator);
        if (second >= 0)
            seconds.truncate(second);
        messages.append({line.left(at).toString(), seconds.toString()});
    }
    return messages;
}

void SaveMessageList(const QString& path, const QList<TimedMessage>& messages) {
    platform::ReplaceFile(path, MessageListBytes(messages));
}

QList<TimedMessage> LoadMessageList(const QString& path) {
    QFile file(path);
    // The caller cannot tell a file that does not open from an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseMessageList(platform::fromAnsi(file.readAll()));
}

QStringList SavedMessageLists(const QString& folder) {
    QDir dir(folder);
    // The name filter matches with the letter case of the files it opens again.
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::CaseSensitive);
    dir.setNameFilters({QStringLiteral("*.log")});
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QString& file : dir.entryList()) {
        // A file called just ".log" matches the filter too, but would give an empty name, which
        // IsPlainListName refuses.
        if (file.size() > 4)
            names.append(file.chopped(4));
    }
    return names;
}

// Both slashes are refused on every platform, and ".." anywhere, so "a..b" is no list name either.
bool IsPlainListName(QStringView name) {
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

}  // namespace admin
