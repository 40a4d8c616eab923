/*
 * Copies the data folder of the source tree into a new temporary directory, so a test can change
 * its files without touching the originals.
 */
#include "temp_program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

// Git keeps the empty shipped folders alive with these; the program never sees them.
const QString kPlaceholder = QStringLiteral(".keep");

void copyTree(const QString& from, const QString& to) {
    const QDir source(from);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString target = QDir(to).filePath(source.relativeFilePath(entry.filePath()));
        if (entry.isDir()) {
            // The iterator gives a folder before what is in it, so the target folder exists when
            // its files are copied.
            QDir().mkpath(target);
        } else if (entry.fileName() != kPlaceholder) {
            QFile::copy(entry.filePath(), target);
            // QFile::copy takes over the permissions of the source; from a read-only one the test
            // would get a file it cannot change.
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
        }
    }
}

}  // namespace

TempProgramFolder::TempProgramFolder() : m_folder(m_dir.path()) {
    copyTree(QStringLiteral(REZUV_SOURCE_DIR "/data"), m_dir.path());
}
