// Bytes off the wire and out of files, as the one-byte code page reads them. Property: every
// byte string reads as one character a byte and writes back byte for byte.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = platform::fromAnsi(bytes);
    fuzz::require(text.size() == qsizetype(size), "one character a byte");
    fuzz::require(platform::toAnsi(text) == bytes, "the bytes written back as read", text);
    return 0;
}
