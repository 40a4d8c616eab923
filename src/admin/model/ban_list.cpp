/*
 * Holds the banned names in memory and hands the whole list to the saves object after a change. A
 * load takes the file's bytes in one step, then decodes them piece by piece into m_names, with
 * m_unread marking how far it got. Because a save replaces everything, add and removeAt complete
 * an unfinished load before they touch the list.
 */
#include "ban_list.h"

#include "admin/model/kick_actions.h"
#include "base/helpers/list_file_saves.h"

#include "base/transport/rcon_text.h"
#include "platform/ansi.h"

#include <QFile>

#include <algorithm>

namespace admin {

void BanList::load() {
    startLoad();
    finishLoad();
}

void BanList::startLoad() {
    m_names.clear();
    m_bytes.clear();
    m_unread = 0;
    m_reader = base::ListTextReader();
    // What an earlier window saved and the writer has not yet written.
    if (const QStringList* saved = m_saves.onItsWay()) {
        // m_bytes stays empty here, so loading() is false at once and loadSome has nothing to do.
        m_names = *saved;
        return;
    }
    QFile file(m_saves.path());
    if (file.open(QIODevice::ReadOnly))
        m_bytes = file.readAll();
}

void BanList::loadSome(qsizetype bytes) {
    if (!loading())
        return;
    // One byte is one character (Windows-1252), so a cut anywhere cuts no character.
    const qsizetype end = std::min(m_bytes.size(), m_unread + std::max<qsizetype>(bytes, 1));
    m_reader.read(platform::fromAnsi(QByteArrayView(m_bytes).sliced(m_unread, end - m_unread)),
                  m_names);
    m_unread = end;
    // The last piece closes the name still open in the reader. Both fields are then reset
    // together, since m_unread at 0 with bytes left would start the reading over.
    if (!loading()) {
        m_reader.end(m_names);
        m_bytes.clear();
        m_unread = 0;
    }
}

QStringList BanList::shownNames() const {
    QStringList shown;
    shown.reserve(m_names.size());
    for (const QString& name : m_names)
        shown.append(base::StripColorCodes(name));
    return shown;
}

QString BanList::shownName(qsizetype index) const {
    return base::StripColorCodes(m_names.at(index));
}

bool BanList::Keeps(const QString& name) {
    return !name.isEmpty() && PlanUnban(name).sends();
}

bool BanList::add(const QString& name) {
    if (!Keeps(name))
        return false;
    finishLoad();
    m_names.append(name);
    m_saves.save(m_names);
    return true;
}

void BanList::removeAt(qsizetype index) {
    finishLoad();
    if (index < 0 || index >= m_names.size())
        return;
    m_names.removeAt(index);
    m_saves.save(m_names);
}

}  // namespace admin
