#pragma once
// The few POSIX file calls the platform's file services share.

#include <QByteArrayView>

namespace platform {

// Writes every byte to fd, going on after a signal interrupts; false on an error.
bool WriteAll(int fd, QByteArrayView bytes);

}  // namespace platform
