#include "history_file.h"

#include "platform/ansi.h"

#include <QComboBox>
#include <QFile>

namespace core {

QStringList HistoryLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

void MakeHistoryField(QComboBox* combo) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The editable combo box's own completer fills in the rest of a matching history line, and
    // Enter would then send a line nobody typed: a cvar read would set it to an old value.
    combo->setCompleter(nullptr);
}

void LoadComboFromFile(const QString& path, QComboBox* combo) {
    if (!combo)
        return;
    combo->clear();
    QFile file(path);
    // A missing history is an empty one; there is nothing to tell the admin.
    if (!file.open(QIODevice::ReadOnly))
        return;
    combo->addItems(HistoryLines(platform::fromAnsi(file.readAll())));
    // Adding makes the first line current; one Enter would repeat an old command.
    combo->setCurrentIndex(-1);
}

void AppendComboToFile(const QString& path, QComboBox* combo) {
    if (combo)
        AppendHistoryLine(path, combo->currentText());
}

void AppendHistoryLine(const QString& path, const QString& text) {
    QFile file(path);
    // The history's folder comes with the program; without it the entry is simply not kept.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QByteArray line = platform::toAnsi(text);
    line.append("\r\n");
    file.write(line);
}

}  // namespace core
