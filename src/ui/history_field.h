#pragma once
// A combo box that shows a history file (base/helpers/history_file.h) and whose text is only ever
// what the admin typed or picked.

#include <QString>

class QComboBox;

namespace ui {

// Makes combo an editable field whose list is its history and whose text is only ever what the
// admin typed or picked: no completion from the history, nothing added to the list by Enter.
void MakeHistoryField(QComboBox* combo);
// Empties the combo's list and adds every line of the file, in order (an empty line gives an
// empty item); the field itself stays empty. A missing or unreadable file leaves the list
// empty, without a message.
void LoadComboFromFile(const QString& path, QComboBox* combo);
// Appends the combo's current text as one line.
void AppendComboToFile(const QString& path, QComboBox* combo);

}  // namespace ui
