#pragma once
// The program's own pictures, drawn at run time and looked up by name.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace ui {

// The picture of that name at its own size (size 0), or with size pixels as its height (square
// pictures are size x size). An unknown name gives a null pixmap.
QPixmap Picture(const QString& name, int size = 0);
// The size a picture has when drawn at its own size; empty for an unknown name.
QSize PictureSize(const QString& name);
// Every name Picture knows.
QStringList PictureNames();
// The program's icon; also the tray icon.
QIcon ProgramIcon();

}  // namespace ui
