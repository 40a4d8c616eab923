#pragma once
// The program folder, where every settings file, language file, log and list lives.

#include <QString>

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
    static ProgramFolder locate(const QString& executableDir, const QString& templateDir);

    // The shipped folder to seed from: the build tree's data folder beside the program's build
    // folder (build/src/app/<program> and build/data), else the installed one.
    static QString defaultTemplateDir(const QString& executableDir, const QString& installedDir);

private:
    QString m_root;
};

// A program that comes with this one (the chat monitor's UCON client): beside the executable
// (the build tree, a portable install), else in installedDir (the install's libexec folder);
// empty when neither holds it.
QString HelperProgram(const QString& executableDir, const QString& installedDir,
                      const QString& name);

}  // namespace platform
