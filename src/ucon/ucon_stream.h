#pragma once
// The chat stream between the game server and our UCON client, and the log the client keeps.
//
// The stream is plain text over UDP, not PunkBuster's own (encrypted) UCON protocol: after
// `pb_sv_uconadd 3 <address>:<port> <login> <password>` the server sends one datagram for each
// line of its players to <address>:<port>, in Windows-1252, without a line end:
//   a join       PunkBuster Server: New Connection (slot #<n>) <ip:port> [?] "<name>"
//   a leave      <name>^7 EXE_DISCONNECTED
//   a chat line  its fields separated by the byte 0xFA, as each game lays them out:
//                Call of Duty and United Offensive  0xFA <name>: 0xFA <text>
//                (a team line starts 0xFA ( 0xFA GAME_ALLIES 0xFA ) before the name)
//                Call of Duty 2 and 4               <name> 0xFA <text>
// The client takes datagrams from the server's address and port alone.
//
// The log (Chat/pbucon.log) holds a record a line: "->", the datagram's text, CR LF. Line breaks
// and zero bytes inside a datagram become blanks, so one datagram is always one record. Past
// kLogLimit bytes the client drops what comes until the monitor has taken the log.

#include <QByteArray>

namespace ucon {

inline constexpr char kLogName[] = "pbucon.log";
// The client appends no more once the log holds this many bytes, until the chat monitor has taken
// it: a flood of datagrams cannot fill the disk, and the monitor reads what it holds in shares.
inline constexpr qint64 kLogLimit = 2 * 1024 * 1024;
// The byte that separates the fields of a chat line.
inline constexpr char kFieldMarker = '\xFA';

// The log record of one datagram; empty for a datagram with no text.
QByteArray UconLogRecord(const QByteArray& datagram);

}  // namespace ucon
