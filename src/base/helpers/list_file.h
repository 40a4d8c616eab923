#pragma once
// The list files of the chat monitor's word lists and Kick Center's local bans (Badwords.lst,
// Advertising.lst, Bans.lst): written one item a line, read back as fields separated by commas
// and line ends. Windows-1252 with CR LF. No widgets: the callers move the items to and from
// their list boxes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace base {

// The items a list file's text holds: a field runs to the next comma or line end; blanks at its
// start are skipped and at its end dropped; a field that begins with a double quote keeps its
// commas up to the closing quote; double quotes are never part of an item; a blank line is one
// empty item; the line end after the last item opens no further one.
QStringList ParseListText(const QString& text);
// The same, appended to items. A text cut just after a line feed reads as its two parts, one
// after the other: no field runs past a line end.
void AppendListItems(QStringView text, QStringList& items);
// One line per item, each ended by CR LF; an empty list is an empty text. An item that would not
// read back as itself as it stands (a comma, a blank at either end) goes between double quotes,
// which the reader takes whole, so every list reads back as it was saved. An item holding a
// double quote or a line break never reads back as itself, quoted or not.
QByteArray ListFileBytes(const QStringList& items);

// Replaces the file with the items, whole or not at all (a temporary beside it takes its name).
// An empty path does nothing; a file that cannot be written stays as it was, without a message.
void SaveListToFile(const QString& path, const QStringList& items);
// The same apart from the event loop, for a list too long to write while a window waits: one
// writer thread writes the saves in the order asked, each file's latest list when its turn
// comes (an older list of the same file not yet written is passed over).
void SaveListToFileLater(const QString& path, const QStringList& items);
// Returns once every save asked of SaveListToFileLater is on disk.
void WaitForListWrites();
// Appends the file's items to items, in file order; a missing or unreadable file adds nothing.
void LoadListFromFile(const QString& path, QStringList& items);
// The file's whole text; empty when it is missing or cannot be read.
QString ReadTextFile(const QString& path);

}  // namespace base
