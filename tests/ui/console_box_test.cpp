// The console box over its line store: it follows the end once per pass of the event loop unless
// the admin scrolled up, keeps the admin's place while old lines go, and selects by character
// with the mouse and keys for Copy.
#include "ui/console_box.h"
#include "base/transport/console_buffer.h"
#include "core/main/console_view.h"
#include "platform/sim_clock.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The pixels in which two paintings of the same size differ, but for whole columns left out; a
// handful of them spelt out.
std::string differences(const QImage& a, const QImage& b, const std::vector<int>& skipped) {
    if (a.size() != b.size())
        return "sizes differ";
    std::string found;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y) || std::ranges::count(skipped, x) > 0)
                continue;
            if (++count <= 5)
                found += QStringLiteral("(%1,%2) %3 %4; ")
                             .arg(x)
                             .arg(y)
                             .arg(a.pixel(x, y), 8, 16)
                             .arg(b.pixel(x, y), 8, 16)
                             .toStdString();
        }
    }
    return count > 5 ? found + std::to_string(count) + " pixels in all" : found;
}

// The columns the selection shows in: those that hold a pixel of its colour alone.
std::vector<bool> highlighted(const QImage& image, const QColor& colour) {
    const QRgb highlight = colour.rgb();
    std::vector<bool> columns(std::size_t(image.width()));
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            columns[std::size_t(x)] = columns[std::size_t(x)] || image.pixel(x, y) == highlight;
    return columns;
}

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

    // The point of the viewport just after the start of a character of a line in sight (nearer
    // to its start than to its end, whatever the font), with the first line at the top. The
    // console's text is neither kerned nor shaped: in a font that joins "fi", it still stands
    // as two characters.
    QPoint pointOf(int column, int line = 0) const {
        QFont unshaped = box.font();
        unshaped.setKerning(false);
        unshaped.setStyleStrategy(QFont::PreferNoShaping);
        const QFontMetricsF advances(unshaped);
        const QFontMetrics metrics(box.font());
        const QString text = console.store().lineText(console.store().firstLine() + line);
        const qreal start = advances.horizontalAdvance(text.left(column));
        return {4 + qRound(start + advances.horizontalAdvance(text.mid(column, 1)) / 4),
                4 + metrics.lineSpacing() * line + metrics.lineSpacing() / 2};
    }

    QScrollBar& bar() { return *box.verticalScrollBar(); }

    // The box that follows the end shows the last line whole at the bottom and its top line
    // from its start, each line below the one before and within the width, and the page is
    // full: from one line higher, the last would not fit.
    void expectAFullLastPage() {
        ASSERT_TRUE(box.followsEnd());
        const base::LineStore& store = console.store();
        int below = 0;
        for (qint64 line = box.topLine(); line <= store.lastLine(); ++line) {
            const qint64 start = store.lineStart(line) - store.firstPosition();
            const qint64 size = store.lineBytes(line).size();
            const QRect first = box.characterRect(start);
            const QRect end = box.characterRect(start + std::max<qint64>(size - 1, 0));
            EXPECT_GE(first.top(), below) << "line " << line;
            EXPECT_LE(end.right(), box.viewport()->width()) << "line " << line;
            below = end.bottom() + 1;
        }
        const qint64 end = box.textLength();
        const QRect last = box.characterRect(end > 0 ? end - 1 : 0);
        const int bottom = box.viewport()->height();
        ASSERT_FALSE(last.isEmpty());
        EXPECT_LE(last.bottom(), bottom);
        const qint64 topStart = store.lineStart(box.topLine()) - store.firstPosition();
        EXPECT_GE(box.characterRect(topStart).top(), 0);
        ASSERT_GT(box.topLine(), store.firstLine());
        box.scrollToPosition(store.lineStart(box.topLine() - 1) - store.firstPosition());
        pass();
        EXPECT_TRUE(box.characterRect(end > 0 ? end - 1 : 0).isEmpty() ||
                    box.characterRect(end > 0 ? end - 1 : 0).bottom() > bottom);
        box.scrollToPosition(end);
        pass();
    }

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
// lines are (short, wrapping, with a tab, a character of no font, empty), the page is full.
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
        expectAFullLastPage();
    }
}

// A pass measures only the lines it added to the last page and keeps the measures of the rest;
// the last line, which grows, and a page at another width are measured again.
TEST_F(ConsoleBoxTest, TheLastPageStaysFullAsItsLastLineGrowsAndTheWidthChanges) {
    appendLines(0, 60);
    pass();
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"the last line grows to wrap",
         [&] { console.append(QStringLiteral(" grows").repeated(40)); }},
        {"a short line after it", [&] { appendLines(60, 1); }},
        {"it grows by a word", [&] { console.append(QStringLiteral(" more")); }},
        {"the box narrows: short lines wrap", [&] { box.resize(60, 200); }},
        {"and widens again", [&] { box.resize(400, 200); }},
        {"a dozen short lines", [&] { appendLines(61, 12); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        change.change();
        pass();
        expectAFullLastPage();
    }
}

// A line that fits in one row is drawn from the font's glyphs as it is; a line with a tab, one
// that wraps and one with a character the font does not draw are laid out. Whatever the font
// (the console's, or one that would kern "AV" and join "fi"), the characters they share stand
// in the same places, are hit at the same points and look the same, selected or not, in the
// colours the box was given: the same pixels but in a pixel an edge of the selection cuts, and
// the selection over the same columns.
TEST_F(ConsoleBoxTest, ALineDrawnAsItIsAndALaidOutOneAgreeCharacterForCharacter) {
    const QString shared = QStringLiteral("fi AV To 12:28960 \u00e9\u20ac ^7x");
    const QStringList lines = {
        shared,
        shared + QStringLiteral("\tafter a tab"),
        shared + QStringLiteral(" wraps") + QStringLiteral(" word").repeated(60),
        shared + QStringLiteral(" \u0081"),
    };
    QPalette colours = box.palette();
    colours.setColor(QPalette::Base, QColor(0, 0, 128));
    colours.setColor(QPalette::Text, Qt::white);
    colours.setColor(QPalette::Highlight, QColor(255, 200, 0));
    colours.setColor(QPalette::HighlightedText, QColor(128, 0, 0));
    box.setPalette(colours);
    const struct {
        const char* name;
        QFont font;
    } fonts[] = {{"the console's font", ui::CourierNew()}, {"the desktop's font", QFont()}};
    for (const auto& font : fonts) {
        SCOPED_TRACE(font.name);
        box.setFont(font.font);
        console.setText(lines.join(u'\n'));
        pass();
        const base::LineStore& store = console.store();
        const auto start = [&](int line) {
            return store.lineStart(store.firstLine() + line) - store.firstPosition();
        };
        const QRect plain = box.characterRect(start(0));
        ASSERT_FALSE(plain.isEmpty());
        const int right = box.characterRect(start(0) + shared.size()).left();
        // The shared characters' strip of a line as painted, the selection given.
        const auto strip = [&](int line, qint64 selected, qint64 length) {
            box.setSelection(start(line) + selected, length);
            const QRect first = box.characterRect(start(line));
            return box.viewport()->grab().toImage().copy(
                QRect(0, first.top(), right, first.height()));
        };
        const QImage unselected = strip(0, 0, 0);
        const QImage selected = strip(0, 3, 9);
        // Where the selection starts and ends: with an advance of a fraction of a pixel, inside
        // a pixel that holds the selection and a sliver of the next glyph. A laid-out line
        // paints its selected text again clipped to the selection, so there that sliver takes
        // the selected text's colour; a plain line paints each glyph once, in its own colour.
        const std::vector<int> edges = {box.characterRect(start(0) + 3).left(),
                                        box.characterRect(start(0) + 12).left()};
        EXPECT_TRUE(unselected.pixelColor(0, 0) == colours.color(QPalette::Base));
        EXPECT_TRUE(selected.pixelColor(box.characterRect(start(0) + 4).center().x(), 0) ==
                    colours.color(QPalette::Highlight));
        ASSERT_NE(unselected, selected);
        for (int line = 1; line < lines.size(); ++line) {
            SCOPED_TRACE(lines[line].toStdString().substr(0, 30));
            const int dy = box.characterRect(start(line)).top() - plain.top();
            // Up to the shared characters' end, where the lines go on differently.
            for (int column = 0; column <= shared.size(); ++column) {
                const QRect laid = box.characterRect(start(line) + column);
                const QRect drawn = box.characterRect(start(0) + column).translated(0, dy);
                EXPECT_EQ(laid.topLeft(), drawn.topLeft()) << "column " << column;
                if (column < shared.size()) {
                    EXPECT_EQ(laid.size(), drawn.size()) << "column " << column;
                }
            }
            for (int x = 0; x < right; ++x) {
                const QPoint point(x, plain.center().y());
                EXPECT_EQ(box.positionAtPoint(point + QPoint(0, dy)) - start(line),
                          box.positionAtPoint(point) - start(0))
                    << "x " << x;
            }
            EXPECT_EQ(differences(strip(line, 0, 0), unselected, {}), "");
            const QImage laidSelected = strip(line, 3, 9);
            EXPECT_EQ(differences(laidSelected, selected, edges), "");
            const QColor highlight = colours.color(QPalette::Highlight);
            EXPECT_EQ(highlighted(laidSelected, highlight), highlighted(selected, highlight));
            EXPECT_EQ(box.selectedText(), shared.mid(3, 9));
        }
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
