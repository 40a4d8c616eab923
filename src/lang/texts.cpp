#include "texts.h"

namespace lang {

QString Tr(const platform::ProgramFolder& folder, const Text& text) {
    return Tr(LangTexts(folder), text);
}

QString Tr(const LangTexts& texts, const Text& text) {
    return texts.text(QString::fromUtf8(text.section), QString::fromUtf8(text.key),
                      QString::fromUtf8(text.english));
}

}  // namespace lang
