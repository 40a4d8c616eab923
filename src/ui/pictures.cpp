/*
 * Finds a picture by name in a fixed table and runs its drawing function on a QPainter. A drawing
 * works in the coordinates of its own size, so Picture scales its painter to the wanted size
 * first, while PaintPicture uses the caller's painter as it stands. Only the table is kept between
 * calls; pixmaps and icons are drawn afresh each time.
 */
#include "pictures.h"

#include "base/program_identity.h"

#include "ui/picture_drawings.h"

#include <QImage>
#include <QPainter>

#include <functional>

namespace ui {

namespace {

struct Drawing {
    const char* name;
    QSize size;  // its own size in pixels, the coordinates it is drawn in
    std::function<void(QPainter&)> draw;
};

// Built on first use and never changed after, so the pointers findDrawing hands out stay valid.
// Its order is the order of PictureNames.
const std::vector<Drawing>& pictureTable() {
    using namespace drawings;
    static const std::vector<Drawing> table = {
        {"ServerNotConnected", {32, 32}, serverNotConnected},
        {"StatusNotConnected", {16, 16}, statusNotConnected},
        {"ServerPublic", {32, 32}, serverPublic},
        {"StatusPublic", {16, 16}, statusPublic},
        {"ServerPrivate", {32, 32}, serverPrivate},
        {"StatusPrivate", {16, 16}, statusPrivate},
        {"Connecting1", {16, 16}, [](QPainter& p) { connecting(p, 1); }},
        {"Connecting2", {16, 16}, [](QPainter& p) { connecting(p, 2); }},
        {"Connecting3", {16, 16}, [](QPainter& p) { connecting(p, 3); }},
        {"Connecting4", {16, 16}, [](QPainter& p) { connecting(p, 4); }},
        {"GameCoD", {16, 16}, gameCoD},
        {"GameCoDUO", {16, 16}, gameCoDUO},
        {"GameCoD2", {16, 16}, gameCoD2},
        {"GameCoD4", {16, 16}, gameCoD4},
        {"MenuConnect", {13, 13}, menuConnect},
        {"MenuDisconnect", {13, 13}, menuDisconnect},
        {"MenuExit", {13, 13}, menuExit},
        {"MenuPreferences", {13, 13}, menuPreferences},
        {"MenuUpdate", {13, 13}, menuUpdate},
        {"MenuAbout", {13, 13}, menuAbout},
        {"Donate", {80, 24}, donate},
        {"Sponsor", {88, 31}, sponsor},
        {"Logo", {300, 200}, logo},
        {"Welcome", {300, 200}, welcome},
        {"InfoBanner", {520, 80}, infoBanner},
        {"Program", {64, 64}, program},
    };
    return table;
}

// The match is exact, letter case included; null means the name is unknown, and each caller turns
// that into its own empty result.
const Drawing* findDrawing(const QString& name) {
    for (const Drawing& drawing : pictureTable()) {
        if (name == QLatin1String(drawing.name))
            return &drawing;
    }
    return nullptr;
}

}  // namespace

QPixmap Picture(const QString& name, int size) {
    const Drawing* drawing = findDrawing(name);
    if (!drawing)
        return {};
    const QSize own = drawing->size;
    // The width follows from the height and is rounded down: Sponsor, 88 x 31, at size 16 gives 88
    // * 16 / 31 = 45, so 45 x 16. The floor of 1 keeps a narrow picture from vanishing. A size of
    // 0 or less means the picture's own size.
    const QSize target =
        size > 0 ? QSize(std::max(1, own.width() * size / own.height()), size) : own;
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show wherever the drawing leaves gaps.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Each axis has its own factor because the width was rounded: 45/88 and 16/31 differ slightly,
    // and together they fill the image exactly.
    painter.scale(qreal(target.width()) / own.width(), qreal(target.height()) / own.height());
    drawing->draw(painter);
    // Painting must end before the image is handed over for conversion.
    painter.end();
    return QPixmap::fromImage(image);
}

bool PaintPicture(const QString& name, QPainter& painter) {
    const Drawing* drawing = findDrawing(name);
    if (!drawing)
        return false;
    // No antialiasing is set here and the painter's state is not saved; both are up to the caller.
    drawing->draw(painter);
    return true;
}

QSize PictureSize(const QString& name) {
    const Drawing* drawing = findDrawing(name);
    return drawing ? drawing->size : QSize();
}

QStringList PictureNames() {
    QStringList names;
    for (const Drawing& drawing : pictureTable())
        names.append(QLatin1String(drawing.name));
    return names;
}

QIcon ProgramIcon() {
    QIcon icon;
    // Each size is drawn from the shapes instead of being scaled from one bitmap.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(Picture(QStringLiteral("Program"), size));
    return icon;
}

QIcon ProgramThemeIcon() {
    return QIcon::fromTheme(QLatin1String(base::kProgramId), ProgramIcon());
}

}  // namespace ui
