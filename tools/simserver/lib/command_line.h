#pragma once
// How the servers' console reads a command text: ";" and line breaks outside quotes end a
// command, blanks separate its words, double quotes hold a word with blanks, "//" starts a
// comment.

#include <QString>
#include <QStringList>

namespace simserver {

// The single commands in a text, in order, blank ones left out.
QStringList splitCommands(const QString& text);

// The words of one command, quotes removed.
QStringList tokenize(const QString& command);

// The words from `first` on joined by single blanks, as the console hands them to a command.
QString argsFrom(const QStringList& argv, int first);

}  // namespace simserver
