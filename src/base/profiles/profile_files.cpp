#include "profile_files.h"

#include "catalogue/preference_keys.h"

#include "profile_name.h"

#include "platform/ini.h"
#include "platform/secrets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace base {

namespace {

const QString kIP = QStringLiteral("IP");
const QString kPort = QStringLiteral("Port");
const QString kRcon = QStringLiteral("Rcon");
const QString kName = QStringLiteral("Name");
const QString kIniSuffix = QStringLiteral(".ini");

}  // namespace

ProfileFiles::ProfileFiles(platform::ProgramFolder folder, platform::SecretStore& secrets)
    : m_folder(std::move(folder)), m_secrets(secrets) {}

QStringList ProfileFiles::list() const {
    // Name order, as the Windows folder listing gives it; here the listing's own order is
    // arbitrary. A name with a separator or the like would lead its paths elsewhere: left out.
    const QDir profiles(m_folder.path(QStringLiteral("Profiles")));
    QStringList names;
    // Case-sensitive: the name of an "X.INI" would lead to an X.ini that is not there.
    const QStringList files =
        profiles.entryList({QLatin1Char('*') + kIniSuffix}, QDir::Files | QDir::CaseSensitive,
                           QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        const QString name = file.chopped(kIniSuffix.size());
        if (profileNameProblem(name).isEmpty())
            names.append(name);
    }
    return names;
}

bool ProfileFiles::exists(const QString& name) const {
    return QFileInfo(profileFile(name)).isFile();
}

// Paths are joined here rather than through ProgramFolder::path, which would read a '\' in
// the name as a separator.
QString ProfileFiles::profileFile(const QString& name) const {
    return m_folder.path(QStringLiteral("Profiles")) + QLatin1Char('/') + name + kIniSuffix;
}

QString ProfileFiles::settingsFolder(const QString& name) const {
    return m_folder.path(QStringLiteral("Profiles")) + QLatin1Char('/') + name;
}

QString ProfileFiles::settingsFile(const QString& name) const {
    return settingsFolder(name) + QStringLiteral("/Preferences.ini");
}

QString ProfileFiles::dialogsFolder(const QString& name) const {
    return m_folder.path(QStringLiteral("Dialogs")) + QLatin1Char('/') + name;
}

ServerProfile ProfileFiles::read(const QString& name) {
    const QString file = profileFile(name);
    ServerProfile profile;
    profile.ip = platform::ReadINI(file, name, kIP);
    profile.port = platform::ReadINI(file, name, kPort);
    const QString stored = platform::ReadINI(file, name, kRcon);
    profile.rcon = m_secrets.open(stored);
    profile.name = platform::ReadINI(file, name, kName);
    // An empty password is no secret; nothing to seal.
    if (!stored.isEmpty() && !m_secrets.isSealed(stored))
        sealInPlace(file, name, profile.rcon);
    return profile;
}

void ProfileFiles::sealInPlace(const QString& file, const QString& name, const QString& plain) {
    if (const std::optional<QString> sealed = m_secrets.seal(plain)) {
        platform::WriteINI(file, name, kRcon, *sealed);
        return;
    }
    if (m_warned)
        return;
    m_warned = true;
    m_unsealedWarning = QStringLiteral(
                            "The rcon password of the profile \"%1\" is kept in clear "
                            "text in its file, and could not be protected:\r\n")
                            .arg(name) +
                        m_secrets.lastError();
}

QString ProfileFiles::takeUnsealedWarning() {
    return std::exchange(m_unsealedWarning, QString());
}

bool ProfileFiles::write(const QString& name, const ServerProfile& profile) {
    const auto sealed =
        m_secrets.storedFor(platform::ReadINI(profileFile(name), name, kRcon), profile.rcon);
    if (!sealed)
        return false;
    // One replacement: a save cut short leaves the four values of one save, never a mix.
    platform::WriteINIValues(profileFile(name), {{name, kIP, profile.ip},
                                                 {name, kPort, profile.port},
                                                 {name, kRcon, *sealed},
                                                 {name, kName, profile.name}});
    return true;
}

void ProfileFiles::createFolders(const QString& name) {
    QDir(m_folder.path(QStringLiteral("Dialogs"))).mkdir(name);
    QDir(m_folder.path(QStringLiteral("Profiles"))).mkdir(name);
}

void ProfileFiles::writeDefaults(const QString& name) {
    // In the catalogue's order; [Dialogs] has no default and is not written.
    QList<platform::IniValue> defaults;
    for (const catalogue::PrefKey* key : catalogue::Catalogue()) {
        if (key->profileDefault)
            defaults.append(
                {key->sectionName(), key->keyName(), QString::fromLatin1(key->profileDefault)});
    }
    platform::WriteINIValues(settingsFile(name), defaults);
}

QStringList ProfileFiles::sealedValues() const {
    QStringList sealed;
    const auto keep = [&](const QString& stored) {
        if (m_secrets.isSealed(stored))
            sealed.append(stored);
    };
    for (const QString& name : list()) {
        keep(platform::ReadINI(profileFile(name), name, kRcon));
        for (const catalogue::PrefKey* key : catalogue::Catalogue()) {
            if (key->scope == catalogue::Scope::Profile && key->form == catalogue::Form::Secret)
                keep(platform::ReadINI(settingsFile(name), key->sectionName(), key->keyName()));
        }
    }
    return sealed;
}

bool ProfileFiles::remove(const QString& name) {
    QFile::remove(settingsFile(name));
    QDir(m_folder.path(QStringLiteral("Profiles"))).rmdir(name);
    return QFile::remove(profileFile(name));
}

}  // namespace base
