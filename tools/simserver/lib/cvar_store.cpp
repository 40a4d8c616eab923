/*
 * Holds a server's cvars in creation order, with an index from lower-case name to position, so
 * lookups ignore letter case while listings keep their order. Default layers are loaded first and
 * overwrite rows of the same name. Console changes then go through set, which obeys the flags,
 * while force ignores them. A latched change waits beside the running value until applyLatched
 * moves it over.
 */
#include "cvar_store.h"

namespace simserver {

void CvarStore::load(std::span<const CvarDefault> rows) {
    for (const CvarDefault& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const QString value = QString::fromLatin1(row.value);
        // A repeated name is replaced whole, flags and default included, and any waiting change is
        // dropped. Its position stays, so the index needs no update.
        if (Cvar* cvar = lookup(name)) {
            *cvar = {name, value, value, QString(), false, row.flags};
            continue;
        }
        create(name, value, row.flags);
    }
}

const CvarStore::Cvar* CvarStore::find(const QString& name) const {
    const auto it = m_index.constFind(name.toLower());
    return it == m_index.constEnd() ? nullptr : &m_cvars[*it];
}

CvarStore::Cvar* CvarStore::lookup(const QString& name) {
    const auto it = m_index.constFind(name.toLower());
    return it == m_index.constEnd() ? nullptr : &m_cvars[*it];
}

QString CvarStore::value(const QString& name) const {
    const Cvar* cvar = find(name);
    return cvar ? cvar->value : QString();
}

CvarStore::SetResult CvarStore::set(const QString& name, const QString& value) {
    Cvar* cvar = lookup(name);
    if (!cvar) {
        create(name, value, kCvarPlain);
        return SetResult::Set;
    }
    if (cvar->flags & kCvarReadOnly)
        return SetResult::ReadOnly;
    // With g_gametype running dm, setting tdm stores tdm as waiting and leaves dm in force.
    // Setting dm again skips this branch and clears the waiting tdm.
    if ((cvar->flags & kCvarLatched) && value != cvar->value) {
        cvar->latched = value;
        cvar->hasLatched = true;
        return SetResult::Latched;
    }
    // Setting a latched cvar back to its running value cancels the change that was waiting.
    cvar->value = value;
    cvar->latched.clear();
    cvar->hasLatched = false;
    return SetResult::Set;
}

void CvarStore::force(const QString& name, const QString& value) {
    Cvar* cvar = lookup(name);
    if (!cvar) {
        create(name, value, kCvarPlain);
        return;
    }
    // Drops a waiting change too, or the next applyLatched would overwrite the forced value. The
    // default stays as loaded.
    cvar->value = value;
    cvar->hasLatched = false;
    cvar->latched.clear();
}

void CvarStore::applyLatched() {
    for (Cvar& cvar : m_cvars) {
        if (!cvar.hasLatched)
            continue;
        cvar.value = cvar.latched;
        cvar.latched.clear();
        cvar.hasLatched = false;
    }
}

QList<const CvarStore::Cvar*> CvarStore::withFlag(unsigned flag) const {
    QList<const Cvar*> found;
    for (const Cvar& cvar : m_cvars) {
        // A mask of several bits finds cvars with any one of them; kCvarPlain is 0 and finds none.
        if (cvar.flags & flag)
            found.append(&cvar);
    }
    return found;
}

CvarStore::Cvar& CvarStore::create(const QString& name, const QString& value, unsigned flags) {
    // The size before the push is the position the new cvar will get, so the index entry has to be
    // made first.
    m_index.insert(name.toLower(), m_cvars.size());
    m_cvars.push_back({name, value, value, QString(), false, flags});
    return m_cvars.back();
}

}  // namespace simserver
