/*
 * Shows a horizontal line as a widget one pixel high: the constructor and the setters store twips
 * and then call place(), which turns them into the widget's geometry, and paintEvent draws across
 * its full width.
 */
#include "line_control.h"

#include "ui/twips.h"

#include <QPainter>

namespace core {

LineControl::LineControl(int x1, int y1, int x2, QWidget* parent)
    : QWidget(parent), m_x1(x1), m_y1(y1), m_x2(x2) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

void LineControl::setX1(int twips) {
    m_x1 = twips;
    place();
}

void LineControl::setX2(int twips) {
    m_x2 = twips;
    place();
}

void LineControl::setShift(int twips) {
    m_shift = twips;
    place();
}

void LineControl::place() {
    // The ends may come in either order: 900 and 300 give left 300 and length 600.
    const int left = std::min(m_x1, m_x2) + m_shift;
    const int length = std::abs(m_x2 - m_x1);
    // The added pixel keeps a line whose ends coincide visible.
    setGeometry(ui::TwipsToPixels(left), ui::TwipsToPixels(m_y1), ui::TwipsToPixels(length) + 1, 1);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(0, 0, width() - 1, 0);
}

}  // namespace core
