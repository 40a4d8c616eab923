#pragma once
// A history kept in a text file of one entry a line (Windows-1252, CR LF), only ever appended to
// and read whole. The history fields that show one are ui/history_field.h.

#include <QString>
#include <QStringList>

namespace base {

// The entries of a history file's text. Lines end in CR LF; files written by other tools may end
// them in LF or CR alone. A line end after the last line opens no further line, and text after
// the last line end is no entry: it is what a kill left of an append (or an append under way in
// another copy), and shown it would offer a command cut short, which may act on another player.
QStringList HistoryLines(const QString& text);

// Every whole line of the file, in order (an empty line gives an empty entry). A missing or
// unreadable file is an empty history.
QStringList ReadHistoryFile(const QString& path);
// Appends one line of text. What a kill left of a line is removed first, so the history holds
// whole lines only and the new entry stands on a line of its own.
void AppendHistoryLine(const QString& path, const QString& text);

}  // namespace base
