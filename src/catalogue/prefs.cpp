/*
 * Reads and writes settings by key: the key's scope chooses the file, and its form decides whether
 * the value passes through the secret store. Both ways of writing get their file and text from
 * Prefs::stored; Prefs::write then writes at once, while PrefsEdit gathers entries until commit.
 * The global helpers name no profile, so only keys of global scope resolve to a file there.
 */
#include "prefs.h"

#include "platform/ini.h"
#include "platform/secrets.h"

#include <QStringList>

#include <utility>

namespace catalogue {

Prefs::Prefs(const platform::ProgramFolder& folder, QString currentProfile,
             platform::SecretStore* secrets)
    : m_folder(folder), m_profile(std::move(currentProfile)), m_secrets(secrets) {}

QString Prefs::file(const PrefKey& key) const {
    if (key.scope == Scope::Global)
        return m_folder.preferences();
    // The empty path tells the callers that no profile is loaded: reads give an empty text and
    // writes are refused.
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
    // Without a store a secret reads as empty, so its stored form is never handed out as the
    // password.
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

std::optional<Prefs::Stored> Prefs::stored(const PrefKey& key, const QString& value) const {
    const QString path = file(key);
    if (path.isEmpty())
        return std::nullopt;
    if (key.form != Form::Secret)
        return Stored{path, value};
    // Without the store a sealed value here could not be told from one to replace.
    if (!m_secrets)
        return std::nullopt;
    // The store gets the text now in the file along with the new value; when it gives none,
    // nothing is written.
    const std::optional<QString> text =
        m_secrets->storedFor(platform::ReadINI(path, key.sectionName(), key.keyName()), value);
    if (!text)
        return std::nullopt;
    return Stored{path, *text};
}

bool Prefs::unopened(const PrefKey& key) const {
    const QString path = file(key);
    if (key.form != Form::Secret || path.isEmpty() || !m_secrets)
        return false;
    const QString stored = platform::ReadINI(path, key.sectionName(), key.keyName());
    // Only sealed text is tried, so a password that is absent or not sealed does not count as
    // unopened.
    return m_secrets->isSealed(stored) &&
           m_secrets->openValue(stored).problem != platform::OpenProblem::None;
}

bool Prefs::write(const PrefKey& key, const QString& value) const {
    const std::optional<Stored> text = stored(key, value);
    if (!text)
        return false;
    platform::WriteINI(text->file, key.sectionName(), key.keyName(), text->text);
    return true;
}

bool PrefsEdit::write(const PrefKey& key, const QString& value) {
    const std::optional<Prefs::Stored> text = m_prefs.stored(key, value);
    if (!text)
        return false;
    // File and text are settled now, so a secret is weighed against what the file holds, not
    // against an entry still pending.
    m_pending.append({text->file, key.sectionName(), key.keyName(), text->text});
    return true;
}

void PrefsEdit::commit() {
    // Empties the list before writing, so a second commit does not repeat these entries.
    const QList<Pending> pending = std::exchange(m_pending, {});
    QStringList files;
    for (const Pending& write : pending) {
        if (!files.contains(write.file))
            files.append(write.file);
    }
    // Each file once, its keys in the order written.
    for (const QString& file : files) {
        // Entries for files A, B, A make two writes: A with its two values, then B with one.
        QList<platform::IniValue> values;
        for (const Pending& write : pending) {
            if (write.file == file)
                values.append({write.section, write.key, write.text});
        }
        platform::WriteINIValues(file, values);
    }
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
