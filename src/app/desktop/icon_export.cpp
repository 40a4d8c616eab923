// Writes the program's icon as the files of a hicolor icon theme, at build time: the icon is
// drawn in code, so the installed icons are the very drawing the windows and the tray show.
// Usage: icon_export <folder> <size>...; a number writes <folder>/<size>x<size>/apps/<name>.png,
// "scalable" writes <folder>/scalable/apps/<name>.svg, the drawing's shapes as SVG.
#include "base/program_identity.h"
#include "ui/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>

#include <cstdio>

namespace {

bool writeSvg(const QString& file) {
    const QSize own = ui::PictureSize(QStringLiteral("Program"));
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(own);
    svg.setViewBox(QRect(QPoint(0, 0), own));
    svg.setTitle(QLatin1String(base::kProgramName));
    svg.setDescription(QStringLiteral("The program's icon"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const bool drawn = ui::PaintPicture(QStringLiteral("Program"), painter);
    return painter.end() && drawn;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: icon_export <folder> <size|scalable>...\n");
        return 2;
    }
    const QString name = QLatin1String(base::kProgramId);
    for (const QString& arg : args.mid(2)) {
        if (arg == QLatin1String("scalable")) {
            const QString dir = args[1] + QStringLiteral("/scalable/apps");
            const QString file = dir + u'/' + name + QStringLiteral(".svg");
            if (!QDir().mkpath(dir) || !writeSvg(file)) {
                std::fprintf(stderr, "icon_export: cannot write %s\n", qPrintable(file));
                return 1;
            }
            continue;
        }
        bool ok = false;
        const int size = arg.toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "icon_export: not a size: %s\n", qPrintable(arg));
            return 2;
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        const QString file = dir + u'/' + name + QStringLiteral(".png");
        const QPixmap icon = ui::Picture(QStringLiteral("Program"), size);
        if (!QDir().mkpath(dir) || icon.size() != QSize(size, size) || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "icon_export: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
