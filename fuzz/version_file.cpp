// The update server's version file and the versions compared with it. Properties: any text is
// read without fault; no version is newer than itself; of two versions at most one is newer.
#include "fuzz_support.h"

#include "base/update/version_compare.h"
#include "base/update/version_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString running = fuzz::text(input, 40);
    const QString file = fuzz::rest(input);
    const std::optional<QString> announced = base::AnnouncedVersion(file);
    const QString other = announced.value_or(file.left(40));
    fuzz::require(!base::IsNewerVersion(other, other), "not newer than itself", other);
    fuzz::require(!(base::IsNewerVersion(other, running) && base::IsNewerVersion(running, other)),
                  "not newer both ways", other + u' ' + running);
    return 0;
}
