/*
 * Holds the shapes, text outlines, brush and painting steps that the drawings are put together
 * from. The path functions only compute geometry in the caller's coordinates; fillOutlined paints
 * a path, and drawPadlock is a whole small picture built on it. These two save and restore the
 * painter, so the caller's pen and brush survive the call.
 */
#include "picture_kit.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace ui::kit {

QPainterPath starPath(QPointF centre, qreal outer, qreal innerRatio) {
    QPainterPath path;
    const qreal inner = outer * innerRatio;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = (i % 2 == 0) ? outer : inner;
        // Painter coordinates grow downwards, so -90 degrees is straight up. Steps of 36 alternate
        // between tips and notches: a tip at -90, a notch at -54, the next tip at -18.
        const qreal angle = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF point(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

QPainterPath shieldPath(const QRectF& box) {
    const qreal l = box.left(), r = box.right(), t = box.top(), b = box.bottom();
    const qreal cx = box.center().x();
    // The sides run straight down to here and then curve in to the point at the bottom centre. A
    // box 14.2 high with its top at 1.0 has its shoulders at 7.39.
    const qreal shoulder = t + box.height() * 0.45;
    QPainterPath path;
    path.moveTo(l, t);
    path.quadTo(cx, t + box.height() * 0.08, r, t);
    path.lineTo(r, shoulder);
    path.cubicTo(r, t + box.height() * 0.75, cx + box.width() * 0.22, b - box.height() * 0.1, cx,
                 b);
    path.cubicTo(cx - box.width() * 0.22, b - box.height() * 0.1, l, t + box.height() * 0.75, l,
                 shoulder);
    path.closeSubpath();
    return path;
}

QPainterPath gearPath(QPointF centre, qreal outer, qreal inner, int teeth) {
    QPainterPath path;
    const qreal step = 360.0 / teeth;
    for (int i = 0; i < teeth; ++i) {
        // Each tooth: a flat top over a quarter of its step, flanks over the next quarters.
        const qreal a = -90.0 + i * step;
        // Two points on the outer radius between two on the inner one. With 8 teeth the step is 45
        // degrees, so a tooth's top spans 5.4 degrees to either side of its middle and its foot
        // 11.25; a straight line joins it to the next tooth.
        const qreal angles[] = {a - step * 0.25, a - step * 0.12, a + step * 0.12, a + step * 0.25};
        const qreal radii[] = {inner, outer, outer, inner};
        for (int k = 0; k < 4; ++k) {
            const qreal angle = qDegreesToRadians(angles[k]);
            const QPointF point(centre.x() + radii[k] * qCos(angle),
                                centre.y() + radii[k] * qSin(angle));
            if (i == 0 && k == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath fittedText(const QString& text, const QRectF& box, int weight) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(static_cast<QFont::Weight>(weight));
    // Only a working size: the outline is scaled to the box below, so the box alone decides how
    // large the text ends up.
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Empty or blank text has no outline to measure; returning here avoids dividing by a zero
    // width or height.
    if (bounds.isEmpty())
        return path;
    // The smaller ratio keeps the letters' proportions and fits both ways: an outline of 200 by 80
    // in a box of 50 by 13 has ratios 0.25 and 0.1625, and becomes 32.5 by 13.
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform transform;
    // These steps act on the path in reverse order: its centre moves to the origin, it is scaled
    // there, and then it moves to the box's centre. The text is thus centred by its visible
    // outline, not by its baseline.
    transform.translate(box.center().x(), box.center().y());
    transform.scale(scale, scale);
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform.map(path);
}

QBrush litBrush(const QRectF& box, const QColor& light, const QColor& base, const QColor& dark) {
    // The light colour starts up and to the left of the centre, as if lit from there. The radius
    // depends on the width alone: a disc 12 wide gets 9.
    QRadialGradient gradient(
        box.center(), box.width() * 0.75,
        QPointF(box.left() + box.width() * 0.35, box.top() + box.height() * 0.3));
    gradient.setColorAt(0.0, light);
    gradient.setColorAt(0.55, base);
    gradient.setColorAt(1.0, dark);
    return gradient;
}

void fillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& fill,
                  const QColor& outline, qreal outlineWidth) {
    painter.save();
    painter.setBrush(fill);
    // A width of zero has to mean no pen, since Qt draws a pen of width 0 as a hairline.
    if (outlineWidth > 0)
        painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.drawPath(path);
    painter.restore();
}

void drawPadlock(QPainter& painter, const QRectF& body) {
    painter.save();
    const qreal w = body.width();
    // At least one unit thick, so the shackle stays visible on small locks: a body 12 wide gives
    // about 2, one 5 wide would give only 0.85.
    const qreal line = std::max<qreal>(1.0, w * 0.17);
    // The shackle: an arch from the body's top, a little narrower than the body.
    const QRectF arch(body.left() + w * 0.2, body.top() - w * 0.55, w * 0.6, w * 1.1);
    painter.setBrush(Qt::NoBrush);
    // The dark arc is one unit wider than the light one drawn over it, which leaves a rim of half
    // a unit on each side.
    painter.setPen(QPen(QColor(0x3b, 0x41, 0x48), line + 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(arch, 0, 180 * 16);
    painter.setPen(QPen(QColor(0xc9, 0xd0, 0xd8), line, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(arch, 0, 180 * 16);
    QLinearGradient metal(body.topLeft(), body.bottomLeft());
    metal.setColorAt(0.0, QColor(0xf3, 0xd3, 0x6b));
    metal.setColorAt(1.0, QColor(0xb0, 0x7a, 0x12));
    QPainterPath box;
    box.addRoundedRect(body, w * 0.15, w * 0.15);
    // Painted after the shackle, whose ends stop at the body's top edge, so the body covers the
    // joint.
    fillOutlined(painter, box, metal, QColor(0x5c, 0x3d, 0x05), std::max<qreal>(0.8, w * 0.08));
    // The keyhole.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3b, 0x2a, 0x06));
    const QPointF hole(body.center().x(), body.top() + body.height() * 0.42);
    painter.drawEllipse(hole, w * 0.12, w * 0.12);
    // The slot starts at the hole's centre, so the two overlap and read as one shape.
    painter.drawRect(QRectF(hole.x() - w * 0.05, hole.y(), w * 0.1, body.height() * 0.3));
    painter.restore();
}

}  // namespace ui::kit
