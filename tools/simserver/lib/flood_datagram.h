#pragma once
// The reply datagram a flood is made of, for the program's benchmarks: the header and four rows
// of a status listing, the n-th of a flood told by its second column.

#include <QByteArray>

namespace simserver {

QByteArray FloodDatagram(long long n);

}  // namespace simserver
