// The console search read a window at a time, or in a line store's own bytes, finds what the
// search of the whole text finds: hits across the windows' and the store's pieces' edges, whole
// words judged by neighbours in the next piece, partial hits passed over, letters of the code
// page told apart or not by case as QString's search does.
#include "base/helpers/text_search.h"
#include "base/transport/line_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Holds two other ways of searching against SearchText, which is the reference for both outcome
// and position. The first reads the text through a callback in windows of several sizes; the
// second searches a LineStore directly. For the store, walk collects the hits one by one and
// expectSameHits repeats the comparison for the four settings of case and whole word. A failure
// therefore means that the two searches disagree, not which of them is right.
TEST(TextSearch, PiecesFindWhatTheWholeTextFinds) {
    struct Case {
        QString text;
        qint64 start;
        QString what;
        bool matchCase;
        bool wholeWord;
    } cases[] = {
        {"aaa", 0, "a", false, false},
        {"aaa", 2, "a", false, false},
        {"aaa", 3, "a", false, false},
        {"aaa", 9, "a", false, false},
        {"aaa", -1, "a", false, false},
        {"aaa", 3, "", false, false},
        {"status2 status", 0, "status", false, true},
        {"status restate", 0, "stat", false, true},
        {"status stat", 0, "stat", false, true},
        {"xstat stat", 1, "stat", false, true},
        {"map_restart map", 0, "map", false, true},
        {"the Status now", 0, "status", false, false},
        {"the Status now", 0, "status", true, false},
        {"a kick\nkicked\nkick", 2, "kick", false, true},
        {"abcabcabcX", 0, "abcX", false, false},
        {"statusstatus", 0, "status", false, true},
    };
    for (const Case& c : cases) {
        const base::TextSearchResult whole =
            base::SearchText(c.text, c.start, c.what, c.matchCase, c.wholeWord);
        // Windows of 1 to 5 characters put the edges inside the searched words, while 1000 takes
        // any of these texts in one piece.
        for (const qint64 window : {1, 2, 3, 5, 1000}) {
            SCOPED_TRACE(c.text.toStdString() + " / " + c.what.toStdString() + " window " +
                         std::to_string(window));
            const base::TextSearchResult pieces = base::SearchTextInPieces(
                [&](qint64 from, qint64 to) {
                    // A read may be longer than the window by the length of the word plus two
                    // characters, which leaves room for a hit that starts at the edge and a
                    // neighbour on either side. With window 1 and "stat" that is at most 7
                    // characters.
                    EXPECT_LE(to - from, window + c.what.size() + 2);
                    return c.text.mid(from, to - from);
                },
                c.text.size(), c.start, c.what, c.matchCase, c.wholeWord, window);
            EXPECT_EQ(pieces.outcome, whole.outcome);
            EXPECT_EQ(pieces.position, whole.position);
        }
    }
}

// Every hit, one after another, and the outcome after the last.
std::vector<base::TextSearchResult> walk(
    const std::function<base::TextSearchResult(qint64)>& search) {
    std::vector<base::TextSearchResult> hits;
    for (qint64 start = 0;;) {
        hits.push_back(search(start));
        // The closing outcome is stored before this check, so the lists also compare how the
        // search ended.
        if (hits.back().outcome != base::TextSearchResult::Outcome::Found)
            return hits;
        // Going on one character after the start of the hit, not after its end, also finds
        // overlapping hits: "aa" in "aaa" is found at 0 and at 1.
        start = hits.back().position + 1;
    }
}

void expectSameHits(const base::LineStore& store, const QString& what) {
    // The reference text is read back from the store, not taken from what was appended, so
    // positions on both sides count in the same text even where the store has dropped lines.
    const QString text = store.plainText();
    for (const bool matchCase : {false, true}) {
        for (const bool wholeWord : {false, true}) {
            SCOPED_TRACE(what.toStdString() + (matchCase ? " case" : "") +
                         (wholeWord ? " whole" : ""));
            const auto expected = walk([&](qint64 start) {
                return base::SearchText(text, start, what, matchCase, wholeWord);
            });
            const auto got = walk([&](qint64 start) {
                return base::SearchLineStore(store, start, what, matchCase, wholeWord);
            });
            // The loop below indexes expected by the size of got, so unequal lengths have to stop
            // here.
            ASSERT_EQ(got.size(), expected.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].outcome, expected[i].outcome) << i;
                EXPECT_EQ(got[i].position, expected[i].position) << i;
            }
        }
    }
}

TEST(TextSearch, TheLineStoreFindsWhatTheWholeTextFinds) {
    base::LineStore store;
    store.append(
        QStringLiteral("\u00c4rger \u00e4rger \u00c4RGER\r\n\u0152uvre \u0153uvre\r\n\u0178 \u00ff "
                       "Stra\u00dfe STRASSE \u00b5 \u039c\r\n\u0160a\u0161 \u20ac Kick kick_ "
                       "kick2\nmap_restart map"));
    // Several of these have unusual case partners: U+00FF pairs with U+0178, the micro sign with
    // the Greek mu, and the Kelvin sign U+212A with a plain k. U+0416 does not occur in the text
    // at all, and the last entry is an empty search.
    for (const QString& what :
         {QStringLiteral("\u00e4rger"), QStringLiteral("\u0153UVRE"), QStringLiteral("\u00ff"),
          QStringLiteral("\u00df"), QStringLiteral("\u00b5"), QStringLiteral("\u03bc"),
          QStringLiteral("\u0161A\u0160"), QStringLiteral("\u20ac"), QStringLiteral("kick"),
          QStringLiteral("map"), QStringLiteral("e\nmap"), QStringLiteral("\u212a"),
          QStringLiteral("\u0416"), QString()})
        expectSameHits(store, what);
    EXPECT_EQ(base::SearchLineStore(store, -1, u"a", false, false).outcome,
              base::TextSearchResult::Outcome::BadStart);
}

TEST(TextSearch, TheLineStoreFindsHitsAcrossItsPiecesAndAfterItsBoundDroppedLines) {
    // Several pieces of the store's memory, the first lines gone past its bound.
    base::LineStore store(0, 300'000);
    // The loop appends 488,890 characters in all, well above the bound of 300,000 given to the
    // store.
    for (int i = 0; i < 20'000; ++i)
        store.append(QStringLiteral("%1 Kick stat\r\nstatus\r\n").arg(i));
    // Without dropped lines the comparison below would not cover positions that count from a later
    // first line.
    ASSERT_GT(store.droppedLines(), 0);
    for (const char* what : {"kick", "stat", "stat\nstatus", "s\r", "\nst", "19999 kick"})
        expectSameHits(store, QLatin1String(what));
}

}  // namespace
