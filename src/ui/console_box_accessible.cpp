/*
 * Serves a console box to screen readers through Qt's accessibility layer, in two directions.
 * Queries arrive as int offsets counted from the start of the text and are answered from the box's
 * own 64-bit positions, narrowed on the way out; before, at and after requests go through spanAt
 * to find a piece and answer to cut and report it. Changes go the other way: ConsoleTextReport
 * compares the store's bounds with those it last reported and sends remove and insert events
 * through tell, which picks a test listener or Qt.
 */
#include "console_box_accessible.h"

#include "console_box.h"

#include "base/transport/line_store.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <climits>
#include <vector>

namespace ui {

namespace {

// Built on first use; an empty function means no test is listening.
std::function<void(QAccessibleEvent*)>& testListener() {
    static std::function<void(QAccessibleEvent*)> listener;
    return listener;
}

// Keeps -1 as the mark for no position, and holds a position too large for Qt's int offsets at
// INT_MAX instead of letting it wrap negative.
int toOffset(qint64 position) {
    return int(std::clamp<qint64>(position, -1, INT_MAX));
}

QAccessibleInterface* consoleBoxFactory(const QString&, QObject* object) {
    if (auto* box = dynamic_cast<ConsoleBox*>(object))
        return new ConsoleBoxAccessible(box);
    // Null lets Qt go on to its other factories for widgets that are not console boxes.
    return nullptr;
}

}  // namespace

ConsoleBoxAccessible::ConsoleBoxAccessible(ConsoleBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

void ConsoleBoxAccessible::installFactory() {
    // The static's initializer runs once, so further calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(consoleBoxFactory);
        return true;
    }();
    (void)installed;
}

bool ConsoleBoxAccessible::listening() {
    return testListener() || QAccessible::isActive();
}

void ConsoleBoxAccessible::tell(QAccessibleEvent* event) {
    // A test listener replaces Qt's route. Callers here pass events that live on their stack, so a
    // listener must not keep the pointer.
    if (testListener())
        testListener()(event);
    else
        QAccessible::updateAccessibility(event);
}

void ConsoleBoxAccessible::setListenerForTests(std::function<void(QAccessibleEvent*)> listener) {
    // Setting an empty function hands the events back to Qt.
    testListener() = std::move(listener);
}

void ConsoleBoxAccessible::tellSelection(QObject* box, qint64 start, qint64 end, qint64 cursor) {
    if (!listening())
        return;
    const auto offset = [](qint64 position) { return int(std::min<qint64>(position, INT_MAX)); };
    QAccessibleTextSelectionEvent selection(box, offset(start), offset(end));
    selection.setCursorPosition(offset(cursor));
    tell(&selection);
}

// Works on absolute positions, which keep counting when old lines are dropped. Told of 100 to 500
// with the store now at 150 to 600, it reports 50 characters gone at offset 0, then the text from
// 500 to 600 inserted at offset 350.
void ConsoleTextReport::tell(QObject* box, const base::LineStore* store) {
    const qint64 first = store ? store->firstPosition() : 0;
    const qint64 end = store ? store->endPosition() : 0;
    if (ConsoleBoxAccessible::listening() && store) {
        // What went: all that was told of on a reset, else the oldest lines the bound dropped.
        const qint64 told = m_reportedEnd - m_reportedFirst;
        // The clamp covers a store that has dropped more than was ever told: after 100 to 500, a
        // first position of 700 means 400 gone, not 600.
        const qint64 gone =
            m_resetSinceReport ? told : std::clamp(first - m_reportedFirst, qint64(0), told);
        if (gone > 0 && gone <= kLargestAnnouncedChange) {
            // As Qt's own text boxes do: the right count of characters, blanks for the text gone.
            QAccessibleTextRemoveEvent removed(box, 0, QString(qsizetype(gone), u' '));
            ConsoleBoxAccessible::tell(&removed);
        }
        // Text that both came and was dropped between two reports is skipped, since it can no
        // longer be read.
        const qint64 from = m_resetSinceReport ? first : std::max(m_reportedEnd, first);
        if (end > from && end - from <= kLargestAnnouncedChange) {
            // The offset counts from the new first position, so the removal has to be told before
            // the insertion.
            QAccessibleTextInsertEvent inserted(box, int(std::min<qint64>(from - first, INT_MAX)),
                                                store->plainMid(from, end));
            ConsoleBoxAccessible::tell(&inserted);
        }
    }
    // Moves on even when nobody listens or a change was too large to spell out, so a later report
    // covers only what is new since this one.
    m_reportedFirst = first;
    m_reportedEnd = end;
    m_resetSinceReport = false;
}

ConsoleBox* ConsoleBoxAccessible::box() const {
    return static_cast<ConsoleBox*>(widget());
}

QAccessible::State ConsoleBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    state.editable = false;
    return state;
}

QString ConsoleBoxAccessible::text(QAccessible::Text t) const {
    // The whole text is the text interface's to give, a piece at a time.
    if (t == QAccessible::Value)
        return QString();
    return QAccessibleWidget::text(t);
}

void* ConsoleBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The caller gets a bare void pointer, so the cast must first select the text interface base,
    // whose address differs from that of the object's first base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// --- Selection and caret -----------------------------------------------------------------

void ConsoleBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    if (selectionIndex != 0 || !box()->hasSelection()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = toOffset(box()->selectionStart());
    *endOffset = toOffset(box()->selectionEnd());
}

int ConsoleBoxAccessible::selectionCount() const {
    return box()->hasSelection() ? 1 : 0;
}

void ConsoleBoxAccessible::addSelection(int startOffset, int endOffset) {
    // The box holds one selection: a new one takes its place.
    setSelection(0, startOffset, endOffset);
}

void ConsoleBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        box()->clearSelection();
}

void ConsoleBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    // The offsets may come in either order: 9 and 4 select five characters from 4.
    const int start = std::min(startOffset, endOffset);
    box()->setSelection(start, std::max(startOffset, endOffset) - start);
}

int ConsoleBoxAccessible::cursorPosition() const {
    // A text box's caret stands where its selection ends.
    return toOffset(box()->hasSelection() ? box()->selectionEnd() : box()->selectionStart());
}

// The caret is an empty selection, so moving it drops the selected text's highlight and scrolls
// its line into sight.
void ConsoleBoxAccessible::setCursorPosition(int position) {
    box()->setSelection(position, 0);
}

// --- Text --------------------------------------------------------------------------------

QString ConsoleBoxAccessible::text(int startOffset, int endOffset) const {
    const qint64 start = std::clamp<qint64>(startOffset, 0, box()->textLength());
    // A negative end asks for everything up to the text's end, still cut at the answer limit.
    const qint64 end = endOffset < 0 ? box()->textLength() : endOffset;
    return box()->textMid(start, std::min(end, start + kAnswerLimit));
}

int ConsoleBoxAccessible::characterCount() const {
    return toOffset(box()->textLength());
}

// For the text "ab", LF, "cd", offset 1 gives 0 to 3 with the LF, while offset 4 gives 3 to 5: the
// last line has no line end, hence the cap at the length.
ConsoleBoxAccessible::Span ConsoleBoxAccessible::lineSpan(qint64 offset) const {
    const auto [start, end] = box()->lineAround(offset);
    // A line takes its line end with it, as in Qt's own text boxes.
    return {start, std::min(end + 1, box()->textLength())};
}

ConsoleBoxAccessible::Span ConsoleBoxAccessible::wordSpan(qint64 offset) const {
    // Words never cross a line end, so the line around the offset is all a word needs.
    const Span line = lineSpan(offset);
    const QString text = box()->textMid(line.start, line.end);
    if (text.isEmpty())
        return {offset, offset};
    // For the line "one two" with its LF the marks are 0, 3, 4, 7 and 8; offset 5 in it falls
    // between 4 and 7, which is the word "two".
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    std::vector<qsizetype> marks{0};
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        marks.push_back(at);
    if (marks.back() != text.size())
        marks.push_back(text.size());
    // An offset at the text's end stands past the last character. Holding the column below the
    // size guarantees a mark above it, so next is never the end iterator; the leading 0 does the
    // same for the mark before.
    const qsizetype column = std::min<qsizetype>(offset - line.start, text.size() - 1);
    const auto next = std::upper_bound(marks.begin(), marks.end(), column);
    return {line.start + *std::prev(next), line.start + *next};
}

ConsoleBoxAccessible::Span ConsoleBoxAccessible::spanAt(qint64 offset,
                                                        QAccessible::TextBoundaryType type,
                                                        int step) const {
    const qint64 count = box()->textLength();
    // An offset equal to the count is valid, as the caret may stand after the last character.
    // Others outside the text give the default span, whose start of -1 answer turns into no
    // result.
    if (offset < 0 || offset > count)
        return {};
    const auto pieceAt = [&](qint64 at) -> Span {
        switch (type) {
            case QAccessible::CharBoundary:
                return {at, std::min(at + 1, count)};
            case QAccessible::WordBoundary:
                return wordSpan(at);
            case QAccessible::SentenceBoundary:
            case QAccessible::ParagraphBoundary:
            case QAccessible::LineBoundary:
                return lineSpan(at);
            case QAccessible::NoBoundary:
                break;
        }
        // Without a boundary the piece is the whole text, so nothing comes before or after it.
        return {0, count};
    };
    const Span at = pieceAt(offset);
    // The neighbour is found from the character just before this piece: with lines at 0 to 3 and 3
    // to 5, offset 4 steps back to position 2, the first line's LF, and so to 0 to 3.
    if (step < 0)
        return at.start > 0 ? pieceAt(at.start - 1) : Span{};
    if (step > 0)
        return at.end < count && at.end > at.start ? pieceAt(at.end) : Span{};
    return at;
}

// The end reported is that of the cut text, not of the piece, so a reader can carry on from it: a
// whole text of 200000 characters answers 0 to 65536 first.
QString ConsoleBoxAccessible::answer(Span span, int* startOffset, int* endOffset) const {
    if (span.start < 0) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    // A piece (the whole text, an endless row) is cut at the bound like any other answer.
    const qint64 end = std::min(span.end, span.start + kAnswerLimit);
    *startOffset = toOffset(span.start);
    *endOffset = toOffset(end);
    return box()->textMid(span.start, end);
}

QString ConsoleBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                               int* startOffset, int* endOffset) const {
    return answer(spanAt(offset, type, -1), startOffset, endOffset);
}

QString ConsoleBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                              int* startOffset, int* endOffset) const {
    return answer(spanAt(offset, type, 1), startOffset, endOffset);
}

QString ConsoleBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type,
                                           int* startOffset, int* endOffset) const {
    return answer(spanAt(offset, type, 0), startOffset, endOffset);
}

// --- Geometry ----------------------------------------------------------------------------

QRect ConsoleBoxAccessible::characterRect(int offset) const {
    const QRect rect = box()->characterRect(offset);
    // A character out of sight must stay an empty rectangle, not gain a place on the screen from
    // the mapping.
    if (rect.isEmpty())
        return {};
    QWidget* viewport = box()->viewport();
    return QRect(viewport->mapToGlobal(rect.topLeft()), rect.size());
}

int ConsoleBoxAccessible::offsetAtPoint(const QPoint& point) const {
    QWidget* viewport = box()->viewport();
    const QPoint local = viewport->mapFromGlobal(point);
    // The frame and scroll bars lie outside the viewport, and a point on them has no character.
    if (!viewport->rect().contains(local))
        return -1;
    return toOffset(box()->positionAtPoint(local));
}

void ConsoleBoxAccessible::scrollToSubstring(int startIndex, int) {
    box()->scrollToPosition(startIndex);
}

QString ConsoleBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run without attributes of its own: the console has one font and one colour.
    *startOffset = offset < 0 ? -1 : 0;
    *endOffset = offset < 0 ? -1 : characterCount();
    return QString();
}

}  // namespace ui
