#pragma once
// A combo box's history kept in a text file of one entry a line (Windows-1252, CR LF), only ever
// appended to and loaded whole.

#include <QString>
#include <QStringList>

class QComboBox;

namespace core {

// The entries of a history file's text. Lines end in CR LF; files written by other tools may end
// them in LF or CR alone. A line end after the last line opens no further line.
QStringList HistoryLines(const QString& text);

// Makes combo an editable field whose list is its history and whose text is only ever what the
// admin typed or picked: no completion from the history, nothing added to the list by Enter.
void MakeHistoryField(QComboBox* combo);
// Empties the combo's list and adds every line of the file, in order (an empty line gives an
// empty item); the field itself stays empty. A missing or unreadable file leaves the list
// empty, without a message.
void LoadComboFromFile(const QString& path, QComboBox* combo);
// Appends the combo's current text as one line.
void AppendComboToFile(const QString& path, QComboBox* combo);
// Appends one line of text.
void AppendHistoryLine(const QString& path, const QString& text);

}  // namespace core
