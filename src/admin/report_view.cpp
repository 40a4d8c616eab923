#include "report_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStringList>
#include <QStyle>
#include <QToolTip>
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

// A cell too narrow for its text (a GUID, a long name) shows the whole text as its tooltip;
// assistive technology reads the cell's whole text as it is.
class CutCellTips : public QObject {
public:
    explicit CutCellTips(QTreeWidget* list)
        : QObject(list), m_list(list), m_viewport(list->viewport()) {
        list->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The viewport kept, not asked of the list: it still sends events while the list is
        // being destroyed.
        if (event->type() != QEvent::ToolTip || watched != m_viewport)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QTreeWidgetItem* row = m_list->itemAt(help->pos());
        const int column = m_list->columnAt(help->pos().x());
        const QString text = row && column >= 0 ? row->text(column) : QString();
        if (!text.isEmpty() && cut(*row, column))
            QToolTip::showText(help->globalPos(), text, m_list->viewport(),
                               m_list->visualItemRect(row));
        else
            QToolTip::hideText();
        return true;
    }

private:
    bool cut(const QTreeWidgetItem& row, int column) const {
        // The room the delegate leaves the text: the column less the margins at both sides.
        const int margins = 2 * (m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        return m_list->fontMetrics().horizontalAdvance(row.text(column)) >
               m_list->columnWidth(column) - margins;
    }

    QTreeWidget* m_list;
    const QObject* m_viewport;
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
    new CutCellTips(list);
}

}  // namespace admin
