#pragma once
// The list files of the chat monitor's word lists and Kick Center's local bans (Badwords.lst,
// Advertising.lst, Bans.lst): written one item a line, read back as fields separated by commas
// and line ends. Windows-1252 with CR LF. No widgets: the callers move the items to and from
// their list boxes.

#include "platform/file_replace.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace base {

// The items a list file's text holds: a field runs to the next comma or line end; blanks at its
// start are skipped and at its end dropped; a field that begins with a double quote keeps its
// commas up to the closing quote; double quotes are never part of an item; a blank line is one
// empty item; the line end after the last item opens no further one.
// ListTextReader reads the same from a text handed over in parts.
QStringList ParseListText(const QString& text);
// One line per item, each ended by CR LF; an empty list is an empty text. An item that would not
// read back as itself as it stands (a comma, a blank at either end) goes between double quotes,
// which the reader takes whole, so every list reads back as it was saved. An item holding a
// double quote or a line break never reads back as itself, quoted or not.
QByteArray ListFileBytes(const QStringList& items);
// The same bytes handed to write in pieces of a bounded size, so that a long list's file is never
// held whole; false once a piece could not be written.
bool WriteListFile(const QStringList& items, const platform::PieceWriter& write);

// Replaces the file with the items, whole or not at all (a temporary beside it takes its name).
// An empty path does nothing; a file that cannot be written stays as it was, without a message.
// Written where it is called: a list a window must not wait for goes to ListFileSaves.
void SaveListToFile(const QString& path, const QStringList& items);
// Appends the file's items to items, in file order; a missing or unreadable file adds nothing.
void LoadListFromFile(const QString& path, QStringList& items);
// The file's whole text; empty when it is missing or cannot be read.
QString ReadTextFile(const QString& path);

}  // namespace base
