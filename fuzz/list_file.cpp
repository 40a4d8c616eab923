// The list files of the word lists and the local bans, which an admin edits by hand and other
// tools write. Properties: any file reads without fault; any items, with commas, blanks at their
// ends, tabs and double quotes anywhere, are written so that each one without a double quote
// reads back as itself, and a double quote in one item reaches no other: the whole file reads as
// its lines each read alone.
#include "fuzz_support.h"

#include "base/helpers/list_file.h"

namespace {

QStringList readBack(const QStringList& items) {
    return base::ParseListText(platform::fromAnsi(base::ListFileBytes(items)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    QStringList items;
    // A list box's item is one line: a line break is the one thing an item cannot hold.
    for (int n = input.ConsumeIntegralInRange<int>(0, 8); n > 0; --n)
        items << fuzz::without(fuzz::text(input, 60), u"\r\n");
    base::ParseListText(fuzz::rest(input));

    QStringList lineByLine;
    for (const QString& item : items) {
        const QStringList alone = readBack({item});
        if (!item.contains(u'"'))
            fuzz::require(alone == QStringList{item}, "an item without a double quote reads back",
                          item);
        lineByLine << alone;
    }
    fuzz::require(readBack(items) == lineByLine, "no item's quoting reaches another item",
                  items.join(u'|'));
    return 0;
}
