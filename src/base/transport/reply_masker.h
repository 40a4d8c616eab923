#pragma once
// The console's copy of the reply stream, masked row by row, in the wire's bytes. A row the server
// cut between datagrams stays open here until a datagram ends it, whatever the console showed
// meanwhile (an echo, an emptied console), so the row is masked whole and no part of a password
// shows. Only the head of a row is kept: the password patterns sit there, and the work a datagram
// costs stays bounded however long a row grows.
//
// A password row cut inside its value may have another reply's datagram come between its two
// halves. The next datagram continues the value when the row it starts has no double quote, or
// one that could close the value (followed by a blank, a line end or nothing); otherwise it is
// another reply's, and the cut row waits, for kWaitingDatagrams datagrams at most, for the
// datagram that starts with its rest: that one is hidden up to the value's closing quote. A
// datagram that goes on with the value and ends on a quote that would close it waits the same
// way, since it may be another reply's lone quote.
//
// A row cut before its value (inside the cvar's name, say) that could still be a password row
// waits the same way when the next datagram does not make it one: the later datagram whose first
// row, joined to it, does, goes on with that row and is masked as its rest. A first row that
// could be both the rest of the open row and a password reply of its own is masked both ways.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace base {

class ReplyMasker {
public:
    // The part of a row that is masked as a whole; the rest passes as it comes, hidden only up
    // to the closing quote of a password value that the head left open.
    static constexpr qsizetype kHeadLength = 1024;
    static constexpr int kWaitingDatagrams = 64;

    // One cleaned datagram in the code page's bytes, as the console shows it: what it adds to the
    // stream's rows, masked. Most datagrams hold no double quote and come back as they are,
    // sharing their bytes.
    QByteArray maskAnsi(const QByteArray& cleaned);
    // The same of a datagram's text.
    QString mask(QStringView cleaned);

private:
    // The text that piece (holding no line feed) adds to the open row; ends when a line feed
    // follows it.
    QByteArray continueRow(QByteArrayView piece, bool ends);
    void endRow();
    // At a datagram's end: whether its open row could still turn into a password row.
    void noteCut();
    // Whether the row that head began goes on with row (the first of a datagram; ends when a line
    // feed follows it) as a password row, or could yet.
    static bool goesOnAsPassword(QByteArrayView head, QByteArrayView row, bool ends);
    // A whole row (its line end not included) masked as a row of its own and then as the rest of
    // the row head began, as the console shows it after the head it showed: with its line feed.
    static QByteArray maskedBothWays(QByteArrayView head, QByteArrayView shownHead,
                                     QByteArrayView row);
    // Whether the open row's password value is open.
    bool valueOpen() const { return m_hiding || (m_head.size() < kHeadLength && m_valueOpen); }

    // The open row's head as received, and as the console was given it.
    QByteArray m_head;
    QByteArray m_shownHead;
    // The head holds a password value without its closing quote.
    bool m_valueOpen = false;
    // Past the head, inside a password value: hidden up to its closing quote.
    bool m_hiding = false;
    // The last datagram ended inside the open row's password value.
    bool m_valueCut = false;
    // Datagrams left in which the rest of a cut password value may still come; 0: none waits.
    int m_waiting = 0;
    // The last datagram ended in an open row, before its value, that could be a password row.
    bool m_beforeValueCut = false;
    // Such a row that another reply's datagram came into, and the datagrams left in which its rest
    // may still come.
    QByteArray m_cutHead;
    int m_cutWaiting = 0;
};

}  // namespace base
