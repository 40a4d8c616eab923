/*
 * Draws the game emblems as one shield in different colours with a different short text. Each
 * picture function only fills an Emblem and hands it to shield, so a change there changes every
 * emblem alike.
 */
#include "picture_drawings.h"

#include "ui/picture_kit.h"

#include <QPainter>

namespace ui::drawings {

using namespace ui::kit;

namespace {

// Filled by position in the calls below, so the order of the fields matters: the first three are
// the fill from highlight to shade, then come the outline and the colour shared by text and rim.
struct Emblem {
    QColor light;
    QColor base;
    QColor dark;
    QColor edge;
    QColor figure;
    const char* text;
};

void shield(QPainter& p, const Emblem& emblem) {
    const QRectF box(1.5, 1.0, 13, 14.2);
    fillOutlined(p, shieldPath(box), litBrush(box, emblem.light, emblem.base, emblem.dark),
                 emblem.edge, 1.0);
    // A thin inner rim, so that the dark shield stands out on a dark menu too.
    QPainterPath rim = shieldPath(box.adjusted(1.6, 1.6, -1.6, -1.8));
    p.setBrush(Qt::NoBrush);
    p.setPen(
        QPen(QColor(emblem.figure.red(), emblem.figure.green(), emblem.figure.blue(), 90), 0.6));
    p.drawPath(rim);
    const QString text = QString::fromLatin1(emblem.text);
    // Longer text gets a wider, flatter box, because fittedText keeps proportions: "UO" has 8.4 by
    // 6.2 units, a single digit 7 by 8.4.
    const QRectF area = text.size() > 1 ? QRectF(3.8, 4.2, 8.4, 6.2) : QRectF(4.5, 3.4, 7, 8.4);
    p.setPen(Qt::NoPen);
    p.setBrush(emblem.figure);
    p.drawPath(fittedText(text, area));
}

const QColor kPale(0xee, 0xe8, 0xcf);

}  // namespace

void gameCoD(QPainter& p) {
    shield(p, {QColor(0x55, 0x55, 0x55), QColor(0x22, 0x22, 0x22), QColor(0x08, 0x08, 0x08),
               QColor(0x00, 0x00, 0x00), kPale, "1"});
}

void gameCoDUO(QPainter& p) {
    shield(p, {QColor(0xff, 0x9a, 0x62), QColor(0xe0, 0x4a, 0x14), QColor(0x9a, 0x26, 0x05),
               QColor(0x5a, 0x15, 0x02), kPale, "UO"});
}

void gameCoD2(QPainter& p) {
    // This shield is light, so its figure is dark brown instead of the pale tone the others use.
    shield(p, {QColor(0xff, 0xfb, 0xec), QColor(0xe2, 0xd9, 0xb8), QColor(0xa8, 0x9c, 0x74),
               QColor(0x5c, 0x50, 0x30), QColor(0x3a, 0x2c, 0x16), "2"});
}

void gameCoD4(QPainter& p) {
    shield(p, {QColor(0x8c, 0xd0, 0x5e), QColor(0x3f, 0x8a, 0x22), QColor(0x1d, 0x4d, 0x0c),
               QColor(0x0f, 0x2e, 0x05), kPale, "4"});
}

}  // namespace ui::drawings
