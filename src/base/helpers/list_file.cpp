/*
 * Turns a list of items into the text of a list file and back. Both writers build each line with
 * the same helper, so the bytes made at once and those handed over in pieces agree; reading goes
 * through ListTextReader. Saving and loading wrap these in file access and stay silent on failure.
 */
#include "list_file.h"

#include "base/helpers/list_text_reader.h"
#include "platform/ansi.h"

#include <QFile>

namespace base {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

void appendLine(QByteArray& bytes, const QString& item) {
    // The empty test comes first because front() and back() need a character. The item a,b is
    // written as "a,b" with its quotes, an empty item as a bare CR LF.
    const bool quote =
        !item.isEmpty() && (item.contains(u',') || isBlank(item.front()) || isBlank(item.back()));
    if (quote)
        bytes += '"';
    bytes += platform::toAnsi(item);
    if (quote)
        bytes += '"';
    bytes += "\r\n";
}

// What WriteListFile hands over at a time, at the least.
constexpr qsizetype kPieceBytes = 64 * 1024;

}  // namespace

QStringList ParseListText(const QString& text) {
    QStringList items;
    ListTextReader reader;
    reader.read(text, items);
    // Gives the last item when no line end follows it; read alone would leave it in the reader.
    reader.end(items);
    return items;
}

QByteArray ListFileBytes(const QStringList& items) {
    QByteArray bytes;
    for (const QString& item : items)
        appendLine(bytes, item);
    return bytes;
}

bool WriteListFile(const QStringList& items, const platform::PieceWriter& write) {
    QByteArray piece;
    piece.reserve(kPieceBytes * 2);
    for (const QString& item : items) {
        appendLine(piece, item);
        // Tested after a whole line is added, so no item is split between pieces.
        if (piece.size() >= kPieceBytes) {
            if (!write(piece))
                return false;
            piece.resize(0);
        }
    }
    return piece.isEmpty() || write(piece);
}

void SaveListToFile(const QString& path, const QStringList& items) {
    if (path.isEmpty())
        return;
    // The lists are small and written at each change; a failure is not reported.
    platform::ReplaceFileInPieces(
        path, [&items](const platform::PieceWriter& write) { return WriteListFile(items, write); });
}

void LoadListFromFile(const QString& path, QStringList& items) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    items.append(ParseListText(platform::fromAnsi(file.readAll())));
}

QString ReadTextFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return platform::fromAnsi(file.readAll());
}

}  // namespace base
