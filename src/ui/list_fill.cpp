/*
 * Turns on Qt's batched layout for a list view; null is ignored.
 */
#include "list_fill.h"

#include <QListView>

namespace ui {

void MakeLongList(QListView* list) {
    if (!list)
        return;
    list->setLayoutMode(QListView::Batched);
}

}  // namespace ui
