/*
 * Keeps a list widget in order by reading its texts out, finding the place by binary search and
 * inserting there.
 */
#include "sorted_list.h"

#include <QListWidget>

#include <algorithm>

namespace maps {

qsizetype SortedPosition(const QStringList& list, const QString& text) {
    // The search needs list already sorted by this same comparison; "B" going into a, b, c gets
    // position 2.
    const auto after =
        std::upper_bound(list.cbegin(), list.cend(), text, [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    return after - list.cbegin();
}

void AddSorted(QListWidget& list, const QString& text) {
    list.insertItem(static_cast<int>(SortedPosition(Entries(list), text)), text);
}

QStringList Entries(const QListWidget& list) {
    QStringList texts;
    texts.reserve(list.count());
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}

}  // namespace maps
