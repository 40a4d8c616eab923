/*
 * Decodes a language file from ANSI once, at construction, and answers lookups from memory, so
 * later changes to the file are not seen by this object.
 */
#include "language_file.h"

#include "platform/ansi.h"

#include <QFile>

namespace lang {

namespace {
QString readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return platform::fromAnsi(file.readAll());
}
}  // namespace

LanguageFile::LanguageFile(const QString& path) : m_ini(readWhole(path)) {}

QString LanguageFile::text(const QString& section, const QString& key) const {
    return m_ini.value(section, key).value_or(QString());
}

}  // namespace lang
