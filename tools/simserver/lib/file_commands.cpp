// Listing the server's files and executing its config files.
#include "server_commands.h"

namespace simserver {

QString dirCommand(ServerState& state, const QStringList& argv) {
    if (argv.size() < 2)
        return QStringLiteral("usage: dir <directory> [extension]\n");
    const QString path = argv[1];
    const QString extension = argv.value(2);
    QString text = QStringLiteral("Directory of %1 %2\n---------------\n").arg(path, extension);
    // As the engine filters: by the end of the name, whatever stands before it.
    for (const QString& file : state.files.value(ServerState::folderKey(path))) {
        if (extension.isEmpty() || file.endsWith(extension, Qt::CaseInsensitive))
            text += file + u'\n';
    }
    return text;
}

QString execCommand(ServerState& state, const QStringList& argv) {
    if (argv.size() != 2)
        return QStringLiteral("exec <filename> : execute a script file\n");
    QString file = argv[1];
    if (!file.contains(u'.'))
        file += QStringLiteral(".cfg");
    const QString key = ServerState::folderKey(file.section(u'/', 0, -2));
    const QString name = file.section(u'/', -1);
    if (!state.files.value(key).contains(name, Qt::CaseInsensitive))
        return QStringLiteral("couldn't exec %1\n").arg(file);
    return QStringLiteral("execing %1\n").arg(file);
}

}  // namespace simserver
