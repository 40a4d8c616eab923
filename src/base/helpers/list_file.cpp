#include "list_file.h"

#include "platform/ansi.h"
#include "platform/file_replace.h"

#include <QFile>
#include <QHash>
#include <QThreadPool>

#include <mutex>

namespace base {

namespace {

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Past one line end at i: CR LF, or LF or CR alone (files written by other tools).
qsizetype afterLineEnd(QStringView text, qsizetype i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
        return i + 2;
    return i + 1;
}

QString withoutTrailingBlanks(QString text) {
    qsizetype end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    text.truncate(end);
    return text;
}

}  // namespace

QStringList ParseListText(const QString& text) {
    QStringList items;
    AppendListItems(text, items);
    return items;
}

void AppendListItems(QStringView text, QStringList& items) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && isBlank(text[i]))
            ++i;
        QStringView quoted;
        if (i < n && text[i] == u'"') {
            // A quote left open ends with its line, so one stray quote cannot swallow the file.
            const qsizetype from = ++i;
            while (i < n && text[i] != u'"' && !isLineEnd(text[i]))
                ++i;
            quoted = text.sliced(from, i - from);
            if (i < n && text[i] == u'"')
                ++i;
        }
        const qsizetype from = i;
        while (i < n && text[i] != u',' && !isLineEnd(text[i]))
            ++i;
        QString rest = text.sliced(from, i - from).toString();
        rest.remove(u'"');
        items.append(quoted.toString() + withoutTrailingBlanks(std::move(rest)));
        if (i < n && text[i] == u',') {
            ++i;
            // A comma at the very end still separates: an empty field follows it.
            if (i == n)
                items.append(QString());
        } else if (i < n) {
            i = afterLineEnd(text, i);
        }
    }
}

QByteArray ListFileBytes(const QStringList& items) {
    QByteArray bytes;
    for (const QString& item : items) {
        const bool quote = !item.isEmpty() &&
                           (item.contains(u',') || isBlank(item.front()) || isBlank(item.back()));
        if (quote)
            bytes += '"';
        bytes += platform::toAnsi(item);
        if (quote)
            bytes += '"';
        bytes += "\r\n";
    }
    return bytes;
}

void SaveListToFile(const QString& path, const QStringList& items) {
    if (path.isEmpty())
        return;
    // The lists are small and written at each change; a failure is not reported.
    platform::ReplaceFile(path, ListFileBytes(items));
}

namespace {

// The writer thread and each file's list waiting for it. The program's end waits for the
// writes (the pool's destructor does).
struct LaterWrites {
    LaterWrites() { pool.setMaxThreadCount(1); }

    std::mutex mutex;
    QHash<QString, QStringList> waiting;
    QThreadPool pool;
};

LaterWrites& laterWrites() {
    static LaterWrites writes;
    return writes;
}

}  // namespace

void SaveListToFileLater(const QString& path, const QStringList& items) {
    if (path.isEmpty())
        return;
    LaterWrites& writes = laterWrites();
    {
        const std::lock_guard<std::mutex> lock(writes.mutex);
        const bool queued = writes.waiting.contains(path);
        writes.waiting.insert(path, items);
        if (queued)
            return;
    }
    writes.pool.start([&writes, path] {
        QStringList latest;
        {
            const std::lock_guard<std::mutex> lock(writes.mutex);
            latest = writes.waiting.take(path);
        }
        SaveListToFile(path, latest);
    });
}

void WaitForListWrites() {
    laterWrites().pool.waitForDone();
}

void LoadListFromFile(const QString& path, QStringList& items) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    items.append(ParseListText(platform::fromAnsi(file.readAll())));
}

QString ReadTextFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return platform::fromAnsi(file.readAll());
}

}  // namespace base
