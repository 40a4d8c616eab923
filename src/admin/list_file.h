#pragma once
// The list files of the chat monitor's word lists and Kick Center's local bans (Badwords.lst,
// Advertising.lst, Bans.lst): written one item a line, read back as fields separated by commas
// and line ends. Windows-1252 with CR LF. No widgets: the callers move the items to and from
// their list boxes.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace admin {

// The items a list file's text holds: a field runs to the next comma or line end; blanks at its
// start are skipped and at its end dropped; a field that begins with a double quote keeps its
// commas up to the closing quote; double quotes are never part of an item; a blank line is one
// empty item; the line end after the last item opens no further one.
QStringList ParseListText(const QString& text);
// One line per item, each ended by CR LF; an empty list is an empty text.
QByteArray ListFileBytes(const QStringList& items);

// Replaces the file with the items. An empty path does nothing; a file that cannot be written
// stays as it was, without a message.
void SaveListToFile(const QString& path, const QStringList& items);
// Appends the file's items to items, in file order; a missing or unreadable file adds nothing.
void LoadListFromFile(const QString& path, QStringList& items);
// The file's whole text; empty when it is missing or cannot be read.
QString ReadTextFile(const QString& path);

}  // namespace admin
