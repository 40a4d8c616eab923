#include "map_card.h"

#include "ui/picture_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace maps {

namespace {

// The golden angle: each next index lands in the widest gap left by the ones before it.
constexpr double kHueStep = 137.508;

QImage blankCard(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is filled before anything is painted over it.
    image.fill(Qt::transparent);
    return image;
}

void paintBackground(QPainter& p, const QRectF& box, const QColor& colour) {
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0.0, colour);
    shade.setColorAt(1.0, colour.darker(260));
    p.fillRect(box, shade);
    // A map grid, as on a planning sheet.
    p.setPen(QPen(QColor(255, 255, 255, 28), 1.0));
    // The first line stands 24 in from the edge: a card 306 wide gets 12 upright lines, at 24 to
    // 288.
    for (qreal x = box.left() + 24; x < box.right(); x += 24)
        p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    for (qreal y = box.top() + 24; y < box.bottom(); y += 24)
        p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    p.setPen(QPen(colour.lighter(150), 2.0));
    p.setBrush(Qt::NoBrush);
    // A pen 2 wide straddles the line it draws, so the rectangle is drawn 1 inside the box to keep
    // the whole border on the card.
    p.drawRect(box.adjusted(1, 1, -1, -1));
}

void paintShadowedText(QPainter& p, const QPainterPath& text, const QColor& fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(text.translated(2, 2));
    p.setBrush(fill);
    p.drawPath(text);
}

}  // namespace

QColor MapCardColour(int picture) {
    // Picture 3 gives 412.524, which wraps to 52.524 and so hue 52. The index must not be
    // negative: fmod keeps the sign, and fromHsv takes no negative hue but -1.
    const int hue = static_cast<int>(std::fmod(picture * kHueStep, 360.0));
    return QColor::fromHsv(hue, 150, 175);
}

QImage DrawMapCard(const QString& name, const QString& subtitle, const QColor& colour, QSize size) {
    QImage image = blankCard(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(0, 0), QSizeF(size));
    paintBackground(p, box, colour);
    const qreal w = box.width(), h = box.height();
    // Without a subtitle the name's box is 0.28 of the height, else 0.22, which leaves a gap of
    // 0.06 above the subtitle at 0.62.
    const qreal nameBottom = subtitle.isEmpty() ? h * 0.62 : h * 0.56;
    paintShadowedText(
        p, ui::kit::fittedText(name, QRectF(w * 0.08, h * 0.34, w * 0.84, nameBottom - h * 0.34)),
        Qt::white);
    if (!subtitle.isEmpty()) {
        paintShadowedText(
            p,
            ui::kit::fittedText(subtitle, QRectF(w * 0.12, h * 0.62, w * 0.76, h * 0.10),
                                QFont::DemiBold),
            QColor(235, 235, 220));
    }
    return image;
}

QImage DrawUnknownMapCard(QSize size) {
    QImage image = blankCard(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(0, 0), QSizeF(size));
    paintBackground(p, box, QColor(0x6b, 0x70, 0x78));
    const qreal w = box.width(), h = box.height();
    paintShadowedText(
        p, ui::kit::fittedText(QStringLiteral("?"), QRectF(w * 0.3, h * 0.14, w * 0.4, h * 0.5)),
        QColor(230, 230, 230));
    paintShadowedText(
        p,
        ui::kit::fittedText(QStringLiteral("unknown map"),
                            QRectF(w * 0.2, h * 0.72, w * 0.6, h * 0.11), QFont::DemiBold),
        QColor(230, 230, 230));
    return image;
}

}  // namespace maps
