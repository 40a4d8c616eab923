/*
 * Picks between the built-in English text and the language file. A LangTexts settles the language
 * and the file's path when it is built, and its lookups then use that choice even if the
 * preference changes meanwhile.
 */
#include "lang_text.h"

#include "catalogue/prefs.h"
#include "platform/ini.h"

namespace lang {

bool IsEnglish(const QString& language) {
    // The match is exact: "english" in small letters counts as a language with a file of its own.
    return language.isEmpty() || language == QLatin1String("English");
}

QString CurrentLanguage(const platform::ProgramFolder& folder) {
    return catalogue::ReadGlobal(folder, catalogue::keys::Lang);
}

QString LangText(const platform::ProgramFolder& folder, const QString& section, const QString& key,
                 const QString& english) {
    return LangTexts(folder).text(section, key, english);
}

LangTexts::LangTexts(const platform::ProgramFolder& folder) : m_folder(folder) {
    const QString language = CurrentLanguage(folder);
    m_english = IsEnglish(language);
    // For English m_file stays empty; both lookups return before they would read it.
    if (!m_english)
        m_file = folder.languageFile(language);
}

QString LangTexts::text(const QString& section, const QString& key, const QString& english) const {
    if (m_english)
        return english;
    return platform::ReadINI(m_file, section, key);
}

QString LangTexts::ownText(const QString& section, const QString& key,
                           const QString& english) const {
    if (m_english)
        return english;
    // A key that is there, even with an empty value, is the translator's word.
    return platform::ReadINI(m_file, section, key, english);
}

}  // namespace lang
