#include "prefs.h"

#include "platform/ini.h"
#include "platform/secrets.h"

#include <utility>

namespace catalogue {

Prefs::Prefs(const platform::ProgramFolder& folder, QString currentProfile,
             platform::SecretStore* secrets)
    : m_folder(folder), m_profile(std::move(currentProfile)), m_secrets(secrets) {}

QString Prefs::file(const PrefKey& key) const {
    if (key.scope == Scope::Global)
        return m_folder.preferences();
    if (m_profile.isEmpty())
        return QString();
    return m_folder.profilePreferences(m_profile);
}

QString Prefs::read(const PrefKey& key) const {
    const QString path = file(key);
    if (path.isEmpty())
        return QString();
    const QString stored = platform::ReadINI(path, key.sectionName(), key.keyName());
    if (key.form != Form::Secret)
        return stored;
    if (!m_secrets)
        return QString();
    return m_secrets->open(stored);
}

bool Prefs::on(const PrefKey& key) const {
    return FlagOn(key, read(key));
}

std::optional<int> Prefs::interval(const PrefKey& key) const {
    return platform::SecondsInterval(read(key));
}

bool Prefs::write(const PrefKey& key, const QString& value) const {
    const QString path = file(key);
    if (path.isEmpty())
        return false;
    QString stored = value;
    // An empty password is no secret: it is kept empty, as a new profile has it.
    if (key.form == Form::Secret && !value.isEmpty()) {
        if (!m_secrets)
            return false;
        const std::optional<QString> sealed = m_secrets->seal(value);
        if (!sealed)
            return false;
        stored = *sealed;
    }
    platform::WriteINI(path, key.sectionName(), key.keyName(), stored);
    return true;
}

QString ReadGlobal(const platform::ProgramFolder& folder, const PrefKey& key) {
    return Prefs(folder, QString()).read(key);
}

bool GlobalOn(const platform::ProgramFolder& folder, const PrefKey& key) {
    return Prefs(folder, QString()).on(key);
}

void WriteGlobal(const platform::ProgramFolder& folder, const PrefKey& key, const QString& value) {
    Prefs(folder, QString()).write(key, value);
}

}  // namespace catalogue
