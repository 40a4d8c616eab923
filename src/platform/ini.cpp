#include "ini.h"

#include "ansi.h"
#include "file_replace.h"
#include "ini_cache.h"
#include "ini_text.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace platform {

namespace {

qsizetype lineBreakAt(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            return i;
    }
    return -1;
}

// A line break would end the value on the next read and turn the rest into lines of their own,
// so only the first line of a value is written.
QStringView firstLine(QStringView text) {
    const qsizetype end = lineBreakAt(text);
    return end < 0 ? text : text.first(end);
}

bool holdsLineBreak(QStringView text) {
    return lineBreakAt(text) >= 0;
}

}  // namespace

QString ReadINI(const QString& file, const QString& section, const QString& key,
                const QString& def) {
    const IniLookup found = CachedIniValue(file, section, key);
    if (!found.fileRead)
        return def;
    return found.value.value_or(def);
}

void WriteINI(const QString& file, const QString& section, const QString& key,
              const QString& value) {
    WriteINIValues(file, {{section, key, value}});
}

void WriteINIValues(const QString& file, const QList<IniValue>& values) {
    const QFileInfo info(file);
    if (!info.absoluteDir().exists())
        return;
    QString before;
    if (info.exists()) {
        // A file that is there but cannot be read is not replaced: its settings would be lost.
        const std::optional<QString> text = CachedIniText(file);
        if (!text)
            return;
        before = *text;
    }
    QString text = before;
    bool set = false;
    for (const IniValue& value : values) {
        // A section or key name with a line break could only be written as lines of another
        // meaning.
        if (holdsLineBreak(value.section) || holdsLineBreak(value.key))
            continue;
        text = IniText(std::move(text)).withValue(value.section, value.key, firstLine(value.value));
        set = true;
    }
    if (!set)
        return;
    const QByteArray after = toAnsi(text);
    if (info.exists() && after == toAnsi(before))
        return;
    if (ReplaceFile(file, after))
        StoreIniText(file, fromAnsi(after));
}

bool IniFlag(const QString& stored) {
    return stored == QLatin1String("1");
}

std::optional<int> SecondsInterval(const QString& stored) {
    constexpr qlonglong kMaxInterval = 65535;
    const QString seconds = stored.trimmed();
    for (const QChar c : seconds) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qlonglong ms = (seconds + QStringLiteral("000")).toLongLong(&ok);
    if (!ok || ms > kMaxInterval)
        return std::nullopt;
    return static_cast<int>(ms);
}

}  // namespace platform
