#include "report_view.h"

#include <QHeaderView>
#include <QStringList>
#include <QTreeWidget>

namespace admin {

void SetUpReportView(QTreeWidget* list, std::span<const ReportColumn> columns, int widthBase) {
    list->setColumnCount(int(columns.size()));
    QStringList titles;
    for (const ReportColumn& column : columns)
        titles.append(QLatin1String(column.title));
    list->setHeaderLabels(titles);
    for (int i = 0; i < int(columns.size()); ++i)
        list->setColumnWidth(i, int(widthBase * columns[i].share));
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setStretchLastSection(false);
}

}  // namespace admin
