// The console's layout without a box: the rows a line takes, where its columns stand and which
// is hit, the glyphs a plain line draws, and the last page, measured again only where the text or
// the width changed.
#include "ui/console_layout.h"
#include "base/transport/line_store.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QTextLine>

namespace {

class ConsoleLayoutTest : public ::testing::Test {
protected:
    ConsoleLayoutTest() {
        layout.setStore(&store);
        layout.setFont(ui::CourierNew());
        layout.setWidth(300);
        row = layout.glyphs().height;
    }

    // The store holds the lines given, and nothing else.
    void hold(const QStringList& lines) {
        store.clear();
        store.append(lines.join(u'\n'));
        layout.reset();
    }

    ui::ConsoleLayout::Placed placed(qint64 line) const { return layout.place(line, 0, 1).front(); }

    base::LineStore store;
    ui::ConsoleLayout layout;
    // The height of a line of one row: the font's line spacing, or its rows' height where that
    // is more.
    int row = 0;
};

// A line that fits in one row of the font's own glyphs is drawn as it is; every other line is
// laid out, and its rows stand as far apart as separate lines do, whatever gap between lines the
// font has.
TEST_F(ConsoleLayoutTest, ALineTakesTheRowsItNeeds) {
    const struct {
        const char* name;
        QString text;
        bool plain;
        int leastRows;
    } cases[] = {
        {"a short line", QStringLiteral("short line"), true, 1},
        {"an empty line", QString(), true, 1},
        {"a tab", QStringLiteral("a\tb"), false, 1},
        {"a character the font does not draw", QStringLiteral("x \u0081"), false, 1},
        {"a line that wraps", QStringLiteral("word ").repeated(30), false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hold({c.text});
        const auto place = placed(store.firstLine());
        EXPECT_EQ(layout.isPlain(store.firstLine()), c.plain);
        EXPECT_EQ(place.laid == nullptr, c.plain);
        if (c.plain) {
            EXPECT_EQ(place.height, row);
            continue;
        }
        const QTextLayout& laid = *place.laid->layout;
        const int rows = laid.lineCount();
        EXPECT_GE(rows, c.leastRows);
        for (int i = 1; i < rows; ++i)
            EXPECT_NEAR(laid.lineAt(i).y() - laid.lineAt(i - 1).y(), row, 1) << i;
        EXPECT_NEAR(place.height, rows * row, rows);
        EXPECT_GE(place.height, row);
    }
}

// A line far longer than a screenful (a log's may be megabytes), which the box shows from its
// top, is laid out only as far as a screenful of rows; as it grows, the layout stays the one made.
TEST_F(ConsoleLayoutTest, ALongLineIsLaidOutAsFarAsAScreenful) {
    hold({QString(400'000, u'x')});
    const auto place = placed(store.firstLine());
    ASSERT_NE(place.laid, nullptr);
    EXPECT_LT(place.laid->length, 100'000);
    const int rows = place.laid->layout->lineCount();
    EXPECT_GE(rows, ui::ConsoleLayout::kLaidRowsAtMost);
    EXPECT_LE(rows, 2 * ui::ConsoleLayout::kLaidRowsAtMost);
    EXPECT_NEAR(place.height, rows * row, rows);

    store.append(QString(100'000, u'y'));
    EXPECT_EQ(placed(store.firstLine()).laid, place.laid);
}

// A line drawn as it is and the same characters laid out (a tab after them) put every column in
// the same place, hit it at the same points, and a plain line's glyphs stand there too.
TEST_F(ConsoleLayoutTest, AColumnStandsWhereItIsHitAndDrawn) {
    const QString shared = QStringLiteral("fi AV To 12:28960 \u00e9\u20ac ^7x");
    hold({shared, shared + QStringLiteral("\tafter a tab")});
    const auto plain = placed(store.firstLine());
    const auto laid = placed(store.firstLine() + 1);
    ASSERT_EQ(plain.laid, nullptr);
    ASSERT_NE(laid.laid, nullptr);
    const ui::ConsoleLayout::PlainRun run = layout.plainRun(plain.line, 3, 12);
    qsizetype glyph = 0;
    for (qsizetype column = 0; column <= shared.size(); ++column) {
        SCOPED_TRACE(column);
        const QRectF at = layout.columnRect(plain, column);
        EXPECT_DOUBLE_EQ(layout.columnRect(laid, column).left(), at.left());
        EXPECT_GT(at.width(), 0);
        const QPointF inside(at.left() + at.width() / 4, at.center().y());
        EXPECT_EQ(layout.columnAt(plain, inside), column);
        // Past the shared characters the laid-out line goes on with its tab.
        if (column < shared.size()) {
            EXPECT_EQ(layout.columnAt(laid, inside), column);
        }
        if (column == 3) {
            EXPECT_EQ(run.split[0], glyph);
        }
        if (column == 12) {
            EXPECT_EQ(run.split[1], glyph);
        }
        if (column < shared.size() && shared[column] != u' ') {
            ASSERT_LT(glyph, run.positions.size());
            EXPECT_DOUBLE_EQ(run.positions[glyph++].x(), at.left());
        }
    }
    EXPECT_EQ(glyph, run.indexes.size());
    EXPECT_DOUBLE_EQ(run.edge[0], layout.columnRect(plain, 3).left());
    EXPECT_DOUBLE_EQ(run.edge[1], layout.columnRect(plain, 12).left());
    EXPECT_DOUBLE_EQ(run.width, layout.columnRect(plain, shared.size()).left());
    // Left of the line its first column, right of it its end.
    EXPECT_EQ(layout.columnAt(plain, {-5, 1}), 0);
    EXPECT_EQ(layout.columnAt(plain, {1000, 1}), shared.size());
    EXPECT_EQ(layout.columnAt(laid, {-5, 1}), 0);
}

// The last page holds the last lines that fit; a line laid out is kept until it grows or the
// width changes, and what the last page measured stays measured until then.
TEST_F(ConsoleLayoutTest, TheLastPageIsMeasuredAgainOnlyWhereSomethingChanged) {
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines.append(i % 3 == 0 ? QStringLiteral("tab\t%1").arg(i)
                                : QStringLiteral("line %1").arg(i));
    hold(lines);
    const qint64 last = store.lastLine();
    EXPECT_EQ(layout.lastTop(10 * row), last - 9);
    EXPECT_EQ(layout.lastTop(10 * row - 1), last - 8);
    EXPECT_EQ(layout.lastTop(0), last);
    const qint64 laidLine = last - 2;  // "tab\t27"
    const auto kept = placed(laidLine).laid;
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(placed(laidLine).laid, kept);
    // The last line grows to take three rows: the page loses two lines.
    store.append(QStringLiteral(" and more").repeated(13));
    const qint64 top = layout.lastTop(10 * row);
    EXPECT_EQ(layout.height(last), layout.place(last, 0, 1).front().height);
    EXPECT_GT(layout.height(last), 2 * row);
    EXPECT_LE(layout.height(last), 3 * row + 1);
    EXPECT_GE(top, last - 7);
    EXPECT_LE(top, last - 6);
    EXPECT_EQ(placed(laidLine).laid, kept);
    // At another width every line is laid out afresh.
    layout.setWidth(200);
    EXPECT_NE(placed(laidLine).laid, kept);
    EXPECT_EQ(layout.width(), 200);
}

}  // namespace
