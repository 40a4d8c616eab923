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

namespace core {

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

    // A missing key reads as empty; a sealed password that does not open reads as empty too.
    ServerProfile read(const QString& name) const;
    // Writes IP, Port, Rcon and Name in that order. When the password cannot be sealed nothing
    // is written and false comes back (the store's lastError says why).
    bool write(const QString& name, const ServerProfile& profile);
    // Dialogs/<name> and Profiles/<name>; only these, never their parents.
    void createFolders(const QString& name);
    void writeDefaults(const QString& name);
    // The settings file and its folder go when they can (a folder holding more stays); true when
    // the profile file itself is gone. Dialogs/<name> stays.
    bool remove(const QString& name);

private:
    platform::ProgramFolder m_folder;
    platform::SecretStore& m_secrets;
};

}  // namespace core
