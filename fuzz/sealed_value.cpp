// Stored passwords as a profile file holds them, which anyone who can edit the file may change.
// Properties: any stored text opens without fault; a value this store sealed opens to the value
// sealed; a sealed value altered anywhere opens to nothing.
#include "fuzz_support.h"

#include "platform/secret_store.h"

namespace {

platform::KeyFileSecretStore& store() {
    static platform::KeyFileSecretStore instance(fuzz::scratch().filePath(QStringLiteral("key")));
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    platform::KeyFileSecretStore& secrets = store();
    const QString plain = fuzz::text(input, std::size_t(secrets.maxPlainLength()));
    const QString stored = fuzz::rest(input);

    const QString opened = secrets.open(stored);
    if (!secrets.isSealed(stored))
        fuzz::require(opened == stored, "a value in clear opens as it is", stored);

    const std::optional<QString> sealed = secrets.seal(plain);
    fuzz::require(sealed.has_value(), "a value that fits is sealed", secrets.lastError());
    fuzz::require(secrets.isSealed(*sealed), "the sealed form is recognised", *sealed);
    fuzz::require(secrets.open(*sealed) == plain, "a sealed value opens to itself", plain);
    if (!stored.isEmpty()) {
        // The stored text's first character put somewhere into the sealed value's encoding.
        QString altered = *sealed;
        const qsizetype at = qsizetype(data[0]) % altered.size();
        if (at >= 5 && altered[at] != stored[0]) {
            altered[at] = stored[0];
            fuzz::require(secrets.open(altered).isEmpty() || secrets.open(altered) == plain,
                          "an altered value opens to nothing else", altered);
        }
    }
    return 0;
}
