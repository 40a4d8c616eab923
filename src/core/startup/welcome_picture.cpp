/*
 * Paints two pixmaps in code with QPainter, so neither needs an image file. The functions share no
 * state; like every QPixmap, the results need the GUI application to exist first.
 */
#include "welcome_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace core {

QPixmap welcomeBackground() {
    QPixmap picture(300, 200);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 300, 200);
    sky.setColorAt(0.0, QColor(16, 32, 64));
    sky.setColorAt(1.0, QColor(40, 72, 120));
    painter.fillRect(picture.rect(), sky);
    // A few faint rings, like a radar screen: the program watches servers.
    painter.setPen(QPen(QColor(255, 255, 255, 28), 2));
    // Five rings, radius 40 to 200, share a centre near the lower right corner; the pixmap's edge
    // cuts off whatever falls outside.
    for (int r = 40; r <= 200; r += 40)
        painter.drawEllipse(QPoint(260, 170), r, r);
    painter.setPen(QPen(QColor(120, 200, 255, 60), 3));
    painter.drawLine(QPoint(260, 170), QPoint(90, 40));
    return picture;
}

QPixmap welcomeEmblem() {
    QPixmap picture(32, 32);
    // A new pixmap's pixels are undefined, so the area outside the circle needs this fill to stay
    // clear.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 72, 120));
    painter.setPen(QPen(QColor(120, 200, 255), 2));
    painter.drawEllipse(QRect(2, 2, 28, 28));
    painter.setPen(QPen(Qt::white, 2));
    QPainterPath tick;
    tick.moveTo(9, 16);
    tick.lineTo(14, 21);
    tick.lineTo(23, 11);
    painter.drawPath(tick);
    return picture;
}

}  // namespace core
