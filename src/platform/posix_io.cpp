/*
 * Writes a buffer in full over as many write(2) calls as it takes.
 */
#include "posix_io.h"

#include <unistd.h>
#include <cerrno>

namespace platform {

bool WriteAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        // After 3 of 10 bytes, the next round offers the remaining 7.
        data += n;
        left -= n;
    }
    return true;
}

}  // namespace platform
