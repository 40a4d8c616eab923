/*
 * Passes slider changes on to QScrollBar only when the look differs from the one last painted.
 */
#include "steady_scroll_bar.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace ui {

void SteadyScrollBar::sliderChange(SliderChange change) {
    if (change == SliderOrientationChange || (!m_setting && (!m_painted || look() != *m_painted)))
        QScrollBar::sliderChange(change);
}

void SteadyScrollBar::paintEvent(QPaintEvent* event) {
    m_painted = look();
    QScrollBar::paintEvent(event);
}

SteadyScrollBar::Look SteadyScrollBar::look() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The ends are compared as well as the rectangle, since in a long range the value can reach an
    // end without the slider moving a whole pixel.
    return {
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        value() == minimum(), value() == maximum()};
}

}  // namespace ui
