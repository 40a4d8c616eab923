#pragma once
// The plain-text search of the console search window, on the text alone: where the next
// occurrence at or after a position stands, optionally as a whole word.

#include <QChar>
#include <QString>
#include <QStringView>

#include <functional>

namespace base {

class LineStore;

// False only for A to Z, a to z and the underscore: digits, blanks, punctuation and letters
// outside A to Z all part words.
bool IsWordDelimiter(QChar character);

struct TextSearchResult {
    enum class Outcome {
        Found,
        NotFound,
        // Occurrences existed, but none stood as a whole word.
        NoWholeWord,
        // A start before the beginning of the text.
        BadStart,
    };
    Outcome outcome = Outcome::NotFound;
    // The 0-based position of the occurrence found.
    qsizetype position = -1;
};

// The first occurrence of what at or after start (0-based). With wholeWord, occurrences that
// are only part of a word are passed over for the next one.
TextSearchResult SearchText(QStringView text, qsizetype start, QStringView what, bool matchCase,
                            bool wholeWord);

// The same search over the kept text of a line store, positions counted from its first kept
// character, read in the store's own bytes where they lie: nothing is copied, and without case
// each byte the search looks at is folded through a table of the code page (the letters that
// Unicode's case folding makes one, as QString's search without case has them).
TextSearchResult SearchLineStore(const LineStore& store, qint64 start, QStringView what,
                                 bool matchCase, bool wholeWord);

// The same search over a long text read a piece at a time: piece(from, to) gives its characters
// from..to of length. Only about window characters are read at once, so a search of a console of
// a million lines copies a window of it, not the whole.
using TextPiece = std::function<QString(qint64 from, qint64 to)>;
inline constexpr qint64 kSearchWindow = qint64(1) << 20;
TextSearchResult SearchTextInPieces(const TextPiece& piece, qint64 length, qint64 start,
                                    QStringView what, bool matchCase, bool wholeWord,
                                    qint64 window = kSearchWindow);

}  // namespace base
