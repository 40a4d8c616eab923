#pragma once
// The sorted list boxes of the maps window: entries in alphabetical order, letters compared
// without regard to case, the same text allowed more than once.

#include <QString>
#include <QStringList>

class QListWidget;

namespace maps {

// Where text goes in such a list: after the entries equal to it.
qsizetype SortedPosition(const QStringList& list, const QString& text);

void AddSorted(QListWidget& list, const QString& text);
// The entries' texts, in order.
QStringList Entries(const QListWidget& list);

}  // namespace maps
