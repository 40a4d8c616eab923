#pragma once
// The program folder, where every settings file, language file, log and list lives.

#include <QString>

#include <functional>

namespace platform {

class ProgramFolder {
public:
    ProgramFolder() = default;
    explicit ProgramFolder(QString root);

    QString root() const { return m_root; }
    // An absolute path below the folder. A Windows-style relative path ("Logs\\Console") works.
    QString path(const QString& relative) const;

    QString preferences() const { return path(QStringLiteral("Preferences.ini")); }
    // Profiles/<profile>/Preferences.ini; with no profile, Profiles/Preferences.ini.
    QString profilePreferences(const QString& currentProfile) const;
    QString languageFile(const QString& language) const;

    // $REZUV_HOME when set; else executableDir when it holds a Preferences.ini (a portable
    // install); else ~/.local/share/rez-uvelvane, seeded from templateDir when it is new.
    // withoutTemplate is called with the folder when a new one is seeded and templateDir is no
    // folder: it then starts from the program's defaults alone.
    static ProgramFolder locate(
        const QString& executableDir, const QString& templateDir,
        const std::function<void(const QString& root)>& withoutTemplate = {});

    // The shipped folder a new program folder is seeded from. A program run from its build tree
    // has a mark beside it (the file buildMark, written by the build) naming the source tree's
    // folder; else it is installedDir, relative to the program's folder
    // (bin/../share/rez-uvelvane/data). Nothing else near the program counts: a folder that merely
    // happens to be called data is not a template.
    static QString templateDir(const QString& executableDir, const QString& buildMark,
                               const QString& installedDir);

private:
    QString m_root;
};

// A program that comes with this one (the chat monitor's UCON client): beside the executable
// (the build tree, a portable install), else in installedDir (the install's libexec folder);
// empty when neither holds it.
QString HelperProgram(const QString& executableDir, const QString& installedDir,
                      const QString& name);

}  // namespace platform
