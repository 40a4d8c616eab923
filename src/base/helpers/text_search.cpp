#include "text_search.h"

#include <algorithm>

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

TextSearchResult SearchTextInPieces(const TextPiece& piece, qint64 length, qint64 start,
                                    QStringView what, bool matchCase, bool wholeWord,
                                    qint64 window) {
    using Outcome = TextSearchResult::Outcome;
    if (start < 0)
        return {Outcome::BadStart, -1};
    const qint64 size = what.size();
    bool seen = false;
    qint64 position = start;
    while (position + size <= length) {
        // One character before, so that a hit at the piece's start is judged by its neighbour.
        const qint64 from = std::max<qint64>(0, position - 1);
        const qint64 to = std::min(length, position + std::max<qint64>(window, 1) + size + 1);
        const TextSearchResult found =
            SearchText(piece(from, to), position - from, what, matchCase, wholeWord);
        if (found.outcome == Outcome::Found) {
            const qint64 at = from + found.position;
            // A hit that ends the piece but not the text lacks its next character: the next
            // piece, which starts with it, judges it again.
            if (!wholeWord || at + size < to || to == length)
                return {Outcome::Found, qsizetype(at)};
            position = at;
            continue;
        }
        // Hits judged partial were partial: each had both neighbours in the piece.
        seen = seen || found.outcome == Outcome::NoWholeWord;
        if (to == length)
            break;
        position = to - size + 1;
    }
    return {seen ? Outcome::NoWholeWord : Outcome::NotFound, -1};
}

}  // namespace core
