#include "text_file.h"

#include "platform/ansi.h"
#include "platform/dialogs.h"

#include <QFile>
#include <QFileInfo>

namespace base {

namespace {

// These boxes have no key in the language files: they are English in every language.
void showFailure(platform::Dialogs& dialogs, const QFile& file) {
    dialogs.messageBox(QStringLiteral("Error %1\r\n%2").arg(file.error()).arg(file.errorString()),
                       QStringLiteral("Error"), platform::MsgIcon::Critical,
                       platform::MsgButtons::Ok);
}

void showSorry(platform::Dialogs& dialogs, const QString& text) {
    dialogs.messageBox(text, QStringLiteral("Sorry"), platform::MsgIcon::Critical,
                       platform::MsgButtons::Ok);
}

}  // namespace

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

QString LoadTextFile(platform::Dialogs& dialogs, const QString& path) {
    if (!FileExists(path)) {
        showSorry(dialogs,
                  QStringLiteral("File not found. Check if the file is Currently exists."));
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showFailure(dialogs, file);
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        showFailure(dialogs, file);
        return {};
    }
    return platform::fromAnsi(bytes);
}

void AppendTextFile(platform::Dialogs& dialogs, const QString& text, const QString& path) {
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            showFailure(dialogs, file);
            return;
        }
        QByteArray bytes = platform::toAnsi(text);
        bytes.append("\r\n");
        if (file.write(bytes) != bytes.size()) {
            showFailure(dialogs, file);
            return;
        }
    }
    if (!FileExists(path))
        showSorry(dialogs, QStringLiteral("Unexpectd error occured. File could not be saved"));
}

}  // namespace base
