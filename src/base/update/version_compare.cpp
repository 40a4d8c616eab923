#include "version_compare.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace base {

namespace {

// The parts without their leading zeros; none unless every part is one or more digits.
std::optional<QStringList> versionParts(const QString& version) {
    QStringList parts = version.split(u'.');
    for (QString& part : parts) {
        if (part.isEmpty() || !std::all_of(part.cbegin(), part.cend(),
                                           [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        while (part.size() > 1 && part.startsWith(u'0'))
            part.remove(0, 1);
    }
    return parts;
}

// Digit strings without leading zeros compare as numbers by length first; no number overflows.
int compareNumbers(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return QString::compare(a, b);
}

}  // namespace

bool IsNewerVersion(const QString& announced, const QString& running) {
    const std::optional<QStringList> a = versionParts(announced);
    const std::optional<QStringList> r = versionParts(running);
    if (!a || !r)
        return false;
    const qsizetype parts = std::max(a->size(), r->size());
    const QString zero = QStringLiteral("0");
    for (qsizetype i = 0; i < parts; ++i) {
        const int order =
            compareNumbers(i < a->size() ? a->at(i) : zero, i < r->size() ? r->at(i) : zero);
        if (order != 0)
            return order > 0;
    }
    return false;
}

}  // namespace base
