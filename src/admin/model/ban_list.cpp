#include "ban_list.h"

#include "admin/model/kick_actions.h"
#include "base/helpers/list_file.h"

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
    // What an earlier window saved, whole.
    base::WaitForListWrites();
    m_names.clear();
    m_bytes.clear();
    m_unread = 0;
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly))
        m_bytes = file.readAll();
}

void BanList::loadSome(qsizetype bytes) {
    if (!loading())
        return;
    // To just past a line feed: no item runs across one, so the pieces read as the whole.
    qsizetype end = m_bytes.size();
    if (m_unread + bytes < end) {
        const qsizetype feed = m_bytes.indexOf('\n', m_unread + std::max<qsizetype>(bytes, 1) - 1);
        if (feed >= 0)
            end = feed + 1;
    }
    base::AppendListItems(
        platform::fromAnsi(QByteArrayView(m_bytes).sliced(m_unread, end - m_unread)), m_names);
    m_unread = end;
    if (!loading()) {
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
    save();
    return true;
}

void BanList::removeAt(qsizetype index) {
    finishLoad();
    if (index < 0 || index >= m_names.size())
        return;
    m_names.removeAt(index);
    save();
}

void BanList::save() const {
    if (m_names.size() > kWrittenApartAbove) {
        base::SaveListToFileLater(m_path, m_names);
        return;
    }
    // After any longer list of the file still on its way, or that one would be the last.
    base::WaitForListWrites();
    base::SaveListToFile(m_path, m_names);
}

}  // namespace admin
