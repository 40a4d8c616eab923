#pragma once
// The built-in English message texts and the language-file keys under which they are looked up.

#include "lang/lang_text.h"

namespace lang {

struct Text {
    const char* section;
    const char* key;
    const char* english;
};

// The text in the chosen language (LangText): the English one, or the language file's value.
QString Tr(const platform::ProgramFolder& folder, const Text& text);
// For a procedure that shows several texts: the language was read once for all of them.
QString Tr(const LangTexts& texts, const Text& text);

}  // namespace lang
