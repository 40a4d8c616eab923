// The list files of the word lists and the local bans, which an admin edits by hand and other
// tools write. Properties: any file reads without fault; the items as the program writes them
// read back as written.
#include "fuzz_support.h"

#include "base/helpers/list_file.h"

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// An item the program can write and read back: none of the characters that end or quote a
// field, and no blanks at its ends, which reading drops.
QString writable(QString item) {
    item = fuzz::without(item, u"\",\r\n");
    while (!item.isEmpty() && isBlank(item.front()))
        item.remove(0, 1);
    while (!item.isEmpty() && isBlank(item.back()))
        item.chop(1);
    return item;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    QStringList items;
    for (int n = input.ConsumeIntegralInRange<int>(0, 8); n > 0; --n)
        items << writable(fuzz::text(input, 60));
    base::ParseListText(fuzz::rest(input));

    const QStringList read = base::ParseListText(platform::fromAnsi(base::ListFileBytes(items)));
    fuzz::require(read == items, "items read back as written", items.join(u'|'));
    return 0;
}
