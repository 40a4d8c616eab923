#pragma once
// The background picture of the welcome and profile windows (300 x 200 pixels, drawn at the
// top-left corner under the two heading labels) and the welcome window's small picture.

#include <QPixmap>

namespace core {

QPixmap welcomeBackground();
QPixmap welcomeEmblem();

}  // namespace core
