#pragma once
// The program's own pictures, drawn at run time and looked up by name.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace ui {

// The picture of that name at its own size (size 0), or with size pixels as its height (square
// pictures are size x size). An unknown name gives a null pixmap.
QPixmap Picture(const QString& name, int size = 0);
// Draws the picture at its own size with the painter's own transform (a vector device such as
// an SVG file takes it as shapes); false for an unknown name.
bool PaintPicture(const QString& name, QPainter& painter);
// The size a picture has when drawn at its own size; empty for an unknown name.
QSize PictureSize(const QString& name);
// Every name Picture knows.
QStringList PictureNames();
// The program's icon as drawn, in every size the windows take.
QIcon ProgramIcon();
// The installed theme's icon of the program (its name, so that a status-notifier panel draws it
// in its own size), with the drawing above where no theme holds one.
QIcon ProgramThemeIcon();

}  // namespace ui
