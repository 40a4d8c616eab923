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

#include <optional>
#include <variant>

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
    // The row the stream is in: what the next datagram goes on with.
    struct OpenRow {
        // The row's head as received, and as the console was given it.
        QByteArray head;
        QByteArray shownHead;
        // The head holds a password value without its closing quote.
        bool valueOpen = false;
        // Past the head, inside a password value: hidden up to its closing quote.
        bool hiding = false;

        bool isOpen() const { return !head.isEmpty(); }
        // Whether the row's password value is open.
        bool inValue() const { return hiding || (head.size() < kHeadLength && valueOpen); }
        // Whether the row, no value of it open, could still turn into a password row.
        bool couldBePasswordRow() const;
        // The text that piece (holding no line feed) adds to the row; ends when a line feed
        // follows it.
        QByteArray goOn(QByteArrayView piece, bool ends);
        // A whole datagram of no double quote: only a row it leaves open is kept, its head.
        void keepTailOf(const QByteArray& cleaned);
        void end();
    };

    // How the datagram before left the open row, which tells what the next datagram's first row
    // may be.
    struct RowsEnded {};       // no row open, or one that can be no password row
    struct CutInValue {};      // inside the row's password value
    struct CutBeforeValue {};  // before any value, in a row that could still be a password row
    using Cut = std::variant<RowsEnded, CutInValue, CutBeforeValue>;

    // What waits for a later datagram, beside the open row. Both may wait at once: a row cut
    // before its value can have another reply's datagram take it into a value and a third cut
    // that value.
    // The rest of a password value whose row another reply's datagram ended.
    struct ValueRest {
        int datagramsLeft = kWaitingDatagrams;
    };
    // The rest of a row cut before its value that another reply's datagram came into.
    struct CutRowRest {
        QByteArray head;
        int datagramsLeft = kWaitingDatagrams;
    };

    // A datagram while it is masked.
    struct Reading;

    Cut cut() const;
    // The datagram's start after each cut, and with each rest that waits: where its rows are
    // read from, and a first row masked at once.
    void startAfter(Reading& d, RowsEnded);
    void startAfter(Reading& d, CutInValue);
    void startAfter(Reading& d, CutBeforeValue);
    void lookForValueRest(Reading& d);
    void lookForCutRowRest(Reading& d);
    // A password reply of its own where a row that is open goes on.
    void lookForOwnPasswordReply(Reading& d);
    // The datagram's rows from where its start left off.
    QByteArray maskRows(Reading& d);

    // Whether the row that head began goes on with row (the first of a datagram; ends when a line
    // feed follows it) as a password row, or could yet.
    static bool goesOnAsPassword(QByteArrayView head, QByteArrayView row, bool ends);
    // A whole row (its line end not included) masked as a row of its own and then as the rest of
    // the row head began, as the console shows it after the head it showed: with its line feed.
    static QByteArray maskedBothWays(QByteArrayView head, QByteArrayView shownHead,
                                     QByteArrayView row);

    OpenRow m_row;
    std::optional<ValueRest> m_valueRest;
    std::optional<CutRowRest> m_cutRowRest;
};

}  // namespace base
