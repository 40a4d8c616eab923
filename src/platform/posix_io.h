#pragma once
// The few POSIX file calls the platform's file services share.

#include <QByteArray>

namespace platform {

// Writes every byte to fd, going on after a signal interrupts; false on an error.
bool WriteAll(int fd, const QByteArray& bytes);

}  // namespace platform
