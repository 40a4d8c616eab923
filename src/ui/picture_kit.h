#pragma once
// The shapes the program's pictures are drawn from: stars, shields, padlocks, gears and text
// fitted into a box, so that every picture is built of the same few parts.

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace ui::kit {

QPainterPath starPath(QPointF centre, qreal outer, qreal innerRatio = 0.46);
QPainterPath shieldPath(const QRectF& box);
QPainterPath gearPath(QPointF centre, qreal outer, qreal inner, int teeth);
// The outline of the text in a bold sans font, scaled to fit the box (aspect kept) and centred.
QPainterPath fittedText(const QString& text, const QRectF& box, int weight = QFont::Bold);

// A radial gradient lit from the upper left, from light through base to dark.
QBrush litBrush(const QRectF& box, const QColor& light, const QColor& base, const QColor& dark);

void fillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& fill,
                  const QColor& outline, qreal outlineWidth);
// A padlock whose body fills the box; its shackle stands above it.
void drawPadlock(QPainter& painter, const QRectF& body);

}  // namespace ui::kit
