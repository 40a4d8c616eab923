#include "profile_name.h"

#include <algorithm>

namespace base {

QString profileNameProblem(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("Type a name for the profile.");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("A profile cannot be named \".\" or \"..\".");
    if (name.contains(u'/') || name.contains(u'\\'))
        return QStringLiteral("A profile name cannot hold \"/\" or \"\\\".");
    // The name is the profile file's section: the INI reader ends a section name at the first
    // "]", so the profile would be saved but never read back.
    if (name.contains(u'[') || name.contains(u']'))
        return QStringLiteral("A profile name cannot hold \"[\" or \"]\".");
    // Line breaks and the like would split the INI section line; the C1 range comes from
    // pasted text too.
    if (std::any_of(name.cbegin(), name.cend(),
                    [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("A profile name cannot hold control characters.");
    // Windows drops them from file names, so the name would not find its files there.
    if (name.endsWith(u' ') || name.endsWith(u'.'))
        return QStringLiteral("A profile name cannot end in a blank or a full stop.");
    return QString();
}

bool isNameKey(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
           u == u'.' || u == u' ' || u == u'\b';
}

}  // namespace base
