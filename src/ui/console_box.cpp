#include "console_box.h"

#include "console_box_accessible.h"

#include "base/transport/line_store.h"
#include "platform/ansi.h"
#include "platform/clock.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextLine>
#include <QTextOption>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <optional>

namespace ui {

namespace {

// The gap between the frame and the text, as a text box leaves it.
constexpr int kMargin = 4;
// Laid-out lines kept for the next paint; a screenful is far fewer.
constexpr qsizetype kLayoutCache = 1024;
// A change larger than this is not spelt out to assistive technology (the event carries the
// text, or as many blanks as went): it reads the text afresh when it next asks.
constexpr qint64 kLargestAnnouncedChange = 1 << 20;

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// A scroll bar that paints again only when what it shows changes. A console growing by
// thousands of lines a second moves the range at every show, yet past a few hundred lines the
// slider stands at the bottom at its least length, and a paint of it costs more than the text's.
class SteadyScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    // Range, page and value set together, judged once they all are: on the way, a range that
    // grew leaves the value short of the end for a moment.
    template <typename Set>
    void setTogether(Set set) {
        m_setting = true;
        set();
        m_setting = false;
        if (!m_painted || look() != *m_painted)
            update();
    }

protected:
    void sliderChange(SliderChange change) override {
        if (change == SliderOrientationChange ||
            (!m_setting && (!m_painted || look() != *m_painted)))
            QScrollBar::sliderChange(change);
    }
    void paintEvent(QPaintEvent* event) override {
        m_painted = look();
        QScrollBar::paintEvent(event);
    }

private:
    struct Look {
        QRect slider;
        bool atMinimum;
        bool atMaximum;
        bool operator==(const Look&) const = default;
    };

    Look look() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                        this),
                value() == minimum(), value() == maximum()};
    }

    std::optional<Look> m_painted;
    bool m_setting = false;
};

}  // namespace

ConsoleBox::ConsoleBox(QWidget* parent) : QAbstractScrollArea(parent) {
    ConsoleBoxAccessible::installFactory();
    setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical));
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    // The paint fills the whole box itself: nothing behind it is painted first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(1);
}

ConsoleBox::~ConsoleBox() {
    if (m_clock && m_showTask)
        m_clock->cancel(m_showTask);
}

void ConsoleBox::setStore(const base::LineStore* store) {
    m_store = store;
    textReset();
}

void ConsoleBox::textAppended() {
    // A text box's append moves its caret to the end, and the selection goes with it.
    if (hasSelection()) {
        clearSelection();
    }
    scheduleChanges();
    if (m_clock)
        m_appendedAt = m_clock->nowMs();
}

void ConsoleBox::textReset() {
    m_resetSinceReport = true;
    m_layouts.clear();
    m_page.clear();
    m_follow = true;
    m_anchor = m_end = m_store ? m_store->firstPosition() : 0;
    m_top = m_store ? m_store->firstLine() : 0;
    scheduleChanges();
    viewport()->update();
}

void ConsoleBox::scheduleChanges() {
    if (m_pending)
        return;
    m_pending = true;
    std::int64_t wait = 0;
    if (m_clock) {
        const std::int64_t now = m_clock->nowMs();
        // A flood: the last show waited, and appends have come since, close together.
        const bool flood = m_showWaited && now - m_appendedAt < kShowEveryMs;
        wait = m_shownAt + (flood ? kShowUnderFloodMs : kShowEveryMs) - now;
    }
    if (wait > 0) {
        m_showTask = m_clock->schedule(wait, [this] {
            m_showTask = 0;
            applyChanges(true);
        });
        return;
    }
    // After the pass's other events: the appends of one pass cost one scroll and one paint.
    QMetaObject::invokeMethod(
        this, [this] { applyChanges(false); }, Qt::QueuedConnection);
}

void ConsoleBox::applyChanges(bool waited) {
    m_pending = false;
    m_showWaited = waited;
    if (m_clock)
        m_shownAt = m_clock->nowMs();
    if (m_store && m_layouts.size() > kLayoutCache / 2) {
        for (auto it = m_layouts.begin(); it != m_layouts.end();)
            it = it.key() < m_store->firstLine() ? m_layouts.erase(it) : std::next(it);
    }
    updateScrollBar();
    viewport()->update();
    reportTextChanges();
}

void ConsoleBox::reportTextChanges() {
    const qint64 first = m_store ? m_store->firstPosition() : 0;
    const qint64 end = m_store ? m_store->endPosition() : 0;
    if (ConsoleBoxAccessible::listening() && m_store) {
        // What went: all that was told of on a reset, else the oldest lines the bound dropped.
        const qint64 told = m_reportedEnd - m_reportedFirst;
        const qint64 gone =
            m_resetSinceReport ? told : std::clamp(first - m_reportedFirst, qint64(0), told);
        if (gone > 0 && gone <= kLargestAnnouncedChange) {
            // As Qt's own text boxes do: the right count of characters, blanks for the text gone.
            QAccessibleTextRemoveEvent removed(this, 0, QString(qsizetype(gone), u' '));
            ConsoleBoxAccessible::tell(&removed);
        }
        const qint64 from = m_resetSinceReport ? first : std::max(m_reportedEnd, first);
        if (end > from && end - from <= kLargestAnnouncedChange) {
            QAccessibleTextInsertEvent inserted(this, int(std::min<qint64>(from - first, INT_MAX)),
                                                m_store->plainMid(from, end));
            ConsoleBoxAccessible::tell(&inserted);
        }
    }
    m_reportedFirst = first;
    m_reportedEnd = end;
    m_resetSinceReport = false;
}

void ConsoleBox::reportSelection() {
    if (!ConsoleBoxAccessible::listening())
        return;
    const auto offset = [](qint64 position) { return int(std::min<qint64>(position, INT_MAX)); };
    QAccessibleTextSelectionEvent selection(this, offset(selectionStart()), offset(selectionEnd()));
    selection.setCursorPosition(
        offset(std::max<qint64>(m_end - (m_store ? m_store->firstPosition() : 0), 0)));
    ConsoleBoxAccessible::tell(&selection);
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
    m_anchor = absolute(start);
    m_end = absolute(start + length);
    if (m_store) {
        const qint64 line = m_store->lineAt(m_anchor);
        const std::vector<Placed> shown = placed();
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
    m_anchor = m_end;
    viewport()->update();
    if (had)
        reportSelection();
}

void ConsoleBox::copy() {
    const QString selected = selectedText();
    if (selected.isEmpty())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(selected);
}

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
    return {start, start + m_store->lineBytes(line).size()};
}

QRect ConsoleBox::characterRect(qint64 position) const {
    if (!m_store)
        return {};
    const qint64 at = absolute(position);
    for (const Placed& place : placed()) {
        const qint64 start = m_store->lineStart(place.line);
        const QByteArrayView bytes = m_store->lineBytes(place.line);
        if (at < start || at > start + bytes.size())
            continue;
        const int column = int(at - start);
        const int blank = glyphs().blank;
        if (!place.laid) {
            const qreal x = plainX(bytes, column);
            const qreal next = column < bytes.size() ? plainX(bytes, column + 1) : x;
            return QRectF(kMargin + x, place.top, std::max<qreal>(next - x, blank),
                          glyphs().rowHeight)
                .toAlignedRect();
        }
        const QTextLayout& layout = *place.laid->layout;
        const QTextLine row = layout.lineForTextPosition(column);
        if (!row.isValid())
            return {};
        const qreal x = row.cursorToX(column);
        const qreal next = column < place.laid->length ? row.cursorToX(column + 1) : x;
        return QRectF(kMargin + x, place.top + row.y(), std::max<qreal>(next - x, blank),
                      row.height())
            .toAlignedRect();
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
    return std::max(1, viewport()->width() - 2 * kMargin);
}

std::shared_ptr<const ConsoleBox::Laid> ConsoleBox::laidOut(qint64 line) const {
    const int width = wrapWidth();
    if (width != m_layoutWidth) {
        m_layouts.clear();
        m_layoutWidth = width;
    }
    std::shared_ptr<Laid>& slot = m_layouts[line];
    // Only the last line grows, so a line of the same length is the line laid out before.
    if (slot && slot->length == m_store->lineBytes(line).size())
        return slot;
    const QString text = m_store->lineText(line);
    slot = std::make_shared<Laid>();
    slot->length = text.size();
    slot->layout = std::make_unique<QTextLayout>(text, glyphs().font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    slot->layout->setTextOption(option);
    slot->layout->setCacheEnabled(true);
    qreal y = 0;
    slot->layout->beginLayout();
    for (QTextLine row = slot->layout->createLine(); row.isValid();
         row = slot->layout->createLine()) {
        // Each row as high as the font's line spacing, its leading too, as in a text box: the
        // rows of a wrapped line stand as far apart as lines do, in a font with a line gap too.
        row.setLeadingIncluded(true);
        row.setLineWidth(width);
        row.setPosition(QPointF(0, y));
        y += row.height();
    }
    slot->layout->endLayout();
    slot->height = laidHeight(y);
    return slot;
}

int ConsoleBox::laidHeight(qreal rows) const {
    return std::max(qCeil(rows), fontMetrics().lineSpacing());
}

const ConsoleBox::Glyphs& ConsoleBox::glyphs() const {
    if (m_glyphs)
        return *m_glyphs;
    Glyphs made;
    made.font = font();
    made.font.setKerning(false);
    made.font.setStyleStrategy(
        QFont::StyleStrategy(made.font.styleStrategy() | QFont::PreferNoShaping));
    made.raw = QRawFont::fromFont(made.font);
    QString sample;
    std::vector<int> sampled;
    for (int byte = 0x20; byte < 0x100; ++byte) {
        const QString character = platform::fromAnsi(QByteArray(1, char(byte)));
        if (byte == 0x7f || character.size() != 1 || !character[0].isPrint() ||
            !made.raw.supportsCharacter(character[0]))
            continue;
        quint32 index = 0;
        int count = 1;
        QPointF advance;
        if (!made.raw.glyphIndexesForChars(character.constData(), 1, &index, &count) ||
            count != 1 || !made.raw.advancesForGlyphIndexes(&index, &advance, 1))
            continue;
        made.index[std::size_t(byte)] = index;
        made.advance[std::size_t(byte)] = advance.x();
        sample += character;
        sampled.push_back(byte);
    }
    // Laid out together, the characters must stand where their advances put them; one that does
    // not, in a font that moves it as it lays out, is never drawn unlaid.
    QTextLayout layout(sample.isEmpty() ? QStringLiteral("X") : sample, made.font);
    layout.beginLayout();
    QTextLine row = layout.createLine();
    if (row.isValid()) {
        row.setLeadingIncluded(true);
        row.setLineWidth(1e6);
    }
    layout.endLayout();
    for (std::size_t i = 0; row.isValid() && i < sampled.size(); ++i) {
        const std::size_t byte = std::size_t(sampled[i]);
        made.own[byte] = row.cursorToX(int(i) + 1) - row.cursorToX(int(i)) == made.advance[byte];
    }
    // A row of the font's own glyphs is as high as its ascent and descent, whatever they are.
    made.ascent = row.isValid() ? row.ascent() : 0;
    made.rowHeight = row.isValid() ? row.height() : 0;
    made.height = laidHeight(made.rowHeight);
    made.blank = QFontMetrics(made.font).horizontalAdvance(u' ');
    m_glyphs = std::move(made);
    return *m_glyphs;
}

bool ConsoleBox::isPlain(QByteArrayView bytes) const {
    const Glyphs& table = glyphs();
    // A pixel to spare: a line that nearly fills the row is laid out, as it may wrap.
    const qreal room = wrapWidth() - 1;
    qreal width = 0;
    for (const char c : bytes) {
        const std::size_t byte = std::uint8_t(c);
        width += table.advance[byte];
        if (!table.own[byte] || width > room)
            return false;
    }
    return true;
}

ConsoleBox::Measured ConsoleBox::measure(qint64 line) const {
    // Known from the last page: every line of it but its last, which may have grown since.
    const qint64 pageEnd = m_pageFirst + qint64(m_page.size());
    if (line >= m_pageFirst && line < pageEnd && m_pageWidth == wrapWidth() &&
        (line + 1 < pageEnd || m_store->lineBytes(line).size() == m_pageLastLength))
        return m_page[std::size_t(line - m_pageFirst)];
    if (isPlain(m_store->lineBytes(line)))
        return {glyphs().height, true};
    return {laidOut(line)->height, false};
}

qreal ConsoleBox::plainX(QByteArrayView bytes, qsizetype column) const {
    const Glyphs& table = glyphs();
    qreal x = 0;
    for (const char c : bytes.first(std::min(column, bytes.size())))
        x += table.advance[std::uint8_t(c)];
    return x;
}

qsizetype ConsoleBox::plainColumnAt(QByteArrayView bytes, qreal x) const {
    const Glyphs& table = glyphs();
    qreal left = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const qreal advance = table.advance[std::uint8_t(bytes[i])];
        if (x < left + advance / 2)
            return i;
        left += advance;
    }
    return bytes.size();
}

std::vector<ConsoleBox::Placed> ConsoleBox::placed() const {
    std::vector<Placed> shown;
    if (!m_store)
        return shown;
    if (m_layouts.size() > kLayoutCache)
        m_layouts.clear();
    const qint64 first =
        m_follow ? lastTop() : std::clamp(m_top, m_store->firstLine(), m_store->lastLine());
    int top = kMargin;
    for (qint64 line = first; line <= m_store->lastLine() && top < viewport()->height(); ++line) {
        const Measured measured = measure(line);
        shown.push_back({line, top, measured.height, measured.plain ? nullptr : laidOut(line)});
        top += measured.height;
    }
    return shown;
}

qint64 ConsoleBox::lastTop() const {
    if (!m_store)
        return 0;
    const int room = viewport()->height() - 2 * kMargin;
    // From the last line up, and the line above the page that no longer fitted.
    std::vector<Measured> page;
    qint64 line = m_store->lastLine();
    page.push_back(measure(line));
    int used = 0;
    // The last line always shows whole, even in a box too small for it.
    while (line > m_store->firstLine()) {
        used += page.back().height;
        page.push_back(measure(line - 1));
        if (used + page.back().height > room)
            break;
        --line;
    }
    std::reverse(page.begin(), page.end());
    m_page = std::move(page);
    m_pageFirst = m_store->lastLine() - qint64(m_page.size()) + 1;
    m_pageLastLength = m_store->lineBytes(m_store->lastLine()).size();
    m_pageWidth = wrapWidth();
    return line;
}

void ConsoleBox::updateScrollBar() {
    QScrollBar* bar = verticalScrollBar();
    const qint64 first = m_store ? m_store->firstLine() : 0;
    const qint64 last = lastTop();
    // At the bottom, whether scrolled there or left there by lines that went, it follows.
    if (m_follow || m_top >= last) {
        m_top = last;
        m_follow = true;
    }
    m_top = std::max(m_top, first);
    m_settingScrollBar = true;
    static_cast<SteadyScrollBar*>(bar)->setTogether([&] {
        bar->setRange(0, int(std::min<qint64>(last - first, INT_MAX)));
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
    m_top = std::clamp(top, m_store->firstLine(), last);
    m_follow = m_top == last;
    updateScrollBar();
    viewport()->update();
}

void ConsoleBox::scrollContentsBy(int, int) {
    if (!m_settingScrollBar && m_store) {
        const QScrollBar* bar = verticalScrollBar();
        m_top = m_store->firstLine() + bar->value();
        m_follow = bar->value() == bar->maximum();
    }
    viewport()->update();
}

qint64 ConsoleBox::positionAt(QPoint point) const {
    const std::vector<Placed> shown = placed();
    if (shown.empty())
        return 0;
    if (point.y() < shown.front().top)
        return m_store->lineStart(shown.front().line);
    for (const Placed& place : shown) {
        if (point.y() >= place.top + place.height)
            continue;
        if (!place.laid)
            return m_store->lineStart(place.line) +
                   plainColumnAt(m_store->lineBytes(place.line), point.x() - kMargin);
        const QTextLayout& layout = *place.laid->layout;
        const qreal y = point.y() - place.top;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine row = layout.lineAt(i);
            if (y < row.y() + row.height() || i + 1 == layout.lineCount())
                return m_store->lineStart(place.line) + row.xToCursor(point.x() - kMargin);
        }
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
    QTextCharFormat selected;
    selected.setBackground(palette().brush(QPalette::Highlight));
    selected.setForeground(palette().brush(QPalette::HighlightedText));
    painter.setPen(palette().color(QPalette::Text));
    for (const Placed& place : placed()) {
        const qint64 start = m_store->lineStart(place.line);
        const QByteArrayView bytes = m_store->lineBytes(place.line);
        const qsizetype length = bytes.size();
        const qint64 begin = std::clamp<qint64>(from - start, 0, length + 1);
        const qint64 end = std::clamp<qint64>(to - start, begin, length + 1);
        if (!place.laid) {
            drawPlain(painter, place, bytes, begin, end);
            continue;
        }
        QList<QTextLayout::FormatRange> ranges;
        if (end > begin) {
            ranges.append({int(begin), int(std::min<qint64>(end, length) - begin), selected});
            // A selected line end shows as a blank's width after the line.
            if (end > length) {
                const QTextLine row =
                    place.laid->layout->lineAt(place.laid->layout->lineCount() - 1);
                painter.fillRect(QRectF(kMargin + row.naturalTextWidth(), place.top + row.y(),
                                        glyphs().blank, row.height()),
                                 selected.background());
            }
        }
        place.laid->layout->draw(&painter, QPointF(kMargin, place.top), ranges);
    }
}

void ConsoleBox::drawPlain(QPainter& painter, const Placed& place, QByteArrayView bytes,
                           qint64 from, qint64 to) const {
    const Glyphs& table = glyphs();
    // The glyphs and where they stand, blanks left out; the selection's first and last glyph
    // and where it starts and ends.
    QVarLengthArray<quint32, 256> indexes;
    QVarLengthArray<QPointF, 256> positions;
    std::array<qsizetype, 2> split{};
    std::array<qreal, 2> edge{};
    qreal x = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i == from || (i == bytes.size() && from > i)) {
            split[0] = indexes.size();
            edge[0] = x;
        }
        if (i == to || (i == bytes.size() && to > i)) {
            split[1] = indexes.size();
            edge[1] = x;
        }
        if (i == bytes.size())
            break;
        const std::size_t byte = std::uint8_t(bytes[i]);
        if (byte != ' ') {
            indexes.append(table.index[byte]);
            positions.append(QPointF(x, table.ascent));
        }
        x += table.advance[byte];
    }
    const QPointF origin(kMargin, place.top);
    if (to > from) {
        // Out to whole pixels, as a laid-out line's selection is filled.
        const QBrush highlight = palette().brush(QPalette::Highlight);
        painter.fillRect(QRectF(kMargin + edge[0], place.top, edge[1] - edge[0], table.rowHeight)
                             .toAlignedRect(),
                         highlight);
        // A selected line end shows as a blank's width after the line.
        if (to > bytes.size())
            painter.fillRect(QRectF(kMargin + x, place.top, table.blank, table.rowHeight),
                             highlight);
    }
    const auto draw = [&](qsizetype first, qsizetype end) {
        if (end <= first)
            return;
        QGlyphRun run;
        run.setRawFont(table.raw);
        run.setRawData(indexes.constData() + first, positions.constData() + first,
                       int(end - first));
        painter.drawGlyphRun(origin, run);
    };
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
    updateScrollBar();
}

void ConsoleBox::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_layouts.clear();
        m_glyphs.reset();
        m_page.clear();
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
    reportSelection();
}

void ConsoleBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_store)
        return QAbstractScrollArea::mouseDoubleClickEvent(event);
    const qint64 position = positionAt(event->position().toPoint());
    const qint64 line = m_store->lineAt(position);
    const qint64 start = m_store->lineStart(line);
    const QString text = m_store->lineText(line);
    qsizetype begin = position - start;
    qsizetype end = begin;
    if (begin < text.size() && isWordCharacter(text[begin])) {
        while (begin > 0 && isWordCharacter(text[begin - 1]))
            --begin;
        while (end < text.size() && isWordCharacter(text[end]))
            ++end;
    } else if (begin < text.size()) {
        ++end;
    }
    m_anchor = start + begin;
    m_end = start + end;
    m_selecting = true;
    viewport()->update();
}

void ConsoleBox::contextMenuEvent(QContextMenuEvent* event) {
    // A read-only text box's own menu; like the one the toolkit gives, it is English only. It
    // pops up without a loop of its own and goes when it hides, or with the box should that go
    // first.
    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    QAction* copyItem = menu->addAction(QStringLiteral("&Copy"), this, [this] { copy(); });
    copyItem->setEnabled(hasSelection());
    menu->addSeparator();
    menu->addAction(QStringLiteral("Select All"), this, [this] { selectAll(); });
    menu->popup(event->globalPos());
}

}  // namespace ui
