// INI files as an admin's editor or another program may have left them. Properties: any text is
// read without fault; a value set reads back as set; setting one key changes no other key.
#include "fuzz_support.h"

#include "platform/ini_text.h"

#include <algorithm>

namespace {

// The blanks that reading drops around names and values.
bool isBlank(QChar c) {
    return QStringView(u" \t\v\f\r\n").contains(c);
}

QString trimmed(QString text) {
    while (!text.isEmpty() && isBlank(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// A name a file can hold: something left once trimmed, no line break, none of the characters
// that end a section's or a key's name, and no start that would make the line another kind.
bool usable(const QString& name) {
    const QString bare = trimmed(name);
    return !bare.isEmpty() && !bare.startsWith(u';') && !bare.startsWith(u'[') &&
           std::none_of(name.cbegin(), name.cend(),
                        [](QChar c) { return QStringView(u"\r\n]=").contains(c); });
}

// What reading gives back of a value written: blanks and one pair of outer quotes dropped, at
// most 199 characters.
QString readBack(const QString& value) {
    QString stored = trimmed(value);
    if (stored.size() > 1 && (stored.front() == u'"' || stored.front() == u'\'') &&
        stored.back() == stored.front())
        stored = stored.mid(1, stored.size() - 2);
    return stored.left(199);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString section = fuzz::text(input, 20);
    const QString key = fuzz::text(input, 20);
    const QString other = fuzz::text(input, 20);
    // A value as WriteINI passes it on: its first line only.
    QString value = fuzz::text(input, 300);
    const auto lineBreak = std::find_if(value.cbegin(), value.cend(),
                                        [](QChar c) { return c == u'\r' || c == u'\n'; });
    value.truncate(lineBreak - value.cbegin());
    const QString text = fuzz::rest(input);

    const platform::IniText before(text);
    const std::optional<QString> otherBefore = before.value(section, other);
    const platform::IniText after(before.withValue(section, key, value));
    const std::optional<QString> read = after.value(section, key);
    if (!usable(section) || !usable(key))
        return 0;
    fuzz::require(read == readBack(value), "a value set reads back", text.left(400));
    if (usable(other) && trimmed(other).compare(trimmed(key), Qt::CaseInsensitive) != 0) {
        fuzz::require(after.value(section, other) == otherBefore, "another key stays",
                      text.left(400));
    }
    return 0;
}
