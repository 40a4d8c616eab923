#include "report_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QStringList>
#include <QTreeWidget>

#include <algorithm>

namespace admin {

namespace {

// Gives the last column the list's growth past its design width.
class LastColumnFollows : public QObject {
public:
    LastColumnFollows(QTreeWidget* list, int designWidth)
        : QObject(list), m_list(list), m_listDesign(list->width()), m_columnDesign(designWidth) {
        list->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_list && event->type() == QEvent::Resize) {
            const int growth = std::max(0, m_list->width() - m_listDesign);
            m_list->setColumnWidth(m_list->columnCount() - 1, m_columnDesign + growth);
        }
        return false;
    }

private:
    QTreeWidget* m_list;
    int m_listDesign;
    int m_columnDesign;
};

}  // namespace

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
    if (!columns.empty())
        new LastColumnFollows(list, int(widthBase * columns.back().share));
}

}  // namespace admin
