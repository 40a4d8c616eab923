#include "paths.h"

#include "ini.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

// The folders that come with the program; the program itself creates only per-profile ones.
constexpr const char* kShippedFolders[] = {
    "Lang",
    "Profiles",
    "Dialogs",
    "Chat",
    "Tempfiles",
    "Logs/Console",
    "Logs/Communication",
    "Logs/KickCenter",
    "Logs/MessagingCenter",
};

// Empty folders travel in the template with a placeholder that is no part of the program folder.
const QString kPlaceholder = QStringLiteral(".keep");

QString slashes(const QString& path) {
    return QString(path).replace(u'\\', u'/');
}

bool holdsPreferences(const QString& dir) {
    return QFileInfo(QDir(dir).filePath(QStringLiteral("Preferences.ini"))).isFile();
}

// Copies what the folder lacks; a file already there, even one the user changed, stays.
void copyMissing(const QString& templateDir, const QString& root) {
    // Absolute, or relativeFilePath would hand back each entry's own relative path, and the copy
    // would land beside the folder instead of in it.
    const QDir from(QFileInfo(templateDir).absoluteFilePath());
    QDirIterator it(from.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString target = QDir(root).filePath(from.relativeFilePath(entry.filePath()));
        if (entry.isDir()) {
            QDir().mkpath(target);
        } else if (entry.fileName() != kPlaceholder && !QFileInfo::exists(target)) {
            QDir().mkpath(QFileInfo(target).path());
            // An installed template may be read-only; the user's copy must take settings.
            if (QFile::copy(entry.filePath(), target))
                QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
        }
    }
}

void seed(const QString& root, const QString& templateDir) {
    for (const char* folder : kShippedFolders)
        QDir(root).mkpath(QString::fromLatin1(folder));
    if (!templateDir.isEmpty() && QFileInfo(templateDir).isDir())
        copyMissing(templateDir, root);
    if (!holdsPreferences(root)) {
        WriteINI(QDir(root).filePath(QStringLiteral("Preferences.ini")), QStringLiteral("Settings"),
                 QStringLiteral("FirstTimeStartup"), QStringLiteral("1"));
    }
}

QString dataHome() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules ask.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

ProgramFolder seeded(const QString& root, const QString& templateDir,
                     const std::function<void(const QString& root)>& withoutTemplate) {
    QDir().mkpath(root);
    if (!holdsPreferences(root)) {
        seed(root, templateDir);
        if (withoutTemplate && !QFileInfo(templateDir).isDir())
            withoutTemplate(root);
    }
    return ProgramFolder(root);
}

}  // namespace

ProgramFolder::ProgramFolder(QString root)
    : m_root(root.isEmpty() ? root : QDir::cleanPath(QDir(slashes(root)).absolutePath())) {}

QString ProgramFolder::path(const QString& relative) const {
    return QDir::cleanPath(m_root + u'/' + slashes(relative));
}

QString ProgramFolder::profilePreferences(const QString& currentProfile) const {
    // With no profile the doubled separator folds away: Profiles/Preferences.ini.
    return path(QStringLiteral("Profiles/") + currentProfile + QStringLiteral("/Preferences.ini"));
}

QString ProgramFolder::languageFile(const QString& language) const {
    return path(QStringLiteral("Lang/") + language + QStringLiteral(".ini"));
}

ProgramFolder ProgramFolder::locate(
    const QString& executableDir, const QString& templateDir,
    const std::function<void(const QString& root)>& withoutTemplate) {
    const QString home = qEnvironmentVariable("REZUV_HOME");
    if (!home.isEmpty())
        return seeded(slashes(home), templateDir, withoutTemplate);
    if (!executableDir.isEmpty() && holdsPreferences(executableDir))
        return ProgramFolder(executableDir);
    return seeded(dataHome() + QStringLiteral("/rez-uvelvane"), templateDir, withoutTemplate);
}

QString ProgramFolder::templateDir(const QString& executableDir, const QString& buildMark,
                                   const QString& installedDir) {
    const QDir exe(executableDir);
    QFile mark(exe.filePath(buildMark));
    if (!executableDir.isEmpty() && !buildMark.isEmpty() && mark.open(QIODevice::ReadOnly)) {
        const QString named = QString::fromUtf8(mark.readLine()).trimmed();
        if (!named.isEmpty())
            return QDir::cleanPath(exe.absoluteFilePath(named));
    }
    return QDir::cleanPath(exe.absoluteFilePath(installedDir));
}

QString HelperProgram(const QString& executableDir, const QString& installedDir,
                      const QString& name) {
    for (const QString& dir : {executableDir, installedDir}) {
        if (dir.isEmpty())
            continue;
        const QFileInfo program(QDir(dir).filePath(name));
        if (program.isFile() && program.isExecutable())
            return program.absoluteFilePath();
    }
    return QString();
}

}  // namespace platform
