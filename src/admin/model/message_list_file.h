#pragma once
// The Messaging Center's message list files, Logs/MessagingCenter/<name>.log: one pair a line,
// "<message>]spt[<seconds>", each line ended by CR LF, Windows-1252, nothing quoted or escaped.
// No widgets: the window moves the pairs to and from its two lists.

#include "admin/model/timed_messages.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace admin {

inline constexpr char kMessageListFolder[] = "Logs/MessagingCenter";
inline constexpr char kMessageListSeparator[] = "]spt[";

QByteArray MessageListBytes(const QList<TimedMessage>& messages);
// Line by line, each line whole (commas and double quotes are ordinary characters); LF alone
// ends a line too. The message is the text before the first separator, the seconds the text after
// it up to a second one. A line without a separator keeps its text as the message with no time;
// an empty line holds no pair.
QList<TimedMessage> ParseMessageList(QStringView text);

// Replaces the file's content, whole or not at all; a failed write is not reported.
void SaveMessageList(const QString& path, const QList<TimedMessage>& messages);
// The file's pairs; none when it cannot be read.
QList<TimedMessage> LoadMessageList(const QString& path);

// The names (without ".log") of the list files in the folder, in name order without regard to
// case, as the admin's file manager lists them.
QStringList SavedMessageLists(const QString& folder);
// A list's name is a file name of its own: not empty, no folder part, no "..", no control
// character.
bool IsPlainListName(QStringView name);

}  // namespace admin
