#pragma once
// The rows Kick Center shows of its local ban list, as an item model: the list's first names in
// its order, each without its colour codes, as many as have been shown so far. A long list is
// read and shown a share at a time; a name removed takes its row with it, and no other row is
// made or changed, so a view need not lay out the rest again.

#include "admin/model/ban_list.h"

#include <QAbstractListModel>

namespace admin {

class BanRows : public QAbstractListModel {
public:
    // bans outlives the rows; every change to it goes through them.
    explicit BanRows(BanList& bans) : m_bans(bans) {}

    // A row shows at most this many characters of a name, then an ellipsis: no box is that wide,
    // and Qt lays out the whole text of a row to elide it, seconds for a name of megabytes (a
    // damaged or hostile Bans.lst).
    static constexpr qsizetype kShownCharacters = 1000;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The list read afresh (BanList::startLoad), no row shown yet.
    void startLoad();
    // Reads at most bytes more of the file and shows at most rows more of the names read; true
    // while some are left to read or show.
    bool showMore(qsizetype bytes, qsizetype rows);
    // BanList::add: the new name's row comes with a later showMore.
    bool add(const QString& name) { return m_bans.add(name); }
    // BanList::removeAt: the name's row goes with it, if it is shown.
    void removeAt(qsizetype index);

    const BanList& bans() const { return m_bans; }
    qsizetype shown() const { return m_shown; }

private:
    BanList& m_bans;
    qsizetype m_shown = 0;
};

}  // namespace admin
