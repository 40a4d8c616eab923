// The server's listing of its installed maps. Properties: any reply is read without fault, and
// every name taken from it could stand in a map command and comes from the reply.
#include "fuzz_support.h"

#include "base/transport/server_text.h"
#include "maps/model/installed_maps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    static const char* const kExtensions[] = {".bsp", ".iwd", ".ff", ""};
    const QString extension = QLatin1String(kExtensions[input.ConsumeIntegralInRange(0, 3)]);
    const QString reply = fuzz::rest(input);
    for (const QString& name : maps::InstalledMaps(reply, extension)) {
        fuzz::require(base::FitsInCommand(name), "a listed map fits in a command", name);
        fuzz::require(reply.contains(name), "a listed map comes from the reply", name);
    }
    return 0;
}
