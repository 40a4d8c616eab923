#pragma once
// The console's copy of the reply stream, masked row by row. A row the server cut between
// datagrams stays open here until a datagram ends it, whatever the console showed meanwhile (an
// echo, an emptied console), so the row is masked whole and no part of a password shows. Only
// the head of a row is kept: the password patterns sit there, and the work a datagram costs
// stays bounded however long a row grows.

#include <QString>
#include <QStringView>

namespace core {

class ReplyMasker {
public:
    // The part of a row that is masked as a whole; the rest passes as it comes, hidden only up
    // to the closing quote of a password value that the head left open.
    static constexpr qsizetype kHeadLength = 1024;

    // One cleaned datagram as the console shows it: what it adds to the stream's rows, masked.
    QString mask(QStringView cleaned);

private:
    // The text that piece (holding no line feed) adds to the open row; ends when a line feed
    // follows it.
    QString continueRow(QStringView piece, bool ends);
    void endRow();

    // The open row's head as received, and as the console was given it.
    QString m_head;
    QString m_shownHead;
    // Past the head, inside a password value: hidden up to its closing quote.
    bool m_hiding = false;
};

}  // namespace core
