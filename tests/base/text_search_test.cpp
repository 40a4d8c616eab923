// The console search read a window at a time finds what the search of the whole text finds,
// whatever the window: hits across the windows' edges, whole words judged by neighbours in the
// next window, partial hits passed over.
#include "base/helpers/text_search.h"

#include <gtest/gtest.h>

namespace {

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
        const core::TextSearchResult whole =
            core::SearchText(c.text, c.start, c.what, c.matchCase, c.wholeWord);
        for (const qint64 window : {1, 2, 3, 5, 1000}) {
            SCOPED_TRACE(c.text.toStdString() + " / " + c.what.toStdString() + " window " +
                         std::to_string(window));
            const core::TextSearchResult pieces = core::SearchTextInPieces(
                [&](qint64 from, qint64 to) {
                    EXPECT_LE(to - from, window + c.what.size() + 2);
                    return c.text.mid(from, to - from);
                },
                c.text.size(), c.start, c.what, c.matchCase, c.wholeWord, window);
            EXPECT_EQ(pieces.outcome, whole.outcome);
            EXPECT_EQ(pieces.position, whole.position);
        }
    }
}

}  // namespace
