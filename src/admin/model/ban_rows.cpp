/*
 * Presents the first m_shown names of the list as rows. startLoad drops them, repeated showMore
 * calls read bytes and announce further rows, and m_shown changes only between the model's begin
 * and end calls, so that views and rowCount agree.
 */
#include "ban_rows.h"

#include <algorithm>

namespace admin {

int BanRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown);
}

QVariant BanRows::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    QString shown = m_bans.shownName(index.row());
    if (shown.size() > kShownCharacters) {
        shown.truncate(kShownCharacters);
        shown.append(QChar(0x2026));
    }
    return shown;
}

void BanRows::startLoad() {
    beginResetModel();
    m_bans.startLoad();
    m_shown = 0;
    endResetModel();
}

bool BanRows::showMore(qsizetype bytes, qsizetype rows) {
    m_bans.loadSome(bytes);
    // With 500 names read, 200 shown and rows at 100, end is 300 and rows 200 to 299 are inserted.
    const qsizetype end = std::min(m_bans.names().size(), m_shown + rows);
    if (end > m_shown) {
        beginInsertRows(QModelIndex(), int(m_shown), int(end - 1));
        m_shown = end;
        endInsertRows();
    }
    return m_bans.loading() || m_shown < m_bans.names().size();
}

void BanRows::removeAt(qsizetype index) {
    if (index < 0 || index >= m_shown) {
        m_bans.removeAt(index);
        return;
    }
    beginRemoveRows(QModelIndex(), int(index), int(index));
    // This may first read the rest of the file, but names added that way lie past m_shown and need
    // no row signal.
    m_bans.removeAt(index);
    --m_shown;
    endRemoveRows();
}

}  // namespace admin
