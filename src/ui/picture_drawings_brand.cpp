/*
 * Paints the program's button, card, logo, backdrops and icon tile from a few shared shapes: a
 * diagonal dark gradient, the sight ring and text fitted into a box. Each picture is built from
 * back to front, so the order of the calls decides what covers what. The helpers that draw
 * directly leave their pen and brush on the painter, so each step sets its own before it draws.
 */
#include "picture_drawings.h"

#include "ui/picture_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

namespace ui::drawings {

using namespace ui::kit;

namespace {

const QColor kEmber(0xf0, 0x80, 0x2a);
const QColor kNight(0x0e, 0x16, 0x20);
const QColor kDusk(0x22, 0x38, 0x52);
const QColor kSteel(0xc8, 0xd5, 0xe2);

// The program's mark: a sight ring with four ticks, drawn round a centre.
void sightRing(QPainter& p, QPointF centre, qreal radius, qreal width, const QColor& colour) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(centre, radius, radius);
    for (int i = 0; i < 4; ++i) {
        const qreal angle = qDegreesToRadians(i * 90.0);
        const QPointF direction(qCos(angle), qSin(angle));
        // Each tick crosses the ring, reaching a little further out than in: radius 50 and width 5
        // give a tick from 42 to 59 units from the centre.
        p.drawLine(centre + direction * (radius - width * 1.6),
                   centre + direction * (radius + width * 1.8));
    }
}

// The gradient is fixed to the box's own corners, so the brush suits only a shape that fills that
// box.
QBrush nightSky(const QRectF& box) {
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0.0, kDusk);
    gradient.setColorAt(1.0, kNight);
    return gradient;
}

void heart(QPainter& p, QPointF centre, qreal size, const QColor& colour) {
    QPainterPath path;
    // All offsets are in half sizes. The outline starts at the bottom tip, one s below the centre,
    // curves up the left side to the notch 0.45 s above it, and comes back down the right side as
    // a mirror image.
    const qreal s = size / 2;
    path.moveTo(centre.x(), centre.y() + s);
    path.cubicTo(centre.x() - s * 1.6, centre.y() - s * 0.1, centre.x() - s * 0.7,
                 centre.y() - s * 1.3, centre.x(), centre.y() - s * 0.45);
    path.cubicTo(centre.x() + s * 0.7, centre.y() - s * 1.3, centre.x() + s * 1.6,
                 centre.y() - s * 0.1, centre.x(), centre.y() + s);
    fillOutlined(p, path, colour, colour.darker(170), 0.8);
}

}  // namespace

void donate(QPainter& p) {
    // Inset by half a unit, so the outline of width 1, centred on the edge, covers 0 to 80 across
    // and 0 to 24 down without being cut.
    const QRectF box(0.5, 0.5, 79, 23);
    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0.0, QColor(0xff, 0xe4, 0x8a));
    gold.setColorAt(1.0, QColor(0xef, 0xa4, 0x1a));
    QPainterPath button;
    button.addRoundedRect(box, 11, 11);
    fillOutlined(p, button, gold, QColor(0xa8, 0x6a, 0x00), 1.0);
    heart(p, QPointF(14, 12.3), 11, QColor(0xd8, 0x22, 0x3a));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x23, 0x2f, 0x5c));
    // The text box starts at 25, clear of the heart, whose curves stay within 8.8 units of x 14.
    p.drawPath(fittedText(QStringLiteral("Donate"), QRectF(25, 6, 47, 12)));
}

void sponsor(QPainter& p) {
    const QRectF box(0.5, 0.5, 87, 30);
    QPainterPath card;
    card.addRoundedRect(box, 5, 5);
    fillOutlined(p, card, nightSky(box), QColor(0x4a, 0x66, 0x84), 1.0);
    // The ticks end 11.6 units from the centre, at about x 27, which leaves a gap before the text
    // at 31.
    sightRing(p, QPointF(15.5, 15.5), 8, 2, kEmber);
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel);
    p.drawPath(fittedText(QStringLiteral("Sponsor"), QRectF(31, 9, 50, 13)));
}

void logo(QPainter& p) {
    const QRectF box(1, 1, 298, 198);
    QPainterPath card;
    card.addRoundedRect(box, 16, 16);
    fillOutlined(p, card, nightSky(box), QColor(0x3c, 0x56, 0x74), 1.5);
    p.save();
    // The rings have radii of 72 to 138 round y 74, so the larger ones pass the card's top and
    // bottom edges; the clip cuts them off there. The restore after the loop lifts it again for
    // the rest of the logo.
    p.setClipPath(card);
    // Faint rings behind the mark, like a radar sweep.
    for (int i = 1; i <= 4; ++i) {
        p.setPen(QPen(QColor(0x6a, 0x90, 0xb8, 40 - i * 6), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(150, 74), 50.0 + i * 22, 50.0 + i * 22);
    }
    p.restore();
    sightRing(p, QPointF(150, 74), 50, 5, kEmber);
    // "ReZ" in the ring, with a dark shadow a little below it.
    const QPainterPath rez =
        fittedText(QStringLiteral("ReZ"), QRectF(108, 50, 84, 48), QFont::Black);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    // The shadow has to come before the letters, which are then painted over it from the same
    // path.
    p.drawPath(rez.translated(2, 2.5));
    // Runs from y 50 to y 98, the top and bottom of the box the letters were fitted into.
    QLinearGradient white(QPointF(0, 50), QPointF(0, 98));
    white.setColorAt(0.0, Qt::white);
    white.setColorAt(1.0, kSteel);
    p.setBrush(white);
    p.drawPath(rez);
    // "Uvelvane" below, spaced out, on a thin ember rule.
    QString spaced;
    for (const QChar c : QStringLiteral("UVELVANE")) {
        if (!spaced.isEmpty())
            spaced += u' ';
        spaced += c;
    }
    p.setBrush(kSteel);
    p.drawPath(fittedText(spaced, QRectF(40, 140, 220, 22), QFont::DemiBold));
    p.setPen(QPen(kEmber, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(70, 171), QPointF(230, 171));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8c, 0xa2, 0xba));
    p.drawPath(fittedText(QStringLiteral("game server administration"), QRectF(80, 178, 140, 10),
                          QFont::Normal));
}

void welcome(QPainter& p) {
    // A plain backdrop: the welcome windows write their headings on it in white.
    const QRectF box(0, 0, 300, 200);
    p.fillRect(box, nightSky(box));
    sightRing(p, QPointF(250, 150), 70, 8, QColor(kEmber.red(), kEmber.green(), kEmber.blue(), 70));
    p.setPen(QPen(QColor(0x6a, 0x90, 0xb8, 45), 1.0));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(-20 + i * 40, 200), QPointF(100 + i * 40, 0));
}

void infoBanner(QPainter& p) {
    // The about window's band: its heading stands on it in white, left of the faint ring.
    const QRectF box(0, 0, 520, 80);
    p.fillRect(box, nightSky(box));
    p.setPen(QPen(QColor(0x6a, 0x90, 0xb8, 45), 1.0));
    // The last line starts at x 536, beyond the band's right edge at 520, so the slanted pattern
    // reaches all the way across.
    for (int i = 0; i < 13; ++i)
        p.drawLine(QPointF(-40 + i * 48, 80), QPointF(i * 48, 0));
    sightRing(p, QPointF(470, 40), 28, 4, QColor(kEmber.red(), kEmber.green(), kEmber.blue(), 110));
    p.setPen(QPen(kEmber, 2, Qt::SolidLine, Qt::FlatCap));
    // Two units wide and centred on y 79, the rule fills the band's lowest two units, 78 to 80.
    p.drawLine(QPointF(0, 79), QPointF(520, 79));
}

void program(QPainter& p) {
    const QRectF box(2, 2, 60, 60);
    QPainterPath tile;
    tile.addRoundedRect(box, 12, 12);
    fillOutlined(p, tile, nightSky(box), QColor(0x06, 0x0b, 0x12), 1.5);
    sightRing(p, QPointF(32, 32), 21, 4, kEmber);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The letter's box is centred on (32, 32) like the ring, and its half height of 13 stays
    // inside the ticks, which begin 14.6 units from the centre.
    p.drawPath(fittedText(QStringLiteral("R"), QRectF(22, 19, 20, 26), QFont::Black));
}

}  // namespace ui::drawings
