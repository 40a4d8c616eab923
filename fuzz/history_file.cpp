// The command and say histories, files of one entry a line that other tools may have written.
// Properties: any file reads without fault; entries written as the program writes them read
// back as written.
#include "fuzz_support.h"

#include "base/helpers/history_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    QStringList entries;
    for (int n = input.ConsumeIntegralInRange<int>(0, 8); n > 0; --n)
        entries << fuzz::without(fuzz::text(input, 100), u"\r\n");
    const QString file = fuzz::rest(input);
    base::HistoryLines(file);

    // As the program appends them: each entry and CR LF, in the one-byte code page.
    QByteArray written;
    for (const QString& entry : entries)
        written += platform::toAnsi(entry) + "\r\n";
    fuzz::require(base::HistoryLines(platform::fromAnsi(written)) == entries,
                  "entries read back as written", entries.join(u'|'));
    return 0;
}
