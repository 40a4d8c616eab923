/*
 * Draws the small menu icons in a space about 13 units square. Three of them share a lit disc with
 * a white sign on it, and the arrows are a stroked line or arc with a filled head from arrowHead.
 * The heads come after their strokes, both to cover the stroke's end and because arrowHead
 * switches the pen off.
 */
#include "picture_drawings.h"

#include "ui/picture_kit.h"

#include <QPainter>

namespace ui::drawings {

using namespace ui::kit;

namespace {

// The half unit of margin holds the outline: at width 0.8 it reaches from 0.1 to 12.9.
const QRectF kDisc(0.5, 0.5, 12, 12);

void disc(QPainter& p, const QColor& light, const QColor& base, const QColor& dark) {
    QPainterPath path;
    path.addEllipse(kDisc);
    fillOutlined(p, path, litBrush(kDisc, light, base, dark), dark.darker(160), 0.8);
}

void arrowHead(QPainter& p, QPointF tip, QPointF back, qreal half, const QColor& colour) {
    // The direction turned by a right angle and scaled to half gives the offset of the two rear
    // corners, so tip and back must differ for the division to work. For the connect arrow, tip
    // (10.4, 6.5), back (6.6, 6.5) and half 3 put the corners at (6.6, 9.5) and (6.6, 3.5).
    const QPointF along = tip - back;
    const QPointF across(-along.y(), along.x());
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF side = across / length * half;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + side);
    head.lineTo(back - side);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
}

}  // namespace

void menuConnect(QPainter& p) {
    disc(p, QColor(0x9b, 0xe8, 0x8a), QColor(0x2e, 0xa8, 0x3a), QColor(0x17, 0x66, 0x1e));
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    // The shaft ends at 7.0, past the head's back at 6.6, so no gap shows between them.
    p.drawLine(QPointF(3.2, 6.5), QPointF(7.0, 6.5));
    arrowHead(p, QPointF(10.4, 6.5), QPointF(6.6, 6.5), 3.0, Qt::white);
}

void menuDisconnect(QPainter& p) {
    disc(p, QColor(0xff, 0x9c, 0x8c), QColor(0xd8, 0x2a, 0x1a), QColor(0x86, 0x10, 0x06));
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.6, 6.5), QPointF(9.4, 6.5));
}

void menuExit(QPainter& p) {
    // A door standing ajar, an arrow leaving through it.
    QLinearGradient wood(QPointF(1, 0), QPointF(8, 0));
    wood.setColorAt(0.0, QColor(0xc6, 0x86, 0x4a));
    wood.setColorAt(1.0, QColor(0x8a, 0x52, 0x22));
    QPainterPath door;
    door.addRect(QRectF(1.5, 1.0, 6.5, 11.0));
    fillOutlined(p, door, wood, QColor(0x4a, 0x2a, 0x0e), 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf5, 0xd0, 0x50));
    p.drawEllipse(QPointF(6.4, 6.8), 0.8, 0.8);
    p.setPen(QPen(QColor(0xc8, 0x1e, 0x12), 1.7, Qt::SolidLine, Qt::RoundCap));
    // Painted after the door, so that the shaft is seen crossing its right edge at x 8.
    p.drawLine(QPointF(5.0, 6.5), QPointF(9.2, 6.5));
    arrowHead(p, QPointF(12.6, 6.5), QPointF(9.0, 6.5), 2.8, QColor(0xc8, 0x1e, 0x12));
}

void menuPreferences(QPainter& p) {
    const QPointF centre(6.5, 6.5);
    QPainterPath gear = gearPath(centre, 6.1, 4.4, 8);
    QPainterPath hole;
    hole.addEllipse(centre, 1.8, 1.8);
    // The hole is cut out of the path, not painted over, so the background shows through and the
    // hole's edge gets the outline too.
    gear = gear.subtracted(hole);
    fillOutlined(p, gear,
                 litBrush(QRectF(0.4, 0.4, 12.2, 12.2), QColor(0xe4, 0xe8, 0xec),
                          QColor(0x93, 0x9c, 0xa6), QColor(0x55, 0x5d, 0x66)),
                 QColor(0x34, 0x3a, 0x40), 0.8);
}

void menuUpdate(QPainter& p) {
    const QColor blue(0x1f, 0x74, 0xd0);
    const QRectF ring(2.0, 2.0, 9.0, 9.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(blue, 1.8, Qt::SolidLine, Qt::FlatCap));
    // Two arcs chasing each other round, each ending in an arrow head.
    p.drawArc(ring, 100 * 16, 140 * 16);
    // Qt counts arcs in sixteenths of a degree, counterclockwise from the right. The first arc
    // covers 100 to 240 degrees and this one 280 to 420, that is 60, which leaves two gaps of 40
    // degrees for the heads.
    p.drawArc(ring, 280 * 16, 140 * 16);
    arrowHead(p, QPointF(10.6, 3.0), QPointF(8.6, 5.6), 2.2, blue);
    // The first head turned half round the centre (6.5, 6.5); move one and the other has to
    // follow.
    arrowHead(p, QPointF(2.4, 10.0), QPointF(4.4, 7.4), 2.2, blue);
}

void menuAbout(QPainter& p) {
    disc(p, QColor(0xa8, 0xcc, 0xff), QColor(0x2f, 0x6f, 0xd0), QColor(0x14, 0x3a, 0x80));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(6.5, 3.6), 1.1, 1.1);
    p.drawRoundedRect(QRectF(5.6, 5.4, 1.8, 5.0), 0.5, 0.5);
}

}  // namespace ui::drawings
