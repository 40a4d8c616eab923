// A server profile's file as a whole, which the admin, an older version or anyone with the
// folder may have written. Properties: any file reads without fault, and reads the same a second
// time (a password kept in clear is sealed in place, which changes nothing that reads); after
// reading, no password stays in clear unless the admin was told; a profile written reads back
// as it was wherever its values fit a profile file.
#include "fuzz_support.h"

#include "base/profiles/profile_files.h"
#include "platform/ini.h"
#include "platform/secret_store.h"

#include <QDir>
#include <QFile>

namespace {

const QString kName = QStringLiteral("Server");

// Every input writes the file: in memory where the system has a folder there, as each write is
// flushed to the disk.
QString root() {
    static const QTemporaryDir inMemory(QStringLiteral("/dev/shm/rezuv-fuzz-XXXXXX"));
    return inMemory.isValid() ? inMemory.path() : fuzz::scratch().path();
}

struct Setting {
    platform::ProgramFolder folder{root() + QStringLiteral("/program")};
    platform::KeyFileSecretStore secrets{root() + QStringLiteral("/key")};
    Setting() {
        fuzz::ensureApplication();
        QDir().mkpath(folder.path(QStringLiteral("Profiles")));
    }
};

Setting& setting() {
    static Setting made;
    return made;
}

// What a profile file keeps of a value as it is: one line, no blanks or one pair of quotes (of
// either kind) around it, at most what a read gives back.
bool keptAsItIs(const QString& value, int longest) {
    if (value.size() > longest || value.contains(u'\r') || value.contains(u'\n') ||
        value.contains(QChar(0)))
        return false;
    if (value != value.trimmed())
        return false;
    for (QChar quote : {u'"', u'\''}) {
        if (value.size() >= 2 && value.startsWith(quote) && value.endsWith(quote))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    Setting& s = setting();
    base::ProfileFiles files(s.folder, s.secrets);
    const QString file = files.profileFile(kName);

    base::ServerProfile written;
    written.ip = fuzz::text(input, 40);
    written.port = fuzz::text(input, 8);
    written.rcon = fuzz::text(input, 60);
    written.name = fuzz::text(input, 40);
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    QFile::remove(file);
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return 0;
        out.write(bytes.data(), qint64(bytes.size()));
    }
    const base::ServerProfile first = files.read(kName);
    const bool told = !files.takeUnsealedWarning().isEmpty();
    const base::ServerProfile second = files.read(kName);
    fuzz::require(first == second, "a profile reads the same a second time",
                  first.rcon + u'|' + second.rcon);
    const QString stored = platform::ReadINI(file, kName, QStringLiteral("Rcon"));
    fuzz::require(stored.isEmpty() || s.secrets.isSealed(stored) || told,
                  "no password stays in clear unsaid", stored);

    QFile::remove(file);
    const int longest = 199;
    if (keptAsItIs(written.ip, longest) && keptAsItIs(written.port, longest) &&
        keptAsItIs(written.name, longest) && keptAsItIs(written.rcon, s.secrets.maxPlainLength())) {
        fuzz::require(files.write(kName, written), "a profile that fits is written");
        fuzz::require(files.read(kName) == written, "a profile written reads back",
                      written.ip + u'|' + written.port + u'|' + written.name);
    }
    return 0;
}
