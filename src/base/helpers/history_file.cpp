#include "history_file.h"

#include "platform/ansi.h"
#include "platform/appended_file.h"

#include <QFile>

namespace base {

QStringList HistoryLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

QStringList ReadHistoryFile(const QString& path) {
    QFile file(path);
    // A missing history is an empty one; there is nothing to tell the admin.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return HistoryLines(platform::fromAnsi(file.readAll()));
}

void AppendHistoryLine(const QString& path, const QString& text) {
    QByteArray line = platform::toAnsi(text);
    line.append("\r\n");
    // The history's folder comes with the program; without it the entry is simply not kept.
    platform::AppendWholeLine(path, line);
}

}  // namespace base
