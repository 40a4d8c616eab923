#pragma once
// One of the main window's image lists (imgOverig, imgMenu, menuPics, imgMain): pictures
// numbered from 1, each one of the program's own pictures, drawn at the list's size.

#include "ui/pictures.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace core {

class ImageList {
public:
    // names[0] is picture 1; an empty name leaves that number without a picture. size 0 draws
    // each picture at its own size, otherwise at that height.
    explicit ImageList(QStringList names, int size = 0) : m_names(std::move(names)), m_size(size) {}

    int count() const { return static_cast<int>(m_names.size()); }
    QString pictureName(int index) const {
        return index >= 1 && index <= count() ? m_names[index - 1] : QString();
    }
    // A null pixmap for a number the list lacks.
    QPixmap picture(int index) const {
        const QString name = pictureName(index);
        return name.isEmpty() ? QPixmap() : ui::Picture(name, m_size);
    }
    QIcon icon(int index) const { return QIcon(picture(index)); }

private:
    QStringList m_names;
    int m_size;
};

}  // namespace core
