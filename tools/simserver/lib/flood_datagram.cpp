/*
 * Builds one print reply of four player rows: row fills the number, name and address, n modulo
 * 1000 the second column, so 1234 shows 234.
 */
#include "flood_datagram.h"

#include <QString>

namespace simserver {

QByteArray FloodDatagram(long long n) {
    QByteArray bytes("\xff\xff\xff\xffprint\n");
    for (int row = 0; row < 4; ++row)
        bytes += QStringLiteral(
                     "%1   %2   45 ^1Player^7%1 a77da55027d2fa0d53b7aa0b161daca7 0 "
                     "10.0.0.%1:28960  1234 25000\n")
                     .arg(row)
                     .arg(n % 1000)
                     .toLatin1();
    return bytes;
}

}  // namespace simserver
