// What assistive technology reads of the console box through Qt's accessibility interfaces: a
// read-only text with the store's lines, its pieces by character, word and line, the selection
// and the caret; and what it is told of new lines: one insertion a show however many appends
// came, the text gone on a clear, and nothing at all while no assistive technology listens.
#include "ui/console_box_accessible.h"
#include "base/transport/console_buffer.h"
#include "core/main/console_view.h"
#include "ui/console_box.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include <vector>

namespace {

struct Heard {
    QAccessible::Event type;
    int position;
    QString text;
};

std::vector<Heard>* g_heard = nullptr;

void hear(QAccessibleEvent* event) {
    if (!g_heard)
        return;
    switch (event->type()) {
        case QAccessible::TextInserted: {
            auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
            g_heard->push_back(
                {event->type(), inserted->changePosition(), inserted->textInserted()});
            break;
        }
        case QAccessible::TextRemoved: {
            auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
            g_heard->push_back({event->type(), removed->changePosition(), removed->textRemoved()});
            break;
        }
        case QAccessible::TextSelectionChanged: {
            auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
            g_heard->push_back(
                {event->type(), selection->selectionStart(),
                 QString::number(selection->selectionEnd() - selection->selectionStart())});
            break;
        }
        default:
            break;
    }
}

class ConsoleBoxAccessibleTest : public ::testing::Test {
protected:
    ConsoleBoxAccessibleTest() {
        core::BindConsoleView(console, &box);
        box.resize(400, 200);
        box.show();
        pass();
        g_heard = &heard;
    }
    ~ConsoleBoxAccessibleTest() override {
        ui::ConsoleBoxAccessible::setListenerForTests({});
        g_heard = nullptr;
    }

    static void pass() { QCoreApplication::processEvents(); }

    QAccessibleInterface* face() { return QAccessible::queryAccessibleInterface(&box); }
    QAccessibleTextInterface* text() { return face()->textInterface(); }

    base::ConsoleBuffer console;
    ui::ConsoleBox box;
    std::vector<Heard> heard;
};

TEST_F(ConsoleBoxAccessibleTest, AReadOnlyTextOfTheStoresLines) {
    console.append(QStringLiteral("----\r\nmap mp_crash\r\nStatus: ok"));
    pass();
    QAccessibleInterface* iface = face();
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_TRUE(iface->state().multiLine);
    ASSERT_NE(text(), nullptr);
    EXPECT_EQ(text()->characterCount(), int(console.plainText().size()));
    EXPECT_EQ(text()->text(5, 17), "map mp_crash");

    const struct {
        const char* name;
        int offset;
        QAccessible::TextBoundaryType type;
        int step;  // -1 before, 0 at, 1 after
        const char* text;
        int start;
    } pieces[] = {
        {"line at", 7, QAccessible::LineBoundary, 0, "map mp_crash\n", 5},
        {"line before", 7, QAccessible::LineBoundary, -1, "----\n", 0},
        {"line after", 7, QAccessible::LineBoundary, 1, "Status: ok", 18},
        {"the last line at the end", 28, QAccessible::LineBoundary, 0, "Status: ok", 18},
        {"word at", 10, QAccessible::WordBoundary, 0, "mp_crash", 9},
        {"word after", 5, QAccessible::WordBoundary, 1, " ", 8},
        {"character at", 9, QAccessible::CharBoundary, 0, "m", 9},
        {"character before", 9, QAccessible::CharBoundary, -1, " ", 8},
        {"no boundary", 3, QAccessible::NoBoundary, 0, "----\nmap mp_crash\nStatus: ok", 0},
    };
    for (const auto& piece : pieces) {
        int start = -2;
        int end = -2;
        const QString got =
            piece.step < 0   ? text()->textBeforeOffset(piece.offset, piece.type, &start, &end)
            : piece.step > 0 ? text()->textAfterOffset(piece.offset, piece.type, &start, &end)
                             : text()->textAtOffset(piece.offset, piece.type, &start, &end);
        EXPECT_EQ(got, QString::fromLatin1(piece.text)) << piece.name;
        EXPECT_EQ(start, piece.start) << piece.name;
        EXPECT_EQ(end, piece.start + int(got.size())) << piece.name;
    }
    int start = 0;
    int end = 0;
    EXPECT_TRUE(text()->textBeforeOffset(2, QAccessible::LineBoundary, &start, &end).isEmpty());
    EXPECT_EQ(start, -1);
    EXPECT_TRUE(text()->textAfterOffset(20, QAccessible::LineBoundary, &start, &end).isEmpty());
}

// A reader that asks for the whole text of a console at its bound of a million lines gets one
// bounded share from the offset asked, and the whole count, so it can read on; each kind of
// request that could span the text is cut alike.
TEST_F(ConsoleBoxAccessibleTest, AWholeTextRequestAtAMillionLinesAnswersOneBoundedShare) {
    QByteArray lines;
    for (int i = 0; i < base::kConsoleLineLimit; ++i)
        lines.append("\r\n").append(QByteArray::number(i));
    console.appendReplyAnsi(lines);
    pass();
    const qint64 whole = box.textLength();
    ASSERT_GT(whole, 4 * ui::ConsoleBoxAccessible::kAnswerLimit);
    EXPECT_EQ(text()->characterCount(), int(whole));

    const int limit = int(ui::ConsoleBoxAccessible::kAnswerLimit);
    const QString first = text()->text(0, -1);
    ASSERT_EQ(first.size(), limit);
    EXPECT_EQ(first, box.textMid(0, limit));
    const int from = int(whole) - 1000;
    EXPECT_EQ(text()->text(from, -1), box.textMid(from, whole)) << "the end, within the bound";
    EXPECT_EQ(text()->text(limit, 3 * limit), box.textMid(limit, 2 * limit)) << "read on";

    int start = -2;
    int end = -2;
    EXPECT_EQ(text()->textAtOffset(5, QAccessible::NoBoundary, &start, &end).size(), limit);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, limit);
}

TEST_F(ConsoleBoxAccessibleTest, TheSelectionAndTheCaretBothWays) {
    console.append(QStringLiteral("kick kick"));
    pass();
    EXPECT_EQ(text()->selectionCount(), 0);
    box.setSelection(5, 4);
    int start = 0;
    int end = 0;
    ASSERT_EQ(text()->selectionCount(), 1);
    text()->selection(0, &start, &end);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 9);
    EXPECT_EQ(text()->cursorPosition(), 9);

    // Set by assistive technology, the box's own selection changes.
    text()->setSelection(0, 0, 4);
    EXPECT_EQ(box.selectedText(), "kick");
    text()->removeSelection(0);
    EXPECT_FALSE(box.hasSelection());
    EXPECT_EQ(text()->selectionCount(), 0);
}

TEST_F(ConsoleBoxAccessibleTest, NewLinesAreToldOnceAShowAndAClearTellsWhatWent) {
    ui::ConsoleBoxAccessible::setListenerForTests(hear);
    console.append(QStringLiteral("first"));
    pass();
    heard.clear();

    // A flood of a hundred appends in one pass: one insertion of all of them.
    for (int i = 0; i < 100; ++i)
        console.append(QStringLiteral("\r\nline %1").arg(i));
    EXPECT_TRUE(heard.empty());
    pass();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, QAccessible::TextInserted);
    EXPECT_EQ(heard[0].position, 5);
    EXPECT_TRUE(heard[0].text.startsWith("\nline 0\nline 1\n"));
    EXPECT_TRUE(heard[0].text.endsWith("\nline 99"));

    // A clear, then a line: the old text goes (as many blanks as it had), the new one comes.
    const int before = int(console.plainText().size());
    heard.clear();
    console.clear();
    console.append(QStringLiteral("fresh"));
    pass();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].type, QAccessible::TextRemoved);
    EXPECT_EQ(heard[0].position, 0);
    EXPECT_EQ(int(heard[0].text.size()), before);
    EXPECT_EQ(heard[1].type, QAccessible::TextInserted);
    EXPECT_EQ(heard[1].position, 0);
    EXPECT_EQ(heard[1].text, "fresh");

    // A search's selection is told too.
    heard.clear();
    box.setSelection(1, 3);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().type, QAccessible::TextSelectionChanged);
    EXPECT_EQ(heard.back().position, 1);
    EXPECT_EQ(heard.back().text, "3");
}

TEST_F(ConsoleBoxAccessibleTest, NothingIsToldWhileNoAssistiveTechnologyListens) {
    ui::ConsoleBoxAccessible::setListenerForTests({});
    for (int i = 0; i < 10; ++i)
        console.append(QStringLiteral("\r\nline %1").arg(i));
    pass();
    box.setSelection(0, 3);
    EXPECT_TRUE(heard.empty());
    // When one comes, it is told only what came after it (and that the append ended the
    // selection, as a text box's own does).
    ui::ConsoleBoxAccessible::setListenerForTests(hear);
    console.append(QStringLiteral("\r\nlast"));
    pass();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].type, QAccessible::TextSelectionChanged);
    EXPECT_EQ(heard[1].type, QAccessible::TextInserted);
    EXPECT_EQ(heard[1].text, "\nlast");
}

}  // namespace
