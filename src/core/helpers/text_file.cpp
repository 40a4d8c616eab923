/*
 * Answers without touching the disk: any path counts as absent, loading gives an empty string, and
 * appending writes nothing and shows no message.
 */
#include "text_file.h"

#include "platform/dialogs.h"

namespace core {

bool FileExists(const QString& path) {
    Q_UNUSED(path);
    return false;
}

QString LoadTextFile(platform::Dialogs& dialogs, const QString& path) {
    Q_UNUSED(dialogs);
    Q_UNUSED(path);
    return {};
}

void AppendTextFile(platform::Dialogs& dialogs, const QString& text, const QString& path) {
    Q_UNUSED(dialogs);
    Q_UNUSED(text);
    Q_UNUSED(path);
}

}  // namespace core
