#include "text_search.h"

#include "base/transport/line_store.h"
#include "platform/ansi.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace base {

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

namespace {

using ByteTable = std::array<unsigned char, 256>;

// The code page's characters: each byte's, folded, and the byte tables the search reads the text
// through, the same byte or the first byte whose character folds to the same character.
struct CodePage {
    std::array<char16_t, 256> character{};
    std::array<char16_t, 256> folded{};
    ByteTable same{};
    ByteTable fold{};
};

const CodePage& codePage() {
    static const CodePage page = [] {
        CodePage p;
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            const QChar character = platform::fromAnsi(QByteArrayView(&c, 1)).at(0);
            p.character[b] = character.unicode();
            p.folded[b] = character.toCaseFolded().unicode();
            p.same[b] = p.fold[b] = static_cast<unsigned char>(b);
            for (int first = 0; first < b; ++first) {
                if (p.folded[first] == p.folded[b]) {
                    p.fold[b] = static_cast<unsigned char>(first);
                    break;
                }
            }
        }
        return p;
    }();
    return page;
}

// what as the bytes the text is read as; none when a character of it is none of the code page's
// (without case: folds like none of them), so that it occurs nowhere.
std::optional<QByteArray> neededBytes(QStringView what, bool matchCase) {
    const CodePage& page = codePage();
    const std::array<char16_t, 256>& characters = matchCase ? page.character : page.folded;
    QByteArray needed(what.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < what.size(); ++i) {
        const char16_t wanted = matchCase ? what[i].unicode() : what[i].toCaseFolded().unicode();
        const auto at = std::find(characters.begin(), characters.end(), wanted);
        if (at == characters.end())
            return std::nullopt;
        const auto byte = std::size_t(at - characters.begin());
        needed[i] = static_cast<char>(matchCase ? page.same[byte] : page.fold[byte]);
    }
    return needed;
}

// Horspool's search of needed in text[from..) with the text's bytes read through table.
class Finder {
public:
    Finder(QByteArrayView needed, const ByteTable& table) : m_needed(needed), m_table(table) {
        const qsizetype n = needed.size();
        m_skip.fill(n);
        for (qsizetype i = 0; i + 1 < n; ++i)
            m_skip[static_cast<unsigned char>(needed[i])] = n - 1 - i;
    }

    qsizetype find(QByteArrayView text, qsizetype from) const {
        if (&m_table != &codePage().same)
            return findIn<true>(text, from);
#if defined(__SSE2__)
        return findExact(text, from);
#else
        return findIn<false>(text, from);
#endif
    }

private:
    template <bool kFold>
    qsizetype findIn(QByteArrayView text, qsizetype from) const {
        const auto* const hay = reinterpret_cast<const unsigned char*>(text.data());
        const auto* const need = reinterpret_cast<const unsigned char*>(m_needed.data());
        const qsizetype n = m_needed.size();
        const qsizetype size = text.size();
        if (n == 0)
            return from <= size ? from : -1;
        const unsigned char last = need[n - 1];
        const auto read = [this](unsigned char b) { return kFold ? m_table[b] : b; };
        for (qsizetype pos = from; pos + n <= size;) {
            const unsigned char probe = read(hay[pos + n - 1]);
            if (probe == last) {
                qsizetype i = 0;
                while (i + 1 < n && read(hay[pos + i]) == need[i])
                    ++i;
                if (i + 1 == n)
                    return pos;
            }
            pos += m_skip[probe];
        }
        return -1;
    }

#if defined(__SSE2__)
    // With case, sixteen places at a time: where the first and the last byte both match, the
    // bytes between are compared.
    qsizetype findExact(QByteArrayView text, qsizetype from) const {
        const char* const hay = text.data();
        const char* const need = m_needed.data();
        const qsizetype n = m_needed.size();
        const qsizetype size = text.size();
        if (n <= 1) {
            if (n == 0)
                return from <= size ? from : -1;
            const void* at =
                from < size ? std::memchr(hay + from, need[0], size_t(size - from)) : nullptr;
            return at ? static_cast<const char*>(at) - hay : -1;
        }
        const __m128i first = _mm_set1_epi8(need[0]);
        const __m128i last = _mm_set1_epi8(need[n - 1]);
        qsizetype pos = from;
        for (; pos + n - 1 + 16 <= size; pos += 16) {
            const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + pos));
            const __m128i ends =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + pos + n - 1));
            unsigned mask = unsigned(_mm_movemask_epi8(
                _mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, last))));
            while (mask != 0) {
                const int bit = __builtin_ctz(mask);
                if (std::memcmp(hay + pos + bit + 1, need + 1, size_t(n - 2)) == 0)
                    return pos + bit;
                mask &= mask - 1;
            }
        }
        for (; pos + n <= size; ++pos) {
            if (std::memcmp(hay + pos, need, size_t(n)) == 0)
                return pos;
        }
        return -1;
    }
#endif

    QByteArrayView m_needed;
    const ByteTable& m_table;
    std::array<qsizetype, 256> m_skip{};
};

bool isWordByte(char byte) {
    return !IsWordDelimiter(QChar(static_cast<unsigned char>(byte)));
}

}  // namespace

TextSearchResult SearchLineStore(const LineStore& store, qint64 start, QStringView what,
                                 bool matchCase, bool wholeWord) {
    using Outcome = TextSearchResult::Outcome;
    if (start < 0)
        return {Outcome::BadStart, -1};
    const qint64 first = store.firstPosition();
    const qint64 end = store.endPosition();
    const ByteTable& table = matchCase ? codePage().same : codePage().fold;
    const std::optional<QByteArray> needed = neededBytes(what, matchCase);
    if (!needed)
        return {Outcome::NotFound, -1};
    const qint64 size = needed->size();
    const Finder finder(*needed, table);
    const auto byteAt = [&store](qint64 position) { return store.bytesFrom(position).front(); };
    const auto whole = [&](qint64 at) {
        return (at == first || !isWordByte(byteAt(at - 1))) &&
               (at + size == end || !isWordByte(byteAt(at + size)));
    };
    bool seen = false;
    // A hit may run across the end of a piece only when what holds a line end: then the last
    // size - 1 bytes of a piece are searched again joined to the start of the next.
    QByteArray joined;
    qint64 position = first + start;
    while (position + size <= end) {
        const QByteArrayView piece = store.bytesFrom(position);
        qint64 at = -1;
        const qsizetype found = finder.find(piece, 0);
        if (found >= 0) {
            at = position + found;
        } else if (size > 1 && position + piece.size() < end) {
            const qsizetype back = std::min<qsizetype>(size - 1, piece.size());
            joined = piece.last(back).toByteArray();
            joined.append(store.bytesFrom(position + piece.size())
                              .first(std::min<qint64>(size - 1, end - position - piece.size())));
            const qsizetype across = finder.find(joined, 0);
            if (across >= 0 && across < back)
                at = position + piece.size() - back + across;
        }
        if (at < 0) {
            if (position + piece.size() >= end)
                break;
            position += piece.size();
            continue;
        }
        if (!wholeWord || whole(at))
            return {Outcome::Found, qsizetype(at - first)};
        seen = true;
        position = at + 1;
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

}  // namespace base
