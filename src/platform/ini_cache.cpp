#include "ini_cache.h"

#include "ansi.h"
#include "file_stamp.h"
#include "ini_text.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <atomic>

namespace platform {

namespace {

struct Entry {
    FileStamp stamp;
    IniText text{QString()};
    QHash<QString, std::optional<QString>> values;
};

// The program reads a handful of files (preferences, profiles, language files); a bound keeps a
// run that visits many profiles from keeping them all.
constexpr qsizetype kMaxFiles = 64;

QMutex g_mutex;
QHash<QString, Entry> g_entries;
std::atomic<std::uint64_t> g_reads{0};

QString keyOf(const QString& file) {
    return QFileInfo(file).absoluteFilePath();
}

QString valueKey(const QString& section, const QString& key) {
    return section + QChar(0) + key;
}

void put(const QString& path, const FileStamp& stamp, const QString& text) {
    if (g_entries.size() >= kMaxFiles && !g_entries.contains(path))
        g_entries.clear();
    Entry& entry = g_entries[path];
    entry.stamp = stamp;
    entry.text = IniText(text);
    entry.values.clear();
}

// The entry of an unchanged file, or a fresh one read from disk; null when it cannot be read.
Entry* current(const QString& path) {
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!stamp) {
        g_entries.remove(path);
        return nullptr;
    }
    const auto found = g_entries.find(path);
    if (found != g_entries.end() && found->stamp == *stamp)
        return &*found;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        g_entries.remove(path);
        return nullptr;
    }
    const QByteArray bytes = in.readAll();
    ++g_reads;
    // The stamp taken before the read: a write during the read shows as a change next time.
    put(path, *stamp, fromAnsi(bytes));
    return &g_entries[path];
}

}  // namespace

IniLookup CachedIniValue(const QString& file, const QString& section, const QString& key) {
    const QString path = keyOf(file);
    const QMutexLocker lock(&g_mutex);
    Entry* entry = current(path);
    if (!entry)
        return {};
    const QString name = valueKey(section, key);
    auto found = entry->values.find(name);
    if (found == entry->values.end())
        found = entry->values.insert(name, entry->text.value(section, key));
    return {true, *found};
}

std::optional<QString> CachedIniText(const QString& file) {
    const QString path = keyOf(file);
    const QMutexLocker lock(&g_mutex);
    Entry* entry = current(path);
    if (!entry)
        return std::nullopt;
    return entry->text.text();
}

void StoreIniText(const QString& file, const QString& text) {
    const QString path = keyOf(file);
    const QMutexLocker lock(&g_mutex);
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!stamp) {
        g_entries.remove(path);
        return;
    }
    put(path, *stamp, text);
}

std::uint64_t IniFileReads() {
    return g_reads.load();
}

}  // namespace platform
