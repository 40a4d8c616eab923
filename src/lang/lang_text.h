#pragma once
// LangText: one message text in the language the admin chose ([Settings] Lang): the built-in
// English text for "" or "English", else the language file's value (empty when it lacks it).

#include "platform/paths.h"

#include <QString>

namespace lang {

// The chosen language, read afresh from Preferences.ini.
QString CurrentLanguage(const platform::ProgramFolder& folder);
// True for the languages that mean the built-in texts: "" and exactly "English".
bool IsEnglish(const QString& language);

QString LangText(const platform::ProgramFolder& folder, const QString& section, const QString& key,
                 const QString& english);

// For a procedure that shows several texts: the language is read once, at construction.
class LangTexts {
public:
    explicit LangTexts(const platform::ProgramFolder& folder);
    QString text(const QString& section, const QString& key, const QString& english) const;
    // The same for a text of the program's own: English also when the file lacks the key.
    QString ownText(const QString& section, const QString& key, const QString& english) const;
    bool english() const { return m_english; }

private:
    platform::ProgramFolder m_folder;
    QString m_file;
    bool m_english = true;
};

}  // namespace lang
