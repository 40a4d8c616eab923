#include "version_file.h"

#include <QStringList>

namespace base {

std::optional<QString> AnnouncedVersion(const QString& text) {
    QString marked = text;
    marked.replace(QStringLiteral("</ver>"), QStringLiteral("<ver>"), Qt::CaseInsensitive);
    const QStringList pieces =
        marked.split(QStringLiteral("<ver>"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    if (pieces.size() < 2 || pieces[1].isEmpty())
        return std::nullopt;
    // A line end before the closing marker belongs to the file, not to the version.
    return pieces[1].split(u' ').first().trimmed();
}

}  // namespace base
