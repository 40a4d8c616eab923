// The Messaging Center's message list files, which an admin edits by hand. Properties: any file
// reads without fault, every pair read holds no line break and no separator in its message; the
// pairs as the program writes them read back as written; the rotation's pause of any time is one
// it takes.
#include "fuzz_support.h"

#include "admin/model/message_list_file.h"
#include "admin/model/timed_messages.h"

namespace {

// A pair the program can write and read back: no line break in either text, no separator in the
// message (it would end it), and not both empty (an empty line holds no pair).
QString withoutSeparator(QString text) {
    const QLatin1String separator(admin::kMessageListSeparator);
    // Taking one out can join another: "]spt[[" becomes "]spt[".
    while (text.contains(separator))
        text.replace(separator, QStringLiteral("]spt"));
    return text;
}

admin::TimedMessage writable(FuzzedDataProvider& input) {
    const QString message = withoutSeparator(fuzz::without(fuzz::text(input, 60), u"\r\n"));
    const QString seconds = withoutSeparator(fuzz::without(fuzz::text(input, 8), u"\r\n"));
    if (message.isEmpty() && seconds.isEmpty())
        return {QStringLiteral("x"), seconds};
    return {message, seconds};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    QList<admin::TimedMessage> pairs;
    for (int n = input.ConsumeIntegralInRange<int>(0, 6); n > 0; --n)
        pairs.append(writable(input));
    const QString file = fuzz::rest(input);

    for (const admin::TimedMessage& pair : admin::ParseMessageList(file)) {
        fuzz::require(!pair.message.contains(u'\n') && !pair.seconds.contains(u'\n'),
                      "a pair read holds no line break", pair.message);
        fuzz::require(!pair.message.contains(QLatin1String(admin::kMessageListSeparator)),
                      "a message read holds no separator", pair.message);
        const int pause = admin::PauseMs(pair.seconds);
        fuzz::require(pause >= admin::kShortestPauseMs && pause <= 65000,
                      "every time gives a pause the rotation takes", pair.seconds);
    }

    const QList<admin::TimedMessage> read =
        admin::ParseMessageList(platform::fromAnsi(admin::MessageListBytes(pairs)));
    fuzz::require(read == pairs, "pairs read back as written");
    return 0;
}
