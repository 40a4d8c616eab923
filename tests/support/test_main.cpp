// Every test program runs with a QApplication on the offscreen platform.
//
// With REZUV_TEST_FONT naming a font file, the program sees that font alone, as a desktop that
// has only it gives it for every family asked for: fontconfig reads a configuration of the
// program's own (the system's rendering rules, one folder holding that file) from a temporary
// folder, which also takes its cache.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

// The temporary folder of the configuration; empty when the program sees the desktop's fonts.
std::unique_ptr<QTemporaryDir> SeeOnlyTheTestFont() {
    const QString font = qEnvironmentVariable("REZUV_TEST_FONT");
    if (font.isEmpty())
        return nullptr;
    auto folder = std::make_unique<QTemporaryDir>();
    const QDir root(folder->path());
    if (!folder->isValid() || !root.mkdir("fonts") ||
        !QFile::link(QFileInfo(font).absoluteFilePath(),
                     root.filePath("fonts/" + QFileInfo(font).fileName())))
        return nullptr;
    QFile config(root.filePath("fonts.conf"));
    if (!config.open(QIODevice::WriteOnly))
        return nullptr;
    config.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n"
                       "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                       "<fontconfig>\n"
                       "  <dir>%1</dir>\n"
                       "  <cachedir>%2</cachedir>\n"
                       "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                       "</fontconfig>\n")
            .arg(root.filePath("fonts").toHtmlEscaped(), root.filePath("cache").toHtmlEscaped())
            .toUtf8());
    config.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config.fileName()));
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QTemporaryDir> fonts = SeeOnlyTheTestFont();
    if (!qEnvironmentVariableIsEmpty("REZUV_TEST_FONT") && !fonts) {
        std::fprintf(stderr, "REZUV_TEST_FONT: could not set up a configuration for %s\n",
                     qgetenv("REZUV_TEST_FONT").constData());
        return 1;
    }
    QApplication app(argc, argv);
    // The console's family stands for the font given, not for one fontconfig found elsewhere.
    if (fonts) {
        const QString seen = QFontInfo(QFont(QStringLiteral("Courier New"))).family();
        const QStringList given = QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFont(qEnvironmentVariable("REZUV_TEST_FONT")));
        if (!given.contains(seen)) {
            std::fprintf(stderr, "REZUV_TEST_FONT: \"Courier New\" is %s, not %s\n",
                         qPrintable(seen), qPrintable(given.join(", ")));
            return 1;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
