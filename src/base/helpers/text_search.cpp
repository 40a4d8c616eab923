#include "text_search.h"

namespace core {

bool IsWordDelimiter(QChar character) {
    const char16_t c = character.unicode();
    // Every character outside ASCII is a delimiter: the code page puts it above 127, or has no
    // place for it at all.
    return !((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_');
}

namespace {

bool isWholeWord(QStringView text, qsizetype position, qsizetype length) {
    if (position > 0 && !IsWordDelimiter(text.at(position - 1)))
        return false;
    const qsizetype end = position + length;
    return end >= text.size() || IsWordDelimiter(text.at(end));
}

}  // namespace

TextSearchResult SearchText(QStringView text, qsizetype start, QStringView what, bool matchCase,
                            bool wholeWord) {
    using Outcome = TextSearchResult::Outcome;
    // QStringView::indexOf counts a negative start from the end; here it is no position at all.
    if (start < 0)
        return {Outcome::BadStart, -1};
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    bool seen = false;
    qsizetype from = start;
    while (from <= text.size()) {
        const qsizetype position = text.indexOf(what, from, cs);
        if (position < 0)
            break;
        if (!wholeWord || isWholeWord(text, position, what.size()))
            return {Outcome::Found, position};
        seen = true;
        from = position + 1;
    }
    return {seen ? Outcome::NoWholeWord : Outcome::NotFound, -1};
}

}  // namespace core
