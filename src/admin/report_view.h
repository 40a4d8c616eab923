#pragma once
// The list views of the administration windows in report view: rows of text under column
// headers, chosen whole, one at a time, never edited or expanded.

#include <span>

class QTreeWidget;

namespace admin {

struct ReportColumn {
    const char* title;
    double share;  // of the width the columns are measured against
};

// Sets the columns, each share × widthBase pixels wide, and the report view's behaviour. As the
// list grows past the width it has now, its last column takes the growth: a long name or GUID
// can be read in a larger window. A cell too narrow for its text shows it whole as its tooltip.
void SetUpReportView(QTreeWidget* list, std::span<const ReportColumn> columns, int widthBase);

}  // namespace admin
