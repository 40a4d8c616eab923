#pragma once
// The server profiles on disk: Profiles/<name>.ini with its one section, the profile's own
// Preferences.ini and its folders. The rcon password is sealed on the way in, opened on the way
// out.

#include "server_profile.h"

#include "platform/paths.h"

#include <QStringList>

namespace platform {
class SecretStore;
}

namespace base {

class ProfileFiles {
public:
    ProfileFiles(platform::ProgramFolder folder, platform::SecretStore& secrets);

    // The names of Profiles/*.ini, in name order, leaving out file names no profile could have.
    QStringList list() const;
    bool exists(const QString& name) const;

    QString profileFile(const QString& name) const;
    QString settingsFile(const QString& name) const;
    QString settingsFolder(const QString& name) const;
    QString dialogsFolder(const QString& name) const;

    // A missing key reads as empty; a sealed password that does not open reads as empty too (the
    // store keeps why, for its takeOpenNotice).
    // A password an older file held in clear is sealed in place: that one key is rewritten, the
    // rest of the file stays byte for byte. When it cannot be sealed it stays as it was, and
    // takeUnsealedWarning says so once.
    ServerProfile read(const QString& name);
    // The first failure to seal a password read in clear, for the admin; empty after that.
    QString takeUnsealedWarning();
    // Writes IP, Port, Rcon and Name in that order. A sealed password stays as it is while the
    // one given is what it reads as: one that does not open is kept until a new one is typed.
    // When the password cannot be sealed nothing is written and false comes back (the store's
    // lastError says why).
    bool write(const QString& name, const ServerProfile& profile);
    // The passwords the profiles' files hold sealed (rcon, FTP, UCON), whether they open or not.
    QStringList sealedValues() const;
    // Dialogs/<name> and Profiles/<name>; only these, never their parents.
    void createFolders(const QString& name);
    void writeDefaults(const QString& name);
    // The settings file and its folder go when they can (a folder holding more stays); true when
    // the profile file itself is gone. Dialogs/<name> stays.
    bool remove(const QString& name);

private:
    void sealInPlace(const QString& file, const QString& name, const QString& plain);

    platform::ProgramFolder m_folder;
    platform::SecretStore& m_secrets;
    QString m_unsealedWarning;
    bool m_warned = false;
};

}  // namespace base
