/*
 * Changes the names in memory first and saves from them, so an add before load replaces the file's
 * earlier entries.
 */
#include "ban_list.h"

#include "admin/list_file.h"

namespace admin {

void BanList::load() {
    m_names.clear();
    LoadListFromFile(m_path, m_names);
}

void BanList::add(const QString& name) {
    m_names.append(name);
    SaveListToFile(m_path, m_names);
}

bool BanList::remove(const QString& name) {
    if (!m_names.removeOne(name))
        return false;
    SaveListToFile(m_path, m_names);
    return true;
}

}  // namespace admin
