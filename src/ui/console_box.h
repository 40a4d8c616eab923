#pragma once
// The console's read-only text box over a LineStore, which stays the one copy of the text: only
// the lines in sight are painted, where its ConsoleLayout places them (a line that fits in one
// row is drawn from the font's glyphs as it is, the others laid out at the box's width). It
// scrolls by whole lines, follows the end unless the admin scrolled up, and selects by
// character (drag, shift-click, double-click for a word, Ctrl+A) for Copy; there is no caret
// and no undo.
//
// The store's owner calls textAppended() or textReset() after each change. An append drops the
// selection at once, as a text box's own append does (a box that keeps its place keeps it too); the
// scroll and the painting follow once per pass of the event loop, however many appends came in it,
// and with a clock at most once every kShowEveryMs: a flood of datagrams, one a pass, costs a paint
// an interval, not a pass. While the appends keep coming past a show that had to wait, the interval
// is kShowUnderFloodMs: the box still moves ten times a second, at less than half the paints.
//
// It answers assistive technology as a read-only text (ConsoleBoxAccessible); what came in and
// what went is announced with each show, not with each append.

#include "console_box_accessible.h"
#include "console_layout.h"

#include <QAbstractScrollArea>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QPainter;

namespace base {
class LineStore;
}

namespace platform {
class Clock;
}

namespace ui {

class ConsoleBox : public QAbstractScrollArea {
public:
    explicit ConsoleBox(QWidget* parent = nullptr);
    ~ConsoleBox() override;

    static constexpr int kShowEveryMs = 40;
    static constexpr int kShowUnderFloodMs = 100;

    // The text shown; it must outlive the box or be replaced first.
    void setStore(const base::LineStore* store);
    const base::LineStore* store() const { return m_store; }
    // The clock that spaces the showing of appends; it must outlive the box.
    void setClock(platform::Clock* clock) { m_clock = clock; }
    void textAppended();
    void textReset();
    // A box that shows a file as it is read in keeps its place: it starts at the top and keeps
    // the lines in sight and the selection as text comes in, where the console follows the end.
    void setKeepsPlace(bool keeps);

    // The text as shown, every line end a LF; positions count from its start.
    QString toPlainText() const;
    qint64 textLength() const;
    QString textMid(qint64 from, qint64 to) const;

    bool hasSelection() const;
    qint64 selectionStart() const;
    qint64 selectionEnd() const;
    QString selectedText() const;
    // Selects and scrolls the selection's first line into sight.
    void setSelection(qint64 start, qint64 length);
    void selectAll();
    void clearSelection();
    // The selected text on the clipboard; nothing when nothing is selected.
    void copy();

    // The line that holds a position: its first position and its end (where its line end
    // stands, or the text's end on the last line).
    std::pair<qint64, qint64> lineAround(qint64 position) const;
    // Where a character stands in the viewport; empty when it is not in sight.
    QRect characterRect(qint64 position) const;
    // The position under a point of the viewport.
    qint64 positionAtPoint(QPoint point) const;
    // Scrolls the line that holds the position into sight.
    void scrollToPosition(qint64 position);

    // Whether the box shows, or after this pass will show, the last line.
    bool followsEnd() const { return m_follow; }
    // The line shown at the top, as an absolute line of the store.
    qint64 topLine() const { return m_top; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    using Placed = ConsoleLayout::Placed;

    // The applied part of the appends of this pass; waited says whether the show had to wait
    // for its interval.
    void applyChanges(bool waited);
    void scheduleChanges();
    // The layout at the viewport's width as it is now.
    const ConsoleLayout& layout() const;
    // A plain line with the columns [from, to) selected (to past its length: its line end too).
    void drawPlain(QPainter& painter, const Placed& place, qint64 from, qint64 to) const;
    void drawLaid(QPainter& painter, const Placed& place, qint64 from, qint64 to) const;
    int wrapWidth() const;
    // The lines in sight with their top edges, for painting and for hit tests.
    std::vector<Placed> placed() const;
    // The greatest top line: the first of the last lines that fit in the box.
    qint64 lastTop() const;
    void updateScrollBar();
    void scrollTo(qint64 top);
    // The absolute position under a point of the viewport.
    qint64 positionAt(QPoint point) const;
    void selectTo(qint64 position);
    void autoScrollAt(QPoint point);
    qint64 absolute(qint64 position) const;
    void reportSelection();

    const base::LineStore* m_store = nullptr;
    platform::Clock* m_clock = nullptr;
    std::uint64_t m_showTask = 0;
    std::int64_t m_shownAt = INT64_MIN / 2;
    std::int64_t m_appendedAt = INT64_MIN / 2;
    bool m_showWaited = false;
    // Absolute positions; the selection runs between them, in either order.
    qint64 m_anchor = 0;
    qint64 m_end = 0;
    qint64 m_top = 0;
    bool m_follow = true;
    bool m_keepsPlace = false;
    bool m_pending = false;
    bool m_settingScrollBar = false;
    bool m_selecting = false;
    // Tells assistive technology what the text gained and lost since it was last told.
    ConsoleTextReport m_report;
    mutable ConsoleLayout m_layout;
};

}  // namespace ui
