/*
 * Reads and writes the numbered say texts in Other.ini, with path, section and key built alike for
 * both directions.
 */
#include "shortkey_say.h"

#include "platform/ini.h"

namespace desktop {

namespace {

const QString kSection = QStringLiteral("ShortkeySay");

// Number 2 gives "Say2"; callers keep to 1 to 3.
QString key(int number) {
    return QStringLiteral("Say%1").arg(number);
}

}  // namespace

QString OtherIni(const platform::ProgramFolder& folder) {
    return folder.path(QStringLiteral("Other.ini"));
}

QString ReadShortkeySay(const platform::ProgramFolder& folder, int number) {
    return platform::ReadINI(OtherIni(folder), kSection, key(number));
}

void WriteShortkeySay(const platform::ProgramFolder& folder, int number, const QString& text) {
    platform::WriteINI(OtherIni(folder), kSection, key(number), text);
}

}  // namespace desktop
