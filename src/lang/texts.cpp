/*
 * Resolves a Text through LangTexts; the section's own flag decides whether a missing key gives
 * the English text or an empty one.
 */
#include "texts.h"

namespace lang {

QString Tr(const platform::ProgramFolder& folder, const Text& text) {
    return Tr(LangTexts(folder), text);
}

QString Tr(const LangTexts& texts, const Text& text) {
    const QString section = QString::fromUtf8(text.section.name);
    const QString key = QString::fromUtf8(text.key);
    const QString english = QString::fromUtf8(text.english);
    return text.section.own ? texts.ownText(section, key, english)
                            : texts.text(section, key, english);
}

}  // namespace lang
