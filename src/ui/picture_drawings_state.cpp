/*
 * Draws the connection states, with larger server pictures and smaller status ones. Public and
 * private share the star, private adding a padlock over its lower right; not connected is a cross,
 * on a disc in the large form. Connecting is a grey ring that fills up with green.
 */
#include "picture_drawings.h"

#include "ui/picture_kit.h"

#include <QPainter>

namespace ui::drawings {

using namespace ui::kit;

namespace {

const QColor kStarLight(0xff, 0xf6, 0xa8);
const QColor kStarBase(0xf7, 0xc8, 0x12);
const QColor kStarDark(0xd8, 0x8c, 0x00);
const QColor kStarEdge(0x8a, 0x55, 0x00);

void star(QPainter& p, QPointF centre, qreal radius, qreal edge) {
    // The square round the star's circle, so the highlight moves and scales with the star.
    const QRectF box(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2);
    fillOutlined(p, starPath(centre, radius), litBrush(box, kStarLight, kStarBase, kStarDark),
                 kStarEdge, edge);
}

void cross(QPainter& p, const QRectF& box, qreal width, const QColor& colour) {
    // The round caps reach half the pen's width beyond the box, so the box must be smaller than
    // the space the cross may fill.
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
}

}  // namespace

void serverNotConnected(QPainter& p) {
    const QRectF disc(1.5, 1.5, 29, 29);
    QPainterPath path;
    path.addEllipse(disc);
    fillOutlined(p, path,
                 litBrush(disc, QColor(0xff, 0x8a, 0x7a), QColor(0xdc, 0x22, 0x14),
                          QColor(0x93, 0x0c, 0x04)),
                 QColor(0x62, 0x07, 0x02), 1.2);
    cross(p, QRectF(10, 10, 12, 12), 4.2, Qt::white);
    // A soft gloss on the upper half keeps the disc from looking flat.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QRectF(7, 3.5, 18, 9));
}

void statusNotConnected(QPainter& p) {
    const QRectF box(4, 4, 8, 8);
    // The wide dark cross goes first; the narrower one on top leaves a dark edge of 0.9 on each
    // side, (4.6 - 2.8) / 2.
    cross(p, box, 4.6, QColor(0x6e, 0x08, 0x03));
    cross(p, box, 2.8, QColor(0xe8, 0x2e, 0x1f));
}

void serverPublic(QPainter& p) {
    // The centre is set low because a star reaches less far down than up: with radius 15 its top
    // is at y 2 and its lower points at about y 29.
    star(p, QPointF(16, 17), 15, 1.2);
}

void statusPublic(QPainter& p) {
    star(p, QPointF(8, 8.6), 7.6, 0.9);
}

void serverPrivate(QPainter& p) {
    star(p, QPointF(14, 15), 13.5, 1.2);
    drawPadlock(p, QRectF(18.5, 19.5, 12, 10.5));
}

void statusPrivate(QPainter& p) {
    star(p, QPointF(7, 7.6), 6.8, 0.9);
    drawPadlock(p, QRectF(9, 9.6, 6.5, 5.8));
}

void connecting(QPainter& p, int quarters) {
    const QRectF ring(2.5, 2.5, 11, 11);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xc4, 0xc9, 0xd0), 3.0));
    p.drawEllipse(ring);
    // Filled clockwise from the top, one quarter for each step done.
    p.setPen(QPen(QColor(0x1f, 0x9d, 0x3a), 3.0, Qt::SolidLine, Qt::FlatCap));
    // Starts at the top, 90 degrees, and a negative span runs clockwise: one quarter is -1440
    // sixteenths of a degree, four are the full -5760.
    p.drawArc(ring, 90 * 16, -90 * 16 * quarters);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x9d, 0x3a));
    p.drawEllipse(QPointF(8, 8), 1.3, 1.3);
}

}  // namespace ui::drawings
