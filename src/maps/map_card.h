#pragma once
// The cards the maps windows show in place of map screenshots: the map's name on a colour of
// its own, over a faint map grid; and one card for a map the window does not know.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace maps {

// Spread round the colour wheel by the picture's index, so neighbouring maps never look alike
// and a map keeps its colour in every window that gives it the same index.
QColor MapCardColour(int picture);

// subtitle may be empty.
QImage DrawMapCard(const QString& name, const QString& subtitle, const QColor& colour, QSize size);
QImage DrawUnknownMapCard(QSize size);

}  // namespace maps
