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
    // The same a piece at a time, for a window that must not wait for a long list: the file's
    // bytes are taken now, and each loadSome reads at least about that many more of them into
    // names, whole lines at a time. A change (add, removeAt) reads what is left first, so it
    // always acts on the whole list and the file never loses what was not read yet.
    void startLoad();
    bool loading() const { return m_unread < m_bytes.size(); }
    void loadSome(qsizetype bytes);
    // As kept: what unbanuser takes.
    const QStringList& names() const { return m_names; }
    // As the window shows them: without colour codes.
    QStringList shownNames() const;
    QString shownName(qsizetype index) const;

    // A longer list is written apart from the event loop (base::SaveListToFileLater): the
    // whole file takes longer than a window may wait.
    static constexpr qsizetype kWrittenApartAbove = 20000;

    // Each change is saved at once; a file that cannot be written is not reported. A name that
    // unbanuser could not take (see Keeps) is not added: false.
    bool add(const QString& name);
    void removeAt(qsizetype index);

    // Not empty, and unbanuser could lift a ban by it.
    static bool Keeps(const QString& name);

private:
    void save() const;

    void finishLoad() { loadSome(m_bytes.size()); }

    QString m_path;
    QStringList m_names;
    // The file's bytes while startLoad's reading goes on, and how far it has read.
    QByteArray m_bytes;
    qsizetype m_unread = 0;
};

}  // namespace admin
