// FindInTextBox and IsWordDelimiter: what is found and selected, what the search returns for
// going on, and the boxes it shows.
#include "support/sim_world.h"

#include "base/helpers/text_search.h"
#include "base/transport/console_buffer.h"
#include "core/main/console_view.h"
#include "ui/console_box.h"
#include "ui/find_in_text_box.h"

#include <gtest/gtest.h>

namespace {

// A console box showing the text.
struct Shown {
    explicit Shown(const QString& text) {
        // Both members exist by the time this body runs. The text goes to the console, not to the
        // box, so the box shows it only through the view bound here.
        core::BindConsoleView(console, &box);
        console.setText(text);
    }
    // Declared before the box, so it is destroyed after it: the box never outlives the console it
    // is bound to.
    base::ConsoleBuffer console;
    ui::ConsoleBox box;
};

TEST(ConsoleFind, WordDelimiters) {
    // The first, a middle and the last letter of each range, so that a bound off by one shows up.
    for (const char16_t c : {u'A', u'M', u'Z', u'a', u'm', u'z', u'_'})
        EXPECT_FALSE(base::IsWordDelimiter(QChar(c))) << char(c);
    // Neighbours of the letter ranges, digits, blanks and letters outside A to Z part words.
    for (const char16_t c : {u'@', u'[', u'`', u'{', u'^', u'0', u'9', u' ', u'\t', u'\r', u'\n',
                             u'-', u'"', u'\u00e9', u'\u00c4', u'\u20ac', u'\u0416'})
        EXPECT_TRUE(base::IsWordDelimiter(QChar(c))) << int(c);
}

TEST(ConsoleFind, FindsSelectsAndReturnsThePlaceToGoOn) {
    // A box appears in two cases. NoResults comes when a whole word was asked for and the text
    // holds it only inside longer words, as "stat" in "status restate"; Error comes for a negative
    // start. A plain miss, such as "kick" in "status", stays silent, and all three return 0.
    enum class Box { None, NoResults, Error };
    struct Row {
        const char* name;
        QString text;
        // Counted from zero: in "aaa" a start of 1 selects the character at 1.
        qint64 start;
        QString what;
        bool matchCase;
        bool wholeWord;
        // The hit's start plus its length plus one, or 0 where nothing is found. "status" at 4 in
        // "now status" gives 4 + 6 + 1 = 11, and "stat" at 7 gives 12. Because 0 means no hit, a
        // caller can use the result both as the next start and as the end of its loop.
        qint64 result;
        qint64 selectionStart;  // -1: nothing selected
        Box box;
    };
    // The blank stands at 40000 and the needle at 40001, beyond the range of a signed 16-bit
    // offset. The blank before it and the end of the text after it make it a whole word.
    const QString longText = QString(40000, u'x') + QStringLiteral(" needle");
    const Row rows[] = {
        {"first a", "aaa", 0, "a", false, false, 2, 0, Box::None},
        {"second a", "aaa", 1, "a", false, false, 3, 1, Box::None},
        {"past the last", "aaa", 3, "a", false, false, 0, -1, Box::None},
        {"start past the end", "aaa", 10, "a", false, false, 0, -1, Box::None},
        {"not there", "status", 0, "kick", false, false, 0, -1, Box::None},
        {"digit is a delimiter", "status2", 0, "status", false, true, 7, 0, Box::None},
        {"whole word at the start", "status now", 0, "status", false, true, 7, 0, Box::None},
        {"whole word at the end", "now status", 0, "status", false, true, 11, 4, Box::None},
        {"whole word after a partial hit", "status stat", 0, "stat", false, true, 12, 7, Box::None},
        {"only partial hits", "status restate", 0, "stat", false, true, 0, -1, Box::NoResults},
        {"partial hit without whole word", "status", 0, "stat", false, false, 5, 0, Box::None},
        {"any case", "the status", 0, "Status", false, false, 11, 4, Box::None},
        {"match case", "the status", 0, "Status", true, false, 0, -1, Box::None},
        {"match case finds the capital", "status Status", 0, "Status", true, false, 14, 7,
         Box::None},
        {"past 40000 characters", longText, 39000, "needle", false, true, 40008, 40001, Box::None},
        {"negative start", "aaa", -1, "a", false, false, 0, -1, Box::Error},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new world for each row, so the boxes counted below are this row's alone.
        SimWorld world;
        Shown shown(row.text);
        ui::ConsoleBox& box = shown.box;

        const qint64 result = ui::FindInTextBox(&box, row.start, row.what, row.matchCase,
                                                row.wholeWord, world.services);

        EXPECT_EQ(result, row.result);
        if (row.selectionStart < 0) {
            EXPECT_FALSE(box.hasSelection());
        } else {
            EXPECT_EQ(box.selectionStart(), row.selectionStart);
            // Compared with the row's own text rather than with what was searched for, since the
            // case may differ: searching "the status" for "Status" selects "status".
            EXPECT_EQ(box.selectedText(), row.text.mid(row.selectionStart, row.what.size()));
        }
        switch (row.box) {
            case Box::None:
                EXPECT_TRUE(world.dialogs.shown().empty());
                break;
            case Box::NoResults:
                // The size is asserted, not just expected, because the lines below read the first
                // box; a failure here ends the whole test, later rows included.
                ASSERT_EQ(world.dialogs.shown().size(), 1u);
                EXPECT_EQ(world.dialogs.shown()[0].text,
                          "The text you are looking for can not be found.");
                EXPECT_EQ(world.dialogs.shown()[0].title, "No results");
                EXPECT_EQ(world.dialogs.shown()[0].icon, platform::MsgIcon::Critical);
                break;
            case Box::Error:
                ASSERT_EQ(world.dialogs.shown().size(), 1u);
                EXPECT_EQ(world.dialogs.shown()[0].text, "Unexpected error occured");
                EXPECT_EQ(world.dialogs.shown()[0].title, "Error");
                EXPECT_EQ(world.dialogs.shown()[0].icon, platform::MsgIcon::Critical);
                break;
        }
    }
}

TEST(ConsoleFind, SearchingOnFromEachResultVisitsEveryHit) {
    SimWorld world;
    Shown shown(QStringLiteral("kick one\nKICK two\nkicked three\nkick"));
    QList<int> starts;
    qint64 next = 0;
    // The starts passed are 0, 5, 14 and 36. The last lies past the 35 characters of the text, so
    // the search returns 0 and the loop ends.
    while ((next = ui::FindInTextBox(&shown.box, next, QStringLiteral("kick"), false, true,
                                     world.services)) != 0)
        starts << shown.box.selectionStart();
    // "kicked" is passed over; after the last hit there is no box.
    EXPECT_EQ(starts, QList<int>({0, 9, 31}));
    EXPECT_TRUE(world.dialogs.shown().empty());
}

}  // namespace
