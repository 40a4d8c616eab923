#pragma once
// Reading and writing the keys of the catalogue for one moment of the program: the global file,
// and the loaded profile's file when a profile is loaded. With no profile a profile key reads as
// missing and is never written. A secret is sealed on the way in and opened on the way out.

#include "catalogue/preference_keys.h"
#include "platform/paths.h"

#include <QList>

#include <QString>

#include <optional>

namespace platform {
class SecretStore;
}

namespace catalogue {

class Prefs {
public:
    // secrets may be null for a reader of no secret; a secret then reads as missing and is not
    // written.
    Prefs(const platform::ProgramFolder& folder, QString currentProfile,
          platform::SecretStore* secrets = nullptr);

    bool hasProfile() const { return !m_profile.isEmpty(); }
    // The file the key lives in; empty for a profile key without a profile.
    QString file(const PrefKey& key) const;

    // The stored text, empty when missing (at most 199 characters).
    QString read(const PrefKey& key) const;
    // FlagOn of the stored text.
    bool on(const PrefKey& key) const;
    // A Seconds key as a timer interval (SecondsInterval): "" gives 0, an unusable value nothing.
    std::optional<int> interval(const PrefKey& key) const;

    // True for a secret stored sealed that does not open (it reads as empty).
    bool unopened(const PrefKey& key) const;

    // Writes one key; false when nothing was written (a profile key without a profile, or a
    // secret that could not be sealed). A plain secret found in the file is sealed on the next
    // write; a sealed one stays as it is while the value written is what it reads as, so one
    // that does not open is kept until a new value is typed.
    bool write(const PrefKey& key, const QString& value) const;

    // The file and the text that write would store for the key; none where write would write
    // nothing.
    struct Stored {
        QString file;
        QString text;
    };
    std::optional<Stored> stored(const PrefKey& key, const QString& value) const;

private:
    platform::ProgramFolder m_folder;
    QString m_profile;
    platform::SecretStore* m_secrets;
};

// Many keys written as Prefs::write would write them, gathered and put into each file with one
// replacement at commit: a kill leaves a file as it was or with every key of the edit.
class PrefsEdit {
public:
    explicit PrefsEdit(const Prefs& prefs) : m_prefs(prefs) {}

    bool hasProfile() const { return m_prefs.hasProfile(); }
    // False when the key will not be written (as Prefs::write).
    bool write(const PrefKey& key, const QString& value);
    // Writes what was gathered, each file once; the edit is empty afterwards.
    void commit();

private:
    struct Pending {
        QString file;
        QString section;
        QString key;
        QString text;
    };
    const Prefs& m_prefs;
    // In the order written.
    QList<Pending> m_pending;
};

// A global key read or written on its own, by a reader that needs nothing else.
QString ReadGlobal(const platform::ProgramFolder& folder, const PrefKey& key);
bool GlobalOn(const platform::ProgramFolder& folder, const PrefKey& key);
void WriteGlobal(const platform::ProgramFolder& folder, const PrefKey& key, const QString& value);

}  // namespace catalogue
