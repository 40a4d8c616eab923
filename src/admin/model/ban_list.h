#pragma once
// Kick Center's local ban list: the names banned with this tool, one list for every profile,
// kept in Bans.lst and written whole after each change. A name is kept as the server listed it,
// colour codes and all, since unbanuser matches the name the server stored with the ban; the
// window shows it without them. A name with a comma or a blank at either end is written between
// double quotes, so that it reads back whole.

#include "base/helpers/list_text_reader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace base {
class ListFileSaves;
}

namespace admin {

class BanList {
public:
    // saves is the file's, one for the program, and outlives the list.
    explicit BanList(base::ListFileSaves& saves) : m_saves(saves) {}

    // The file read afresh; a missing one gives an empty list. While a list saved is still on
    // its way to the file, that list: it is what the file is about to hold.
    void load();
    // The same a piece at a time, for a window that must not wait for a long list: the file's
    // bytes are taken now, and each loadSome reads at most that many more of them into names (at
    // least one), cut anywhere: a name across a cut is read on in the next piece, never cut in
    // two. A change (add, removeAt) reads what is left first, so it always acts on the whole
    // list and the file never loses what was not read yet.
    void startLoad();
    bool loading() const { return m_unread < m_bytes.size(); }
    void loadSome(qsizetype bytes);
    // As kept: what unbanuser takes.
    const QStringList& names() const { return m_names; }
    // As the window shows them: without colour codes.
    QStringList shownNames() const;
    QString shownName(qsizetype index) const;

    // Each change is handed to the file's saves at once, which write it apart from the event
    // loop (a long-running server's list takes longer than a window may wait); a file that
    // cannot be written is not reported. A name that unbanuser could not take (see Keeps) is not
    // added: false.
    bool add(const QString& name);
    void removeAt(qsizetype index);

    // Not empty, and unbanuser could lift a ban by it.
    static bool Keeps(const QString& name);

private:
    void finishLoad() { loadSome(m_bytes.size()); }

    base::ListFileSaves& m_saves;
    QStringList m_names;
    // The file's bytes while startLoad's reading goes on, how far it has read, and the name a
    // cut left open.
    QByteArray m_bytes;
    qsizetype m_unread = 0;
    base::ListTextReader m_reader;
};

}  // namespace admin
