/*
 * Reads and appends text files in the ANSI code page and tells the user of a failure before
 * returning. Loading opens through OpenTextFile, which gives a missing file its own box and any
 * other failure the error box. Callers get only an empty text or false, or nothing from an append.
 */
#include "text_file.h"

#include "platform/ansi.h"
#include "platform/dialogs.h"

#include <QFile>
#include <QFileInfo>

namespace base {

namespace {

// These boxes have no key in the language files: they are English in every language.
void showSorry(platform::Dialogs& dialogs, const QString& text) {
    dialogs.messageBox(text, QStringLiteral("Sorry"), platform::MsgIcon::Critical,
                       platform::MsgButtons::Ok);
}

}  // namespace

void ShowFileFailure(platform::Dialogs& dialogs, const QFile& file) {
    // The error text goes in last, so a percent sign in it is not taken for a place marker.
    dialogs.messageBox(QStringLiteral("Error %1\r\n%2").arg(file.error()).arg(file.errorString()),
                       QStringLiteral("Error"), platform::MsgIcon::Critical,
                       platform::MsgButtons::Ok);
}

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A folder exists too; isFile is what rules it out.
    return info.exists() && info.isFile();
}

bool OpenTextFile(platform::Dialogs& dialogs, QFile& file) {
    if (!FileExists(file.fileName())) {
        showSorry(dialogs,
                  QStringLiteral("File not found. Check if the file is Currently exists."));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ShowFileFailure(dialogs, file);
        return false;
    }
    return true;
}

QString LoadTextFile(platform::Dialogs& dialogs, const QString& path) {
    QFile file(path);
    if (!OpenTextFile(dialogs, file))
        return {};
    const QByteArray bytes = file.readAll();
    // readAll reports no failure itself: the error state tells a failed read from an empty file,
    // and a part already read is dropped.
    if (file.error() != QFileDevice::NoError) {
        ShowFileFailure(dialogs, file);
        return {};
    }
    return platform::fromAnsi(bytes);
}

void AppendTextFile(platform::Dialogs& dialogs, const QString& text, const QString& path) {
    {
        // The block closes the file before its path is tested below.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            ShowFileFailure(dialogs, file);
            return;
        }
        QByteArray bytes = platform::toAnsi(text);
        bytes.append("\r\n");
        // A short count fails like -1: "abc" must give 5, its line end included.
        if (file.write(bytes) != bytes.size()) {
            ShowFileFailure(dialogs, file);
            return;
        }
    }
    if (!FileExists(path))
        showSorry(dialogs, QStringLiteral("Unexpectd error occured. File could not be saved"));
}

}  // namespace base
