#include "pictures.h"

namespace ui {

QPixmap Picture(const QString& name, int size) {
    const QSize own = PictureSize(name);
    if (own.isEmpty())
        return {};
    QPixmap pixmap(size > 0 ? QSize(own.width() * size / own.height(), size) : own);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QSize PictureSize(const QString& name) {
    return PictureNames().contains(name) ? QSize(16, 16) : QSize();
}

QStringList PictureNames() {
    return {};
}

QIcon ProgramIcon() {
    return QIcon();
}

}  // namespace ui
