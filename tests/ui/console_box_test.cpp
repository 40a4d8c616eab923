// The console box over its line store: it follows the end once per pass of the event loop unless
// the admin scrolled up, keeps the admin's place while old lines go, and selects by character
// with the mouse and keys for Copy.
#include "ui/console_box.h"
#include "base/transport/console_buffer.h"
#include "core/main/console_view.h"
#include "platform/sim_clock.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <vector>

namespace {

class ConsoleBoxTest : public ::testing::Test {
protected:
    explicit ConsoleBoxTest(base::ConsoleBuffer::Bounds bounds = {}) : console(bounds) {
        core::BindConsoleView(console, &box);
        box.resize(400, 200);
        box.show();
        pass();
    }

    static void pass() { QCoreApplication::processEvents(); }

    void appendLines(int from, int count) {
        for (int i = from; i < from + count; ++i)
            console.append(QStringLiteral("\r\nline %1").arg(i));
    }

    // The point of the viewport just after the start of a character of a line in sight, with
    // the first line at the top.
    QPoint pointOf(int column, int line = 0) const {
        const QFontMetrics metrics(box.font());
        const QString text = console.store().lineText(console.store().firstLine() + line);
        return {4 + metrics.horizontalAdvance(text.left(column)) + 1,
                4 + metrics.lineSpacing() * line + metrics.lineSpacing() / 2};
    }

    QScrollBar& bar() { return *box.verticalScrollBar(); }

    base::ConsoleBuffer console;
    ui::ConsoleBox box;
};

TEST_F(ConsoleBoxTest, FollowsTheEndOncePerPass) {
    QSignalSpy moved(&bar(), &QScrollBar::valueChanged);
    appendLines(0, 500);
    // The text is there at once; the scroll waits for the end of the pass.
    EXPECT_EQ(box.textLength(), console.plainText().size());
    EXPECT_EQ(moved.count(), 0);
    pass();
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(bar().value(), bar().maximum());
    EXPECT_GT(box.topLine(), 400);
    EXPECT_TRUE(box.followsEnd());
}

TEST_F(ConsoleBoxTest, WithAClockAFloodIsShownOnceAnInterval) {
    platform::SimClock clock;
    box.setClock(&clock);
    QSignalSpy moved(&bar(), &QScrollBar::valueChanged);
    appendLines(0, 100);
    clock.advance(0);
    EXPECT_EQ(moved.count(), 1);
    // One pass after another within the interval: the text grows, the box waits.
    for (int ms = 1; ms < ui::ConsoleBox::kShowEveryMs; ++ms) {
        appendLines(100 + ms, 1);
        clock.advance(1);
    }
    EXPECT_EQ(moved.count(), 1);
    EXPECT_LT(bar().value(), int(console.store().lineCount()) - 20);
    clock.advance(1);
    EXPECT_EQ(moved.count(), 2);
    EXPECT_EQ(bar().value(), bar().maximum());
    EXPECT_EQ(box.topLine(), console.store().lastLine() - bar().pageStep());
}

TEST_F(ConsoleBoxTest, AFloodThatKeepsComingIsShownLessOftenALineAfterAQuietSpellAtOnce) {
    platform::SimClock clock;
    box.setClock(&clock);
    std::vector<std::int64_t> shownAt;
    QObject::connect(&bar(), &QScrollBar::valueChanged, &box,
                     [&] { shownAt.push_back(clock.nowMs()); });
    appendLines(0, 100);
    clock.advance(0);
    // A line every millisecond for half a second, then quiet, then one line.
    for (int ms = 1; ms <= 500; ++ms) {
        appendLines(100 + ms, 1);
        clock.advance(1);
    }
    clock.advance(200);
    appendLines(1000, 1);
    clock.advance(0);
    // The first wait is the usual one; from then on a show every kShowUnderFloodMs.
    const std::vector<std::int64_t> expected = {0, 40, 140, 240, 340, 440, 540, 700};
    EXPECT_EQ(shownAt, expected);
    EXPECT_EQ(bar().value(), bar().maximum());
    EXPECT_EQ(box.topLine(), console.store().lastLine() - bar().pageStep());
}

TEST_F(ConsoleBoxTest, TheScrollBarPaintsAgainOnlyWhenItLooksDifferent) {
    int paints = 0;
    struct PaintCounter : QObject {
        int* count;
        explicit PaintCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            *count += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter(&paints);
    bar().installEventFilter(&counter);
    // A show and its paint take a pass each.
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            pass();
    };
    const auto paintedAfter = [&](const std::function<void()>& change) {
        settle();
        paints = 0;
        change();
        settle();
        return paints > 0;
    };
    // A few lines more in a short console: the slider shrinks.
    appendLines(0, 20);
    EXPECT_TRUE(paintedAfter([&] { appendLines(20, 20); }));
    // Past a few hundred lines it stands at the bottom at its least length.
    appendLines(40, 5000);
    EXPECT_FALSE(paintedAfter([&] { appendLines(5040, 100); }));
    EXPECT_EQ(bar().value(), bar().maximum());
    // Scrolled up, and back down to the end.
    EXPECT_TRUE(paintedAfter([&] { bar().setValue(bar().maximum() / 2); }));
    EXPECT_TRUE(paintedAfter([&] { bar().setValue(bar().maximum()); }));
}

// The last page is found without laying out the lines that surely take one row: whatever the
// lines are (short, wrapping, with a tab, a character of no font, empty), the box that follows
// the end shows the last line whole at the bottom and its top line from its start, and the page
// is full.
TEST_F(ConsoleBoxTest, TheLastPageHoldsTheLastLinesWhateverTheyAre) {
    const QString wrapping = QStringLiteral("long ").repeated(40);
    struct Case {
        const char* name;
        QStringList lines;
    } cases[] = {
        {"short lines", {QStringLiteral("short line")}},
        {"wrapping lines", {wrapping}},
        {"short and wrapping", {QStringLiteral("short"), wrapping, QStringLiteral("x")}},
        {"tabs and empty lines", {QStringLiteral("a\tb\tc"), QString(), QStringLiteral("end")}},
        {"characters beyond the font", {QStringLiteral("\u20ac \u2603 \U0001F600 x")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        console.clear();
        for (int i = 0; i < 60; ++i)
            console.append(QStringLiteral("\r\n") + c.lines[i % c.lines.size()]);
        pass();
        ASSERT_TRUE(box.followsEnd());
        const qint64 end = box.textLength();
        const QRect last = box.characterRect(end > 0 ? end - 1 : 0);
        const int bottom = box.viewport()->height();
        ASSERT_FALSE(last.isEmpty());
        EXPECT_LE(last.bottom(), bottom);
        const base::LineStore& store = console.store();
        const qint64 topStart = store.lineStart(box.topLine()) - store.firstPosition();
        EXPECT_GE(box.characterRect(topStart).top(), 0);
        // Shown from one line higher, the last line would no longer fit.
        ASSERT_GT(box.topLine(), store.firstLine());
        box.scrollToPosition(store.lineStart(box.topLine() - 1) - store.firstPosition());
        pass();
        EXPECT_TRUE(box.characterRect(end > 0 ? end - 1 : 0).isEmpty() ||
                    box.characterRect(end > 0 ? end - 1 : 0).bottom() > bottom);
        box.scrollToPosition(end);
        pass();
    }
}

TEST_F(ConsoleBoxTest, ScrolledUpKeepsItsPlace) {
    appendLines(0, 300);
    pass();
    bar().setValue(100);
    EXPECT_FALSE(box.followsEnd());
    const qint64 top = box.topLine();
    appendLines(300, 100);
    pass();
    EXPECT_EQ(box.topLine(), top);
    EXPECT_EQ(bar().value(), 100);
    // Back at the bottom it follows again.
    bar().setValue(bar().maximum());
    appendLines(400, 10);
    pass();
    EXPECT_TRUE(box.followsEnd());
    EXPECT_EQ(bar().value(), bar().maximum());
}

class BoundedConsoleBoxTest : public ConsoleBoxTest {
protected:
    BoundedConsoleBoxTest() : ConsoleBoxTest({0, 200, 0}) {}
};

TEST_F(BoundedConsoleBoxTest, ThePlaceStaysWhileOldLinesGo) {
    appendLines(0, 150);
    pass();
    bar().setValue(120);
    const qint64 top = box.topLine();
    // 100 lines drop at the front: the line at the top stays, its scroll value falls.
    appendLines(150, 150);
    pass();
    EXPECT_EQ(box.topLine(), top);
    EXPECT_EQ(bar().value(), top - console.store().firstLine());
    // Once the line at the top is gone too, the top is the oldest line kept.
    appendLines(300, 300);
    pass();
    EXPECT_EQ(box.topLine(), console.store().firstLine());
    EXPECT_EQ(bar().value(), 0);
}

TEST_F(ConsoleBoxTest, SelectsByCharacterAndCopies) {
    console.setText(QStringLiteral("first line\nsecond line\nthird"));
    pass();
    QWidget* view = box.viewport();
    struct Case {
        const char* name;
        std::function<void()> act;
        QString selected;
    } cases[] = {
        {"a drag within a line",
         [&] {
             QTest::mousePress(view, Qt::LeftButton, {}, pointOf(2));
             QTest::mouseMove(view, pointOf(7));
             QTest::mouseRelease(view, Qt::LeftButton, {}, pointOf(7));
         },
         "rst l"},
        {"a drag over a line end",
         [&] {
             QTest::mousePress(view, Qt::LeftButton, {}, pointOf(6));
             QTest::mouseMove(view, pointOf(6, 1));
             QTest::mouseRelease(view, Qt::LeftButton, {}, pointOf(6, 1));
         },
         "line\nsecond"},
        {"shift-click extends from the anchor",
         [&] {
             QTest::mouseClick(view, Qt::LeftButton, {}, pointOf(1, 1));
             QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, pointOf(3, 2));
         },
         "econd line\nthi"},
        {"a double-click takes the word",
         [&] { QTest::mouseDClick(view, Qt::LeftButton, {}, pointOf(8, 1)); }, "line"},
        {"Ctrl+A takes everything", [&] { QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier); },
         "first line\nsecond line\nthird"},
        {"a click alone selects nothing",
         [&] { QTest::mouseClick(view, Qt::LeftButton, {}, pointOf(3)); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.clearSelection();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        c.act();
        EXPECT_EQ(box.selectedText(), c.selected);
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), c.selected.isEmpty() ? "before" : c.selected);
    }
}

TEST_F(ConsoleBoxTest, ASelectionScrollsIntoSightAndAnAppendEndsIt) {
    appendLines(0, 300);
    pass();
    const qint64 line = console.store().firstLine() + 10;
    box.setSelection(console.store().lineStart(line) - console.store().firstPosition(), 4);
    EXPECT_EQ(box.selectedText(), "line");
    EXPECT_EQ(box.topLine(), line);
    EXPECT_FALSE(box.followsEnd());
    // As in a text box, text coming in ends the selection; the place stays.
    appendLines(300, 1);
    pass();
    EXPECT_FALSE(box.hasSelection());
    EXPECT_EQ(box.topLine(), line);
}

}  // namespace
