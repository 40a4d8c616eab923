#include "console_layout.h"

#include "base/transport/line_store.h"
#include "platform/ansi.h"

#include <QFontMetrics>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>

namespace ui {

namespace {

// Laid-out lines kept for the next ask; a screenful is far fewer.
constexpr qsizetype kLayoutCache = 1024;

}  // namespace

void ConsoleLayout::setStore(const base::LineStore* store) {
    m_store = store;
    reset();
}

void ConsoleLayout::setFont(const QFont& font) {
    m_font = font;
    m_lineSpacing = QFontMetrics(font).lineSpacing();
    m_glyphs.reset();
    reset();
}

void ConsoleLayout::setWidth(int width) {
    if (width == m_width)
        return;
    m_width = width;
    reset();
}

void ConsoleLayout::reset() {
    m_layouts.clear();
    m_page.clear();
}

void ConsoleLayout::dropGoneLines() {
    if (!m_store || m_layouts.size() <= kLayoutCache / 2)
        return;
    for (auto it = m_layouts.begin(); it != m_layouts.end();)
        it = it.key() < m_store->firstLine() ? m_layouts.erase(it) : std::next(it);
}

// --- The font's own glyphs ----------------------------------------------------------------

const ConsoleLayout::Glyphs& ConsoleLayout::glyphs() const {
    if (m_glyphs)
        return *m_glyphs;
    Glyphs made;
    made.font = m_font;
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

bool ConsoleLayout::fitsAsItIs(QByteArrayView bytes) const {
    const Glyphs& table = glyphs();
    // A pixel to spare: a line that nearly fills the row is laid out, as it may wrap.
    const qreal room = m_width - 1;
    qreal width = 0;
    for (const char c : bytes) {
        const std::size_t byte = std::uint8_t(c);
        width += table.advance[byte];
        if (!table.own[byte] || width > room)
            return false;
    }
    return true;
}

qreal ConsoleLayout::plainX(QByteArrayView bytes, qsizetype column) const {
    const Glyphs& table = glyphs();
    qreal x = 0;
    for (const char c : bytes.first(std::min(column, bytes.size())))
        x += table.advance[std::uint8_t(c)];
    return x;
}

qsizetype ConsoleLayout::plainColumnAt(QByteArrayView bytes, qreal x) const {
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

ConsoleLayout::PlainRun ConsoleLayout::plainRun(qint64 line, qint64 from, qint64 to) const {
    const Glyphs& table = glyphs();
    const QByteArrayView bytes = m_store->lineBytes(line);
    PlainRun run;
    qreal& x = run.width;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i == from || (i == bytes.size() && from > i)) {
            run.split[0] = run.indexes.size();
            run.edge[0] = x;
        }
        if (i == to || (i == bytes.size() && to > i)) {
            run.split[1] = run.indexes.size();
            run.edge[1] = x;
        }
        if (i == bytes.size())
            break;
        const std::size_t byte = std::uint8_t(bytes[i]);
        if (byte != ' ') {
            run.indexes.append(table.index[byte]);
            run.positions.append(QPointF(x, table.ascent));
        }
        x += table.advance[byte];
    }
    return run;
}

// --- Laid-out lines ----------------------------------------------------------------------

qsizetype ConsoleLayout::laidAtMost() const {
    const qreal blank = std::max<qreal>(glyphs().advance[std::size_t(' ')], 1);
    return qsizetype(kLaidRowsAtMost) * (qsizetype(m_width / blank) + 1);
}

std::shared_ptr<const ConsoleLayout::Laid> ConsoleLayout::laidOut(qint64 line) const {
    std::shared_ptr<Laid>& slot = m_layouts[line];
    const QByteArrayView bytes = m_store->lineBytes(line);
    const qsizetype length = std::min(bytes.size(), laidAtMost());
    // Only the last line grows, so a line of the same length is the line laid out before.
    if (slot && slot->length == length)
        return slot;
    const QString text = platform::fromAnsi(bytes.first(length));
    slot = std::make_shared<Laid>();
    slot->length = text.size();
    slot->layout = std::make_unique<QTextLayout>(text, glyphs().font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    slot->layout->setTextOption(option);
    slot->layout->setCacheEnabled(true);
    const Glyphs& table = glyphs();
    qreal y = 0;
    slot->layout->beginLayout();
    for (QTextLine row = slot->layout->createLine(); row.isValid();
         row = slot->layout->createLine()) {
        // Every row as high as a row of the font's own glyphs, its leading too, and its baseline
        // where theirs is, as in a text box of one font: the rows of a wrapped line stand as far
        // apart as lines do, and a character of a fallback font, higher or deeper, moves
        // neither its row nor the rows below.
        row.setLeadingIncluded(true);
        row.setLineWidth(m_width);
        row.setPosition(QPointF(0, y + table.ascent - row.ascent()));
        y += table.rowHeight;
    }
    slot->layout->endLayout();
    slot->height = laidHeight(y);
    return slot;
}

int ConsoleLayout::laidHeight(qreal rows) const {
    return std::max(qCeil(rows), m_lineSpacing);
}

// --- Lines and pages ---------------------------------------------------------------------

ConsoleLayout::Measured ConsoleLayout::measure(qint64 line) const {
    // Known from the last page: every line of it but its last, which may have grown since.
    const qint64 pageEnd = m_pageFirst + qint64(m_page.size());
    if (line >= m_pageFirst && line < pageEnd &&
        (line + 1 < pageEnd || m_store->lineBytes(line).size() == m_pageLastLength))
        return m_page[std::size_t(line - m_pageFirst)];
    if (fitsAsItIs(m_store->lineBytes(line)))
        return {glyphs().height, true};
    return {laidOut(line)->height, false};
}

bool ConsoleLayout::isPlain(qint64 line) const {
    return measure(line).plain;
}

int ConsoleLayout::height(qint64 line) const {
    return measure(line).height;
}

std::vector<ConsoleLayout::Placed> ConsoleLayout::place(qint64 first, int top, int bottom) const {
    std::vector<Placed> shown;
    if (!m_store)
        return shown;
    if (m_layouts.size() > kLayoutCache)
        m_layouts.clear();
    for (qint64 line = first; line <= m_store->lastLine() && top < bottom; ++line) {
        const Measured measured = measure(line);
        shown.push_back({line, top, measured.height, measured.plain ? nullptr : laidOut(line)});
        top += measured.height;
    }
    return shown;
}

qint64 ConsoleLayout::lastTop(int room) const {
    if (!m_store)
        return 0;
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
    return line;
}

// --- Columns -----------------------------------------------------------------------------

QRectF ConsoleLayout::columnRect(const Placed& place, qsizetype column) const {
    const int blank = glyphs().blank;
    if (!place.laid) {
        const QByteArrayView bytes = m_store->lineBytes(place.line);
        const qreal x = plainX(bytes, column);
        const qreal next = column < bytes.size() ? plainX(bytes, column + 1) : x;
        return QRectF(x, 0, std::max<qreal>(next - x, blank), glyphs().rowHeight);
    }
    const QTextLayout& layout = *place.laid->layout;
    const QTextLine row = layout.lineForTextPosition(int(column));
    if (!row.isValid())
        return {};
    const qreal x = row.cursorToX(int(column));
    const qreal next = column < place.laid->length ? row.cursorToX(int(column) + 1) : x;
    const qreal height = glyphs().rowHeight;
    return QRectF(x, row.lineNumber() * height, std::max<qreal>(next - x, blank), height);
}

qsizetype ConsoleLayout::columnAt(const Placed& place, QPointF point) const {
    if (!place.laid)
        return plainColumnAt(m_store->lineBytes(place.line), point.x());
    const QTextLayout& layout = *place.laid->layout;
    for (int i = 0; i < layout.lineCount(); ++i) {
        if (point.y() < (i + 1) * glyphs().rowHeight || i + 1 == layout.lineCount())
            return layout.lineAt(i).xToCursor(point.x());
    }
    return 0;
}

}  // namespace ui
