#include "ban_list.h"

#include "admin/model/kick_actions.h"
#include "base/helpers/list_file.h"

#include "base/transport/rcon_text.h"

namespace admin {

void BanList::load() {
    m_names.clear();
    base::LoadListFromFile(m_path, m_names);
}

QStringList BanList::shownNames() const {
    QStringList shown;
    shown.reserve(m_names.size());
    for (const QString& name : m_names)
        shown.append(base::StripColorCodes(name));
    return shown;
}

bool BanList::Keeps(const QString& name) {
    return !name.isEmpty() && PlanUnban(name).sends();
}

bool BanList::add(const QString& name) {
    if (!Keeps(name))
        return false;
    m_names.append(name);
    save();
    return true;
}

void BanList::removeAt(qsizetype index) {
    if (index < 0 || index >= m_names.size())
        return;
    m_names.removeAt(index);
    save();
}

void BanList::save() const {
    base::SaveListToFile(m_path, m_names);
}

}  // namespace admin
