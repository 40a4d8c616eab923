/*
 * Shows the lines of a base::LineStore as read-only text that can be scrolled, selected and
 * copied. Changes to the store are announced through textAppended and textReset, which only
 * schedule applyChanges; that one pass brings layout, scroll bar, picture and accessibility report
 * up to date. Painting and hit testing both start from placed(), the lines now in view. m_anchor,
 * m_end and m_top use the store's own running numbers, while the public methods count from the
 * first position still held. While m_follow is set, the view is worked out from the end of the
 * text.
 */
#include "console_box.h"

#include "console_box_accessible.h"
#include "steady_scroll_bar.h"

#include "base/transport/line_store.h"
#include "platform/clock.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLine>

#include <algorithm>
#include <climits>

namespace ui {

namespace {

// The gap between the frame and the text, as a text box leaves it.
constexpr int kMargin = 4;

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

}  // namespace

ConsoleBox::ConsoleBox(QWidget* parent) : QAbstractScrollArea(parent) {
    ConsoleBoxAccessible::installFactory();
    // updateScrollBar casts the bar to SteadyScrollBar, so no other type may be set here.
    setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical));
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    // The paint fills the whole box itself: nothing behind it is painted first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(1);
    m_layout.setFont(font());
}

ConsoleBox::~ConsoleBox() {
    // The task holds a bare pointer to the box and must not run after it. The queued call in
    // scheduleChanges needs no such step, as Qt discards it with its receiver.
    if (m_clock && m_showTask)
        m_clock->cancel(m_showTask);
}

// The pointer is kept but not owned: the store must live as long as it is set here. The reset is
// needed because the old positions mean nothing in another store.
void ConsoleBox::setStore(const base::LineStore* store) {
    m_store = store;
    m_layout.setStore(store);
    textReset();
}

void ConsoleBox::setKeepsPlace(bool keeps) {
    m_keepsPlace = keeps;
    textReset();
}

void ConsoleBox::textAppended() {
    // A text box's append moves its caret to the end, and the selection goes with it.
    if (hasSelection() && !m_keepsPlace)
        clearSelection();
    // Scheduled before the time is noted: scheduleChanges measures the gap back to the append
    // before this one, which would otherwise come out as about zero.
    scheduleChanges();
    if (m_clock)
        m_appendedAt = m_clock->nowMs();
}

void ConsoleBox::textReset() {
    m_report.reset();
    m_layout.reset();
    // A box that keeps its place starts at the first line and does not follow; the others go to
    // the end.
    m_follow = !m_keepsPlace;
    m_anchor = m_end = m_store ? m_store->firstPosition() : 0;
    m_top = m_store ? m_store->firstLine() : 0;
    scheduleChanges();
    viewport()->update();
}

void ConsoleBox::scheduleChanges() {
    // The show already on its way reads the store when it runs, so it covers this change too.
    if (m_pending)
        return;
    m_pending = true;
    std::int64_t wait = 0;
    if (m_clock) {
        const std::int64_t now = m_clock->nowMs();
        // A flood: the last show waited, and appends have come since, close together.
        const bool flood = m_showWaited && now - m_appendedAt < kShowEveryMs;
        // The wait counts from the last show, not from now. If that is longer ago than the
        // interval, the result is zero or less and the change goes out through the event queue
        // below. Without a clock it always does.
        wait = m_shownAt + (flood ? kShowUnderFloodMs : kShowEveryMs) - now;
    }
    if (wait > 0) {
        m_showTask = m_clock->schedule(wait, [this] {
            // The task has run, so the destructor has nothing left to cancel.
            m_showTask = 0;
            applyChanges(true);
        });
        return;
    }
    // After the pass's other events: the appends of one pass cost one scroll and one paint.
    QMetaObject::invokeMethod(
        this, [this] { applyChanges(false); }, Qt::QueuedConnection);
}

// waited is true when a timed task made the call. After an immediate show it is false, so the next
// schedule cannot count as a flood and gets the shorter interval.
void ConsoleBox::applyChanges(bool waited) {
    m_pending = false;
    m_showWaited = waited;
    if (m_clock)
        m_shownAt = m_clock->nowMs();
    // The layout lets go of the lines the store has dropped before updateScrollBar measures with
    // it.
    m_layout.dropGoneLines();
    updateScrollBar();
    viewport()->update();
    m_report.tell(this, m_store);
}

void ConsoleBox::reportSelection() {
    const qint64 first = m_store ? m_store->firstPosition() : 0;
    // The caret is m_end. Once its text has gone from the front of the store the difference is
    // negative, and 0 is told instead.
    ConsoleBoxAccessible::tellSelection(this, selectionStart(), selectionEnd(),
                                        std::max<qint64>(m_end - first, 0));
}

QString ConsoleBox::toPlainText() const {
    return m_store ? m_store->plainText() : QString();
}

qint64 ConsoleBox::textLength() const {
    return m_store ? m_store->length() : 0;
}

QString ConsoleBox::textMid(qint64 from, qint64 to) const {
    return m_store ? m_store->plainMid(absolute(from), absolute(to)) : QString();
}

// --- Selection ---------------------------------------------------------------------------

qint64 ConsoleBox::absolute(qint64 position) const {
    // With firstPosition 500 and endPosition 900, position 20 becomes 520, and 1000 is cut to 900.
    return m_store ? std::clamp(m_store->firstPosition() + position, m_store->firstPosition(),
                                m_store->endPosition())
                   : 0;
}

bool ConsoleBox::hasSelection() const {
    return selectionEnd() > selectionStart();
}

qint64 ConsoleBox::selectionStart() const {
    if (!m_store)
        return 0;
    // A selection shrinks as its text leaves the store. Anchor 450 and end 620 with a first
    // position of 500 give a start of 0 and, in selectionEnd, an end of 120; if both lie before
    // 500, both give 0 and nothing is selected.
    return std::max(std::min(m_anchor, m_end), m_store->firstPosition()) - m_store->firstPosition();
}

qint64 ConsoleBox::selectionEnd() const {
    if (!m_store)
        return 0;
    return std::max(std::max(m_anchor, m_end), m_store->firstPosition()) - m_store->firstPosition();
}

QString ConsoleBox::selectedText() const {
    if (!m_store || !hasSelection())
        return QString();
    return m_store->plainMid(std::min(m_anchor, m_end), std::max(m_anchor, m_end));
}

void ConsoleBox::setSelection(qint64 start, qint64 length) {
    // Both ends are clamped to the text held. A negative length puts the caret before the anchor.
    m_anchor = absolute(start);
    m_end = absolute(start + length);
    if (m_store) {
        const qint64 line = m_store->lineAt(m_anchor);
        const std::vector<Placed> shown = placed();
        // The last line placed may be cut off by the lower edge, so it counts as in sight only
        // when its bottom fits. A line in sight is not scrolled to, which keeps the view still.
        const bool inSight = !shown.empty() && line >= shown.front().line &&
                             line <= shown.back().line &&
                             (line < shown.back().line ||
                              shown.back().top + shown.back().height <= viewport()->height());
        if (!inSight)
            scrollTo(line);
    }
    viewport()->update();
    reportSelection();
}

void ConsoleBox::selectAll() {
    if (!m_store)
        return;
    m_anchor = m_store->firstPosition();
    m_end = m_store->endPosition();
    viewport()->update();
    reportSelection();
}

void ConsoleBox::clearSelection() {
    const bool had = hasSelection();
    // The anchor goes to the caret, so the caret keeps its place.
    m_anchor = m_end;
    viewport()->update();
    if (had)
        reportSelection();
}

void ConsoleBox::copy() {
    const QString selected = selectedText();
    // With nothing selected the clipboard keeps what it has.
    if (selected.isEmpty())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(selected);
}

// Takes a position in the store's own numbering. It only repaints; the new selection is reported
// when the mouse button is released.
void ConsoleBox::selectTo(qint64 position) {
    if (position == m_end)
        return;
    m_end = position;
    viewport()->update();
}

std::pair<qint64, qint64> ConsoleBox::lineAround(qint64 position) const {
    if (!m_store)
        return {0, 0};
    const qint64 line = m_store->lineAt(absolute(position));
    const qint64 start = m_store->lineStart(line) - m_store->firstPosition();
    // The end is that of the line's text, without its line end.
    return {start, start + m_store->lineBytes(line).size()};
}

QRect ConsoleBox::characterRect(qint64 position) const {
    if (!m_store)
        return {};
    const qint64 at = absolute(position);
    for (const Placed& place : placed()) {
        const qint64 start = m_store->lineStart(place.line);
        // The position just after the last character is the line end and still belongs to this
        // line, hence > and not >=.
        if (at < start || at > start + m_store->lineBytes(place.line).size())
            continue;
        const QRectF rect = layout().columnRect(place, at - start);
        // The layout's rectangle is relative to the line, so the margin and the line's top bring
        // it into the viewport.
        return rect.isNull() ? QRect() : rect.translated(kMargin, place.top).toAlignedRect();
    }
    return {};
}

qint64 ConsoleBox::positionAtPoint(QPoint point) const {
    return m_store ? positionAt(point) - m_store->firstPosition() : 0;
}

void ConsoleBox::scrollToPosition(qint64 position) {
    if (m_store)
        scrollTo(m_store->lineAt(absolute(position)));
}

// --- Layout ------------------------------------------------------------------------------

int ConsoleBox::wrapWidth() const {
    // At least 1, also when the viewport is narrower than its two margins.
    return std::max(1, viewport()->width() - 2 * kMargin);
}

const ConsoleLayout& ConsoleBox::layout() const {
    // The width is handed over at each access, so whoever measures through here gets the wrapping
    // of the present viewport.
    m_layout.setWidth(wrapWidth());
    return m_layout;
}

std::vector<ConsoleBox::Placed> ConsoleBox::placed() const {
    if (!m_store)
        return {};
    // While following, the top is worked out afresh, so text appended since the last show is
    // placed correctly. Otherwise m_top is clamped, as its line may have left the store.
    const qint64 first =
        m_follow ? lastTop() : std::clamp(m_top, m_store->firstLine(), m_store->lastLine());
    return layout().place(first, kMargin, viewport()->height());
}

qint64 ConsoleBox::lastTop() const {
    return layout().lastTop(viewport()->height() - 2 * kMargin);
}

void ConsoleBox::updateScrollBar() {
    QScrollBar* bar = verticalScrollBar();
    const qint64 first = m_store ? m_store->firstLine() : 0;
    const qint64 last = lastTop();
    // At the bottom, whether scrolled there or left there by lines that went, it follows.
    if (m_follow || m_top >= last) {
        m_top = last;
        m_follow = !m_keepsPlace;
    }
    // If the top line has left the store, the first one still held takes its place.
    m_top = std::max(m_top, first);
    // Setting the bar leads to scrollContentsBy, which would take the change for the user's
    // scrolling and overwrite m_top and m_follow.
    m_settingScrollBar = true;
    static_cast<SteadyScrollBar*>(bar)->setTogether([&] {
        bar->setRange(0, int(std::min<qint64>(last - first, INT_MAX)));
        // The lines below the top one on the last page, so a page step is a line short of that
        // page.
        bar->setPageStep(
            int(std::clamp<qint64>(m_store ? m_store->lastLine() - last : 1, 1, 1000)));
        bar->setValue(int(std::min<qint64>(m_top - first, INT_MAX)));
    });
    m_settingScrollBar = false;
}

void ConsoleBox::scrollTo(qint64 top) {
    if (!m_store)
        return;
    const qint64 last = lastTop();
    // The line asked for may lie past the last possible top, as with the key for the end of the
    // document; it is cut to that top, which turns following on.
    m_top = std::clamp(top, m_store->firstLine(), last);
    m_follow = m_top == last && !m_keepsPlace;
    updateScrollBar();
    viewport()->update();
}

void ConsoleBox::scrollContentsBy(int, int) {
    if (!m_settingScrollBar && m_store) {
        const QScrollBar* bar = verticalScrollBar();
        m_top = m_store->firstLine() + bar->value();
        m_follow = bar->value() == bar->maximum() && !m_keepsPlace;
    }
    viewport()->update();
}

qint64 ConsoleBox::positionAt(QPoint point) const {
    const std::vector<Placed> shown = placed();
    if (shown.empty())
        return 0;
    // Points above the lines shown give the start of the first one and points below them the end
    // of the last, so a drag out of the text still has a position.
    if (point.y() < shown.front().top)
        return m_store->lineStart(shown.front().line);
    for (const Placed& place : shown) {
        // The first line whose bottom lies below the point is the one hit; columnAt wants the
        // point relative to that line.
        if (point.y() < place.top + place.height)
            return m_store->lineStart(place.line) +
                   layout().columnAt(place, QPointF(point.x() - kMargin, point.y() - place.top));
    }
    const Placed& last = shown.back();
    return m_store->lineStart(last.line) + m_store->lineBytes(last.line).size();
}

void ConsoleBox::autoScrollAt(QPoint point) {
    if (point.y() < 0)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (point.y() >= viewport()->height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

// --- Events ------------------------------------------------------------------------------

void ConsoleBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    if (!m_store)
        return;
    const qint64 from = std::min(m_anchor, m_end);
    const qint64 to = std::max(m_anchor, m_end);
    painter.setPen(palette().color(QPalette::Text));
    for (const Placed& place : placed()) {
        const qint64 start = m_store->lineStart(place.line);
        const QByteArrayView bytes = m_store->lineBytes(place.line);
        const qsizetype length = bytes.size();
        // The selection within this line, where length + 1 means that the line end is selected
        // too. For a selection of 120 to 180, a line at 150 with 20 characters gets 0 to 21, and
        // the next one, at 171, gets 0 to 9.
        const qint64 begin = std::clamp<qint64>(from - start, 0, length + 1);
        const qint64 end = std::clamp<qint64>(to - start, begin, length + 1);
        if (place.laid)
            drawLaid(painter, place, begin, end);
        else
            drawPlain(painter, place, begin, end);
    }
}

void ConsoleBox::drawLaid(QPainter& painter, const Placed& place, qint64 from, qint64 to) const {
    const qsizetype length = place.laid->length;
    QList<QTextLayout::FormatRange> ranges;
    painter.save();
    // A character of a fallback font may reach past its row: it is cut at the line's edges, as
    // the selection behind it is.
    painter.setClipRect(QRect(0, place.top, viewport()->width(), place.height));
    if (to > from) {
        QTextCharFormat selected;
        selected.setBackground(palette().brush(QPalette::Highlight));
        selected.setForeground(palette().brush(QPalette::HighlightedText));
        // The range stops at the text's end: from 5 to 21 in a line of 20 makes a range of 15
        // characters, and the line end is filled separately.
        ranges.append({int(from), int(std::min<qint64>(to, length) - from), selected});
        // A selected line end shows as a blank's width after the line.
        if (to > length)
            painter.fillRect(layout().columnRect(place, length).translated(kMargin, place.top),
                             selected.background());
    }
    place.laid->layout->draw(&painter, QPointF(kMargin, place.top), ranges);
    painter.restore();
}

void ConsoleBox::drawPlain(QPainter& painter, const Placed& place, qint64 from, qint64 to) const {
    const ConsoleLayout::Glyphs& table = layout().glyphs();
    const ConsoleLayout::PlainRun glyphs = layout().plainRun(place.line, from, to);
    // split holds the glyph indexes where the selection begins and ends, edge the matching
    // horizontal places, and x the place where the line's text ends.
    const auto& [indexes, positions, split, edge, x] = glyphs;
    const QPointF origin(kMargin, place.top);
    if (to > from) {
        // Out to whole pixels, as a laid-out line's selection is filled.
        const QBrush highlight = palette().brush(QPalette::Highlight);
        painter.fillRect(QRectF(kMargin + edge[0], place.top, edge[1] - edge[0], table.rowHeight)
                             .toAlignedRect(),
                         highlight);
        // A selected line end shows as a blank's width after the line.
        if (to > m_store->lineBytes(place.line).size())
            painter.fillRect(QRectF(kMargin + x, place.top, table.blank, table.rowHeight),
                             highlight);
    }
    // The members by their names: clang before 16 cannot capture a structured binding.
    const auto draw = [&](qsizetype first, qsizetype end) {
        if (end <= first)
            return;
        QGlyphRun run;
        run.setRawFont(table.raw);
        // setRawData does not copy: the arrays stay with glyphs, which must live until the run is
        // drawn. Both are offset by the same first glyph, so they stay in step.
        run.setRawData(glyphs.indexes.constData() + first, glyphs.positions.constData() + first,
                       int(end - first));
        painter.drawGlyphRun(origin, run);
    };
    // Three runs, because the selected glyphs need another pen than those before and after them.
    // An empty part draws nothing.
    draw(0, split[0]);
    if (split[1] > split[0]) {
        const QPen pen = painter.pen();
        painter.setPen(palette().color(QPalette::HighlightedText));
        draw(split[0], split[1]);
        painter.setPen(pen);
    }
    draw(split[1], indexes.size());
}

void ConsoleBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The width changes the wrapping and the height the last possible top, so the top line and the
    // bar's range are worked out again.
    updateScrollBar();
}

void ConsoleBox::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The layout needs the new font before updateScrollBar measures with it.
        m_layout.setFont(font());
        updateScrollBar();
    }
}

void ConsoleBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        copy();
    } else if (event == QKeySequence::SelectAll) {
        selectAll();
    } else if (event == QKeySequence::MoveToStartOfDocument) {
        scrollTo(m_store ? m_store->firstLine() : 0);
    } else if (event == QKeySequence::MoveToEndOfDocument) {
        scrollTo(m_store ? m_store->lastLine() : 0);
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void ConsoleBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    const qint64 position = positionAt(event->position().toPoint());
    // With Shift the old anchor stays, so the click extends the selection to this point.
    if (!(event->modifiers() & Qt::ShiftModifier))
        m_anchor = position;
    m_end = position;
    m_selecting = true;
    viewport()->update();
}

void ConsoleBox::mouseMoveEvent(QMouseEvent* event) {
    if (!m_selecting || !(event->buttons() & Qt::LeftButton))
        return QAbstractScrollArea::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();
    // Scrolled first, so that positionAt looks at the moved view and the selection reaches the
    // line that has just come in.
    autoScrollAt(point);
    selectTo(positionAt(point));
}

void ConsoleBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_selecting)
        return QAbstractScrollArea::mouseReleaseEvent(event);
    m_selecting = false;
    // The desktop's own selection, for a middle-click paste, as a text box offers it.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard && clipboard->supportsSelection() && hasSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
    // Reported once here; the press and the moves before it only repaint.
    reportSelection();
}

void ConsoleBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_store)
        return QAbstractScrollArea::mouseDoubleClickEvent(event);
    const qint64 position = positionAt(event->position().toPoint());
    const qint64 line = m_store->lineAt(position);
    const qint64 start = m_store->lineStart(line);
    const QString text = m_store->lineText(line);
    // The place in the line serves as an index into its text, so lineText must give one character
    // for each position.
    qsizetype begin = position - start;
    qsizetype end = begin;
    if (begin < text.size() && isWordCharacter(text[begin])) {
        // In "say_all hello" a double click at index 4 moves begin to 0 and end to 7, which
        // selects say_all.
        while (begin > 0 && isWordCharacter(text[begin - 1]))
            --begin;
        while (end < text.size() && isWordCharacter(text[end]))
            ++end;
    } else if (begin < text.size()) {
        // Any other character is selected alone; past the end of the text nothing is.
        ++end;
    }
    m_anchor = start + begin;
    m_end = start + end;
    // The release that follows then handles the word like a dragged selection, and a move before
    // it extends from the word's start.
    m_selecting = true;
    viewport()->update();
}

void ConsoleBox::contextMenuEvent(QContextMenuEvent* event) {
    // A read-only text box's own menu; like the one the toolkit gives, it is English only. It
    // pops up without a loop of its own and goes when it hides, or with the box should that go
    // first.
    auto* menu = new QMenu(this);
    // Deleted later and not at once, since the menu is still running its own code when it signals
    // that it hides.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    QAction* copyItem = menu->addAction(QStringLiteral("&Copy"), this, [this] { copy(); });
    copyItem->setEnabled(hasSelection());
    menu->addSeparator();
    menu->addAction(QStringLiteral("Select All"), this, [this] { selectAll(); });
    menu->popup(event->globalPos());
}

}  // namespace ui
