// How reply datagrams and other text join in a console box.
#include "base/transport/console_buffer.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Feeds text to base::ConsoleBuffer through append, appendReply, setText and clear, then compares
// its text, its store's drop count and what its two handlers were told. A reply starts on a new
// row unless the text just before it is a reply cut mid-row, in which case the two join. A row
// limit breaks long rows and a line bound drops the oldest. Each buffer is built anew, so no open
// row carries over between cases.
TEST(ConsoleBuffer, ReplyDatagramsJoin) {
    struct Step {
        bool reply;  // appendReply, else append
        QString piece;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        QString text;
    } cases[] = {
        {"each datagram after its own CR LF",
         {{true, "one\r\n"}, {true, "two\r\n"}},
         "\r\none\r\n\r\ntwo\r\n"},
        {"a row cut mid-line is joined whole",
         {{true, "row 1\r\nro"}, {true, "w 2\r\nrow 3"}, {true, " end\r\n"}},
         "\r\nrow 1\r\nrow 2\r\nrow 3 end\r\n"},
        {"an echo in between starts a fresh row",
         {{true, "cut"}, {false, "[echo]"}, {true, "next\r\n"}},
         "\r\ncut[echo]\r\nnext\r\n"},
        {"an empty datagram ends no row", {{true, ""}, {true, "x"}}, "\r\n\r\nx"},
        {"text appended first", {{false, "echo"}, {true, "r\r\n"}}, "echo\r\nr\r\n"},
    };
    for (const Case& c : cases) {
        base::ConsoleBuffer buffer;
        for (const Step& step : c.steps) {
            if (step.reply)
                buffer.appendReply(step.piece);
            else
                buffer.append(step.piece);
        }
        EXPECT_EQ(buffer.text(), c.text) << c.name;
    }
}

TEST(ConsoleBuffer, RowsBrokenAtTheRowLimit) {
    struct Case {
        const char* name;
        QStringList replies;
        QString text;
    } cases[] = {
        {"a row at the limit stays whole", {"abcd\r\n"}, "\r\nabcd\r\n"},
        {"a longer row goes on in the next", {"abcdefghij\r\n"}, "\r\nabcd\r\nefgh\r\nij\r\n"},
        {"counted across datagrams", {"ab", "cdef", "gh"}, "\r\nabcd\r\nefgh"},
        {"each row counted alone", {"abc\r\nabc\r\n"}, "\r\nabc\r\nabc\r\n"},
        {"a new datagram's row starts at 0", {"abc\r\n", "abcd"}, "\r\nabc\r\n\r\nabcd"},
    };
    for (const Case& c : cases) {
        // With 4 characters to a row, ab, cdef and gh give abcd and efgh: the count runs on across
        // pieces, and a break goes in only when a fifth character comes, so none follows efgh.
        base::ConsoleBuffer buffer(4);
        QString appended;
        buffer.setOnAppend([&](QByteArrayView piece) { appended += QLatin1String(piece); });
        for (const QString& reply : c.replies)
            buffer.appendReply(reply);
        EXPECT_EQ(buffer.text(), c.text) << c.name;
        // The view is told exactly what the text gained.
        EXPECT_EQ(appended, c.text) << c.name;
    }
}

TEST(ConsoleBuffer, BoundedTheOldestRowsGo) {
    // Rows of 4 characters, 3 rows kept. The open thr takes one e and becomes thre, then e an, d
    // mo and re follow; with the leading empty row, one and two that makes seven rows, so 4 go.
    base::ConsoleBuffer buffer(base::ConsoleBuffer::Bounds{4, 3, 0});
    buffer.appendReply(QStringLiteral("one\r\ntwo\r\nthr"));
    buffer.appendReply(QStringLiteral("ee and more"));
    // The cut row still joins, and its pieces past the row limit count as rows.
    EXPECT_EQ(buffer.text(), "e an\r\nd mo\r\nre");
    EXPECT_EQ(buffer.store().droppedLines(), 4);
}

TEST(ConsoleBuffer, ClearingEndsAnOpenRow) {
    base::ConsoleBuffer buffer;
    buffer.appendReply(QStringLiteral("cut"));
    // Without the clear, fresh would join cut in its open row.
    buffer.clear();
    buffer.appendReply(QStringLiteral("fresh\r\n"));
    // A query that empties the buffer reads its reply from a leading CR LF.
    EXPECT_EQ(buffer.text(), "\r\nfresh\r\n");
}

TEST(ConsoleBuffer, HandlersSeeEveryChange) {
    base::ConsoleBuffer buffer;
    QStringList appended;
    QStringList resets;
    buffer.setOnAppend([&](QByteArrayView piece) { appended << QLatin1String(piece); });
    buffer.setOnReset([&](const QString& text) { resets << text; });

    buffer.append(QStringLiteral("a"));
    buffer.appendReply(QStringLiteral("b"));
    buffer.appendReply(QStringLiteral("c\r\n"));
    buffer.setText(QStringLiteral("new"));
    buffer.clear();

    // The break before b is part of the piece reported; c joins b's open row and brings none.
    // setText and clear reach the reset handler alone.
    EXPECT_EQ(appended, QStringList({"a", "\r\nb", "c\r\n"}));
    EXPECT_EQ(resets, QStringList({"new", ""}));
    EXPECT_TRUE(buffer.isEmpty());
}

}  // namespace
