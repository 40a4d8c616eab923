#include "secret_store.h"

#include "ansi.h"
#include "file_replace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace platform {

namespace {

constexpr char kPrefixText[] = "enc1:";
constexpr int kPrefixLength = sizeof kPrefixText - 1;
const QLatin1StringView kPrefix(kPrefixText);
constexpr int kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr int kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// ReadINI gives back at most 199 characters; a sealed value must come back whole.
constexpr int kIniReadLimit = 199;

// Binds a sealed value to this format, so a value sealed for another purpose never opens here.
constexpr unsigned char kAssociated[] = "rez-uvelvane secret 1";
constexpr unsigned long long kAssociatedBytes = sizeof kAssociated - 1;

constexpr int base64Length(int bytes) {
    return 4 * ((bytes + 2) / 3);
}

constexpr int computeMaxPlain() {
    int n = 0;
    while (kPrefixLength + base64Length(kNonceBytes + n + 1 + kTagBytes) <= kIniReadLimit)
        ++n;
    return n;
}

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

KeyFileSecretStore::KeyFileSecretStore(QString folder) : m_folder(std::move(folder)) {
    // Safe to call more than once; a failure here shows up as a key that cannot be made.
    if (sodium_init() < 0)
        m_error = QStringLiteral("The encryption library could not be started.");
}

KeyFileSecretStore::~KeyFileSecretStore() {
    forgetKey();
    sodium_memzero(m_allowedKey.data(), m_allowedKey.size());
}

void KeyFileSecretStore::forgetKey() {
    sodium_memzero(m_key.data(), m_key.size());
    m_haveKey = false;
}

QString KeyFileSecretStore::defaultFolder() {
    // The XDG rule: a relative XDG_CONFIG_HOME is to be ignored.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/rez-uvelvane");
}

QString KeyFileSecretStore::keyFile() const {
    return m_folder + QStringLiteral("/secrets.key");
}

int KeyFileSecretStore::maxPlainLength() const {
    static constexpr int kMax = computeMaxPlain();
    return kMax;
}

bool KeyFileSecretStore::isSealed(const QString& stored) const {
    return stored.startsWith(kPrefix);
}

std::optional<QString> KeyFileSecretStore::seal(const QString& plain) {
    m_declined = false;
    if (plain.size() > maxPlainLength()) {
        m_error =
            QStringLiteral("The password is longer than %1 characters.").arg(maxPlainLength());
        return std::nullopt;
    }
    const KeyResult key = sealingKey();
    m_declined = key == KeyResult::Refused;
    if (key != KeyResult::Ok)
        return std::nullopt;
    m_error.clear();

    // One byte a character, as every file of the program holds its text.
    QByteArray message = toAnsi(plain);
    QByteArray sealed(kNonceBytes + message.size() + kTagBytes, Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, kNonceBytes);
    unsigned long long sealedBytes = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        nonce + kNonceBytes, &sealedBytes,
        reinterpret_cast<const unsigned char*>(message.constData()),
        static_cast<unsigned long long>(message.size()), kAssociated, kAssociatedBytes, nullptr,
        nonce, m_key.data());
    sodium_memzero(message.data(), static_cast<std::size_t>(message.size()));
    return kPrefix + QString::fromLatin1(sealed.toBase64());
}

namespace {

// The nonce, the sealed text and its tag of a stored value, or nothing when it cannot hold them.
std::optional<QByteArray> sealedBytes(const QString& stored) {
    auto decoded = QByteArray::fromBase64Encoding(stored.mid(kPrefixLength).toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < kNonceBytes + kTagBytes)
        return std::nullopt;
    return std::move(decoded.decoded);
}

}  // namespace

OpenProblem KeyFileSecretStore::problemOf(KeyResult result) {
    switch (result) {
        case KeyResult::Ok:
            return OpenProblem::None;
        case KeyResult::Missing:
            return OpenProblem::KeyMissing;
        case KeyResult::Damaged:
            return OpenProblem::KeyDamaged;
        default:
            return OpenProblem::KeyUnreadable;
    }
}

Opened KeyFileSecretStore::openValue(const QString& stored) {
    if (!isSealed(stored))
        return {stored};
    const bool hadKey = m_haveKey;
    if (!m_haveKey) {
        if (const OpenProblem problem = problemOf(readKey()); problem != OpenProblem::None) {
            noteOpenProblem(problem);
            return {QString(), problem};
        }
    }
    // A value cut short or altered is told apart from one of another key by nothing: both fail
    // the seal's check.
    const Opened foreign{QString(), OpenProblem::NotItsKey};
    const std::optional<QByteArray> sealed = sealedBytes(stored);
    if (!sealed) {
        noteOpenProblem(foreign.problem);
        return foreign;
    }
    if (std::optional<QString> plain = openWithKey(*sealed))
        return {std::move(*plain)};
    if (hadKey) {
        // The key file may have changed since it was read: a wrong key put back right, while the
        // program runs. The key in use is the one on disk.
        std::array<unsigned char, kKeyBytes> before = m_key;
        const KeyResult reread = readKey();
        const bool changed = reread == KeyResult::Ok && m_key != before;
        sodium_memzero(before.data(), before.size());
        if (reread != KeyResult::Ok) {
            const OpenProblem problem = problemOf(reread);
            noteOpenProblem(problem);
            return {QString(), problem};
        }
        if (changed) {
            if (std::optional<QString> plain = openWithKey(*sealed))
                return {std::move(*plain)};
        }
    }
    noteOpenProblem(foreign.problem);
    return foreign;
}

std::optional<QString> KeyFileSecretStore::openWithKey(const QByteArray& sealed) const {
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    QByteArray message(sealed.size() - kNonceBytes - kTagBytes, Qt::Uninitialized);
    unsigned long long messageBytes = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(message.data()), &messageBytes, nullptr,
            nonce + kNonceBytes, static_cast<unsigned long long>(sealed.size() - kNonceBytes),
            kAssociated, kAssociatedBytes, nonce, m_key.data()) != 0)
        return std::nullopt;
    QString plain = fromAnsi(message);
    sodium_memzero(message.data(), static_cast<std::size_t>(message.size()));
    return plain;
}

bool KeyFileSecretStore::opensAnyKept(const QStringList& kept) const {
    if (kept.isEmpty())
        return true;
    for (const QString& stored : kept) {
        if (const std::optional<QByteArray> sealed = sealedBytes(stored)) {
            if (std::optional<QString> plain = openWithKey(*sealed)) {
                sodium_memzero(plain->data(),
                               static_cast<std::size_t>(plain->size()) * sizeof(QChar));
                return true;
            }
        }
    }
    return false;
}

void KeyFileSecretStore::noteOpenProblem(OpenProblem problem) {
    if (m_notice || m_told.contains(problem))
        return;
    m_notice = OpenNotice{problem, keyFile(),
                          problem == OpenProblem::KeyUnreadable ? m_readReason : QString()};
}

int KeyFileSecretStore::removeStaleTemporaries(const QDateTime& now) {
    return RemoveStaleReplacementsOf(keyFile(), now);
}

std::optional<OpenNotice> KeyFileSecretStore::takeOpenNotice() {
    if (m_notice)
        m_told.append(m_notice->problem);
    return std::exchange(m_notice, std::nullopt);
}

KeyFileSecretStore::KeyResult KeyFileSecretStore::sealingKey() {
    QStringList kept = keptValues();
    kept.removeIf([this](const QString& stored) { return !isSealed(stored); });
    const KeyResult read = readKey();
    if (read == KeyResult::Ok) {
        // A key the admin let seal (or that this store made) is not asked about again: several
        // passwords of one save are sealed before any of them reaches its file.
        if ((m_haveAllowed && m_allowedKey == m_key) || opensAnyKept(kept))
            return KeyResult::Ok;
        if (mayUseKey(KeyDoubt::OpensNone, int(kept.size()))) {
            allowKey();
            return KeyResult::Ok;
        }
        m_error = QStringLiteral(
                      "Nothing was sealed: the key file %1 opens none of the %2 password(s) kept, "
                      "and a password sealed with it would never open with their key.")
                      .arg(keyFile(), QString::number(kept.size()));
        return KeyResult::Refused;
    }
    if (read != KeyResult::Missing)
        return read;
    if (!kept.isEmpty() && !mayUseKey(KeyDoubt::NoKey, int(kept.size()))) {
        m_error = QStringLiteral(
                      "No new key was made: the key file %1 is missing, and the passwords kept "
                      "with its key would never open again.")
                      .arg(keyFile());
        return KeyResult::Refused;
    }
    if (!makeFolder())
        return KeyResult::Failed;
    KeyResult written = writeNewKey();
    // Another copy put its key in place first: that one counts.
    if (written == KeyResult::Lost)
        written = readKey();
    if (written == KeyResult::Ok)
        allowKey();
    return written;
}

void KeyFileSecretStore::allowKey() {
    m_allowedKey = m_key;
    m_haveAllowed = true;
}

KeyFileSecretStore::KeyResult KeyFileSecretStore::readKey() {
    const QByteArray path = QFile::encodeName(keyFile());
    Fd fd(::open(path.constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        m_readReason = errnoText(error);
        m_error =
            QStringLiteral("The key file %1 could not be read: %2.").arg(keyFile(), m_readReason);
        forgetKey();
        return error == ENOENT ? KeyResult::Missing : KeyResult::Unreadable;
    }
    unsigned char buffer[kKeyBytes + 1];
    std::size_t got = 0;
    while (got < sizeof buffer) {
        const ssize_t n = ::read(fd.get(), buffer + got, sizeof buffer - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    const bool whole = got == kKeyBytes;
    if (whole)
        std::memcpy(m_key.data(), buffer, kKeyBytes);
    sodium_memzero(buffer, sizeof buffer);
    if (!whole) {
        forgetKey();
        // Never replaced: values sealed with the old key would be lost for good.
        m_error = QStringLiteral("The key file %1 is damaged.").arg(keyFile());
        return KeyResult::Damaged;
    }
    m_haveKey = true;
    return KeyResult::Ok;
}

bool KeyFileSecretStore::makeFolder() {
    const QByteArray path = QFile::encodeName(m_folder);
    QDir().mkpath(QFileInfo(m_folder).absolutePath());
    if (::mkdir(path.constData(), 0700) == 0) {
        // The umask may have taken bits away, never added any; set the mode we mean.
        ::chmod(path.constData(), 0700);
        return true;
    }
    if (errno == EEXIST)
        return true;
    const int error = errno;
    m_error =
        QStringLiteral("The folder %1 could not be made: %2.").arg(m_folder, errnoText(error));
    return false;
}

KeyFileSecretStore::KeyResult KeyFileSecretStore::writeNewKey() {
    // The key reaches its name only whole: written to a private temporary file, then linked
    // under the name, which fails when another copy got there first.
    // Named as the program's temporaries are, so the next start removes one a kill left here.
    QByteArray temp = TemporaryTemplate(keyFile());
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        m_error = QStringLiteral("The key file %1 could not be made: %2.")
                      .arg(keyFile(), errnoText(error));
        return KeyResult::Failed;
    }
    ::fchmod(fd.get(), 0600);
    std::array<unsigned char, kKeyBytes> key;
    randombytes_buf(key.data(), key.size());
    const bool written = writeAll(fd.get(), key.data(), key.size()) && ::fsync(fd.get()) == 0;
    const int writeErrno = errno;
    ::close(fd.release());

    const QByteArray path = QFile::encodeName(keyFile());
    int linked = -1;
    int linkErrno = writeErrno;
    if (written) {
        linked = ::link(temp.constData(), path.constData());
        linkErrno = errno;
        // Some file systems have no hard links; a rename that refuses to replace does the same.
        if (linked != 0 && (linkErrno == EPERM || linkErrno == EOPNOTSUPP || linkErrno == ENOSYS)) {
            linked = ::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, path.constData(),
                                 RENAME_NOREPLACE);
            linkErrno = errno;
        }
    }
    ::unlink(temp.constData());
    KeyResult result = KeyResult::Ok;
    if (linked == 0) {
        m_key = key;
        m_haveKey = true;
    } else if (linkErrno == EEXIST) {
        result = KeyResult::Lost;
    } else {
        m_error = QStringLiteral("The key file %1 could not be made: %2.")
                      .arg(keyFile(), errnoText(linkErrno));
        result = KeyResult::Failed;
    }
    sodium_memzero(key.data(), key.size());
    return result;
}

}  // namespace platform
