#include "history_field.h"

#include "base/helpers/history_file.h"

#include <QComboBox>

namespace ui {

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
    combo->addItems(base::ReadHistoryFile(path));
    // Adding makes the first line current; one Enter would repeat an old command.
    combo->setCurrentIndex(-1);
}

void AppendComboToFile(const QString& path, QComboBox* combo) {
    if (combo)
        base::AppendHistoryLine(path, combo->currentText());
}

}  // namespace ui
