#pragma once
// Where the console's text stands, without a widget: the rows each line of a LineStore takes at
// a width in a font, where a column stands and which column is nearest to a point, and which
// lines fill a page. The box paints from it, hit-tests with it and scrolls by it; assistive
// technology reads its geometry through the box, from the same layout.
//
// A plain line holds only characters the font draws itself and fits in one row: it is measured
// glyph by glyph from the font's own advances, without being laid out or shaped. Every other line
// (a tab, a control, a character of a fallback font, a line that wraps) is laid out
// (QTextLayout) and kept for the next ask. The two agree character for character, as the text
// font shapes nothing and kerns nothing: each character is its own glyph at its own advance.
//
// The box scrolls by whole lines and shows a line taller than itself from its top, so a line is
// laid out only as far as kLaidRowsAtMost rows hold it: a line of megabytes costs a screenful.
//
// Only the last line of the store grows, so a line laid out before, of the same length, is the
// same line; the last page keeps the measures of its lines, and the next ask measures only the
// lines added since and the last line if it grew.

#include <QByteArrayView>
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QRectF>
#include <QTextLayout>
#include <QVarLengthArray>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace base {
class LineStore;
}

namespace ui {

class ConsoleLayout {
public:
    // Rows enough for any screen: a line is laid out as far as the characters that fill as many
    // rows of blanks at the width (more rows where its characters are narrower).
    static constexpr int kLaidRowsAtMost = 256;

    struct Laid {
        std::unique_ptr<QTextLayout> layout;
        // The characters laid out: the line's, or its first where it is longer than a screenful.
        qsizetype length = 0;
        int height = 0;
    };
    // A line of a page: its top edge and its height; laid is empty for a plain line.
    struct Placed {
        qint64 line;
        int top;
        int height;
        std::shared_ptr<const Laid> laid;
    };
    struct Glyphs {
        // The font as the text is laid out and drawn: without kerning or shaping.
        QFont font;
        QRawFont raw;
        // Per Windows-1252 byte: whether the font's own glyph draws it, that glyph and its
        // advance.
        std::array<bool, 256> own{};
        std::array<quint32, 256> index{};
        std::array<qreal, 256> advance{};
        // A row's baseline and height as laid out, and the height a line of one row takes.
        qreal ascent = 0;
        qreal rowHeight = 0;
        int height = 0;
        // The width a selected line end shows.
        int blank = 0;
    };

    // The text laid out; it must outlive the layout or be replaced first.
    void setStore(const base::LineStore* store);
    // The font and the width the lines wrap at; a change measures every line afresh.
    void setFont(const QFont& font);
    void setWidth(int width);
    int width() const { return m_width; }
    // The text was replaced: every measure goes.
    void reset();
    // Lets go of the layouts of lines the store no longer holds.
    void dropGoneLines();

    const Glyphs& glyphs() const;
    // Whether a line is drawn from the glyphs as it is, and the height its rows take.
    bool isPlain(qint64 line) const;
    int height(qint64 line) const;
    // The lines from first on, the first with its top at top, while their tops stand above
    // bottom.
    std::vector<Placed> place(qint64 first, int top, int bottom) const;
    // The greatest top line: the first of the last lines that fit in room (the last line
    // counts even where it alone is higher).
    qint64 lastTop(int room) const;
    // A plain line's glyphs and where they stand from its top left, blanks left out; the glyphs
    // of the columns [from, to) run from split[0] to split[1], whose edges stand at edge (to past
    // the line's length: its end); the line's width.
    struct PlainRun {
        QVarLengthArray<quint32, 256> indexes;
        QVarLengthArray<QPointF, 256> positions;
        std::array<qsizetype, 2> split{};
        std::array<qreal, 2> edge{};
        qreal width = 0;
    };
    PlainRun plainRun(qint64 line, qint64 from, qint64 to) const;
    // Where a column of a placed line stands, from the line's top left (the width of a blank
    // at its end); empty where no row holds it.
    QRectF columnRect(const Placed& place, qsizetype column) const;
    // The column whose start is nearest to a point, from the line's top left.
    qsizetype columnAt(const Placed& place, QPointF point) const;

private:
    struct Measured {
        int height = 0;
        bool plain = false;
    };

    Measured measure(qint64 line) const;
    bool fitsAsItIs(QByteArrayView bytes) const;
    std::shared_ptr<const Laid> laidOut(qint64 line) const;
    qsizetype laidAtMost() const;
    int laidHeight(qreal rows) const;
    qreal plainX(QByteArrayView bytes, qsizetype column) const;
    qsizetype plainColumnAt(QByteArrayView bytes, qreal x) const;

    const base::LineStore* m_store = nullptr;
    QFont m_font;
    int m_lineSpacing = 0;
    int m_width = 1;
    mutable QHash<qint64, std::shared_ptr<Laid>> m_layouts;
    mutable std::optional<Glyphs> m_glyphs;
    // The last page as lastTop() last found it: the measures of its lines from pageFirst on, and
    // the length of its last line, which alone can grow.
    mutable std::vector<Measured> m_page;
    mutable qint64 m_pageFirst = 0;
    mutable qsizetype m_pageLastLength = -1;
};

}  // namespace ui
