#pragma once
// ReadINI/WriteINI with the semantics of the Windows private-profile functions, on files in
// Windows-1252 with CR LF line ends.

#include <QList>
#include <QString>

#include <optional>

namespace platform {

// At most 199 characters come back. Names match without regard to case; blanks around names and
// values and one pair of outer quotes are dropped. A missing file, section or key gives def.
QString ReadINI(const QString& file, const QString& section, const QString& key,
                const QString& def = QString());

// Sets the key in place, or adds it after the section's last line, or appends the section.
// Every other byte of the file stays. The file is replaced atomically. Nothing is written when
// the folder is missing or the file cannot be written, and nothing is reported.
void WriteINI(const QString& file, const QString& section, const QString& key,
              const QString& value);

// One key of several written together.
struct IniValue {
    QString section;
    QString key;
    QString value;
};
// The keys written as WriteINI would write them one after the other, byte for byte, but with
// one replacement of the file: a kill leaves it with none of them or with all.
void WriteINIValues(const QString& file, const QList<IniValue>& values);

// "1" is on; anything else, or nothing, is off.
bool IniFlag(const QString& stored);

// A stored delay in seconds as a timer interval: the text with "000" appended, as a number.
// "" gives 0; a value that is not a whole number, or above 65535 ms, gives no interval (the
// timer keeps the one it had).
std::optional<int> SecondsInterval(const QString& stored);

}  // namespace platform
