#pragma once
// What the fuzz targets share: the input as Windows-1252 text, a Qt application object for the
// code that wants one, a scratch folder, the engine's count of commands in a line, and the
// property check that stops the run.

#include "platform/ansi.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// Text as it comes off the wire or out of a file: one byte a character.
inline QString text(FuzzedDataProvider& input, std::size_t maxBytes) {
    const std::string bytes = input.ConsumeRandomLengthString(maxBytes);
    return platform::fromAnsi(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

inline QString rest(FuzzedDataProvider& input) {
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    return platform::fromAnsi(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// text without any of the given characters.
inline QString without(QString text, QStringView characters) {
    for (QChar c : characters)
        text.remove(c);
    return text;
}

inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// A folder for the whole run, gone when the fuzzer ends.
inline const QTemporaryDir& scratch() {
    static const QTemporaryDir dir;
    return dir;
}

// How many commands the engine reads in line: it ends one at ";" outside double quotes and at
// every line break.
inline int commandsIn(QStringView line) {
    int commands = 1;
    bool quoted = false;
    for (QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u'\n' || c == u'\r' || (c == u';' && !quoted))
            ++commands;
    }
    return commands;
}

// A broken property: the fuzzer reports the input that broke it, as it does a crash.
inline void require(bool holds, const char* property, const QString& detail = QString()) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n%s\n", property, qPrintable(detail));
    std::abort();
}

}  // namespace fuzz
