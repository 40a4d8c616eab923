#pragma once
// Kick Center's local ban list: the names banned with this tool, one list for every profile,
// kept in Bans.lst and written whole after each change.

#include <QString>
#include <QStringList>

namespace admin {

class BanList {
public:
    explicit BanList(QString path) : m_path(std::move(path)) {}

    // The file read afresh; a missing one gives an empty list.
    void load();
    const QStringList& names() const { return m_names; }

    // Each change is saved at once; a file that cannot be written is not reported.
    void add(const QString& name);
    // The first entry of that text; false when there is none.
    bool remove(const QString& name);

private:
    QString m_path;
    QStringList m_names;
};

}  // namespace admin
