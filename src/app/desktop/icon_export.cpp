// Writes the program's icon as the PNG files of a hicolor icon theme, at build time: the icon is
// drawn in code, so the installed icons are the very drawing the windows and the tray show.
// Usage: icon_export <folder> <size>...; writes <folder>/<size>x<size>/apps/<name>.png.
#include "base/program_identity.h"
#include "ui/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: icon_export <folder> <size>...\n");
        return 2;
    }
    for (const QString& arg : args.mid(2)) {
        bool ok = false;
        const int size = arg.toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "icon_export: not a size: %s\n", qPrintable(arg));
            return 2;
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        const QString file =
            dir + QLatin1Char('/') + QLatin1String(core::kProgramId) + QStringLiteral(".png");
        const QPixmap icon = ui::Picture(QStringLiteral("Program"), size);
        if (!QDir().mkpath(dir) || icon.size() != QSize(size, size) || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "icon_export: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
