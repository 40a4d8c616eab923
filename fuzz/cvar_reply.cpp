// Cvar replies as the servers send them, among any other lines. Properties: reading a value never
// fails on any buffer, and a value the server reported reads back as it was, whatever the case
// of its name, the reply form and the lines around it.
#include "fuzz_support.h"

#include "base/transport/rcon_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString name = fuzz::without(fuzz::text(input, 40), u"\"\r\n");
    const QString value = fuzz::without(fuzz::text(input, 200), u"\"\r\n");
    // Other lines hold no double quote, so none of them names a cvar.
    const QString before = fuzz::without(fuzz::text(input, 400), u"\"");
    const bool secondForm = input.ConsumeBool();
    const QString asked = input.ConsumeBool() ? name.toUpper() : name.toLower();
    const QString after = fuzz::rest(input);

    base::CvarValue(after, asked);
    base::ParseCvarReply(after);

    const QString line = secondForm ? u'"' + name + QLatin1String("\" is: \"") + value +
                                          QLatin1String("^7\" default: \"^7\"")
                                    : u'"' + name + QLatin1String("\" is:\"") + value +
                                          QLatin1String("^7\" default:\"^7\"");
    const QString buffer = before + QLatin1String("\r\n") + line + QLatin1String("\r\n") + after;
    // Only where the case of the name folds both ways is the asked name the same name.
    if (asked.compare(name, Qt::CaseInsensitive) == 0) {
        fuzz::require(base::CvarValue(buffer, asked) == value, "the reported value reads back",
                      buffer.left(600));
    }
    return 0;
}
