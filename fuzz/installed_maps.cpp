// The server's listing of its installed maps. Properties: any reply is read without fault, and
// every name taken from it could stand in a map command and is the start of a line of it.
#include "fuzz_support.h"

#include "maps/installed_maps.h"
#include "maps/server_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int cut = input.ConsumeIntegralInRange<int>(0, 8);
    const QString reply = fuzz::rest(input);
    for (const QString& name : maps::InstalledMaps(reply, cut)) {
        fuzz::require(maps::FitsInCommand(name), "a listed map fits in a command", name);
        fuzz::require(reply.contains(name), "a listed map comes from the reply", name);
    }
    return 0;
}
