#pragma once
// The plain-text search of the console search window, on the text alone: where the next
// occurrence at or after a position stands, optionally as a whole word.

#include <QChar>
#include <QStringView>

namespace core {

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

}  // namespace core
