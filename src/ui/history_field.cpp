#include "history_field.h"

#include "base/helpers/history_file.h"

#include <QComboBox>
#include <QListView>
#include <QStringListModel>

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
    // A history grows with every line sent, for years: its lines go into the box in one piece,
    // not an item each, and its list measures one row for all (each is one line of text).
    const QStringList lines = base::ReadHistoryFile(path);
    auto* model = qobject_cast<QStringListModel*>(combo->model());
    if (!model) {
        model = new QStringListModel(combo);
        combo->setModel(model);
    }
    model->setStringList(lines);
    if (auto* view = qobject_cast<QListView*>(combo->view()))
        view->setUniformItemSizes(true);
    // Adding makes the first line current; one Enter would repeat an old command.
    combo->setCurrentIndex(-1);
}

void AppendComboToFile(const QString& path, QComboBox* combo) {
    if (combo)
        base::AppendHistoryLine(path, combo->currentText());
}

}  // namespace ui
