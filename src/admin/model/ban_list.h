#pragma once
// Kick Center's local ban list: the names banned with this tool, one list for every profile,
// kept in Bans.lst and written whole after each change. A name is kept as the server listed it,
// colour codes and all, since unbanuser matches the name the server stored with the ban; the
// window shows it without them. A name with a comma or a blank at either end is written between
// double quotes, so that it reads back whole.

#include <QString>
#include <QStringList>

namespace admin {

class BanList {
public:
    explicit BanList(QString path) : m_path(std::move(path)) {}

    // The file read afresh; a missing one gives an empty list.
    void load();
    // As kept: what unbanuser takes.
    const QStringList& names() const { return m_names; }
    // As the window shows them: without colour codes.
    QStringList shownNames() const;

    // Each change is saved at once; a file that cannot be written is not reported. A name that
    // unbanuser could not take (see Keeps) is not added: false.
    bool add(const QString& name);
    void removeAt(qsizetype index);

    // Not empty, and unbanuser could lift a ban by it.
    static bool Keeps(const QString& name);

private:
    void save() const;

    QString m_path;
    QStringList m_names;
};

}  // namespace admin
